// The game's pictures, made of shapes and colours instead of image files. A recipe turns an art id
// (the `art` of a Sprite or an Image) into a list of filled shapes that a front end rasterises.
//
// Art ids
//   member1 .. member5          the party's five fighters, facing right; they hold their family's
//                               weapon (1 Sword, 2 Spear, 3 Hammer, 4 Mace, 5 Axe). Add ":tierN"
//                               (N = 0..18) for the equipped tier: "member3:tier7"; without it, or
//                               with tier 0, they carry the plain wooden training weapon.
//                               The costume frame (SpriteMesh.frame) picks the outfit: 0 the
//                               starting clothes, 1..3 the armorer's outfits, 4 the winter outfit.
//                               Best size: 1 x 1.4 world units. Add "@Attack", "@Strike" or
//                               "@Follow" for the moments of the member's own strike (drawing back,
//                               the blow with its sweep, following through): "member3:tier7@Strike".
//                               These are the member animator's states; the front end shows them.
//   weapon:<Family>:<tier>      a weapon on its own, pointing up ("weapon:Sword:7"); shop icons.
//   enemy:1 .. enemy:6          the regular enemies, facing left (slime, skeleton, brute, bat,
//                               wolf, dark knight). Best size: 1.2 x 1.2.
//   boss:1 .. boss:6            the bosses, facing left (ogre king, bog troll, wraith, golem,
//                               dragon, demon lord). Best size: 2.4 x 2.4.
//   goblin                      the bonus goblin with its sack of gold. 0.8 x 0.8.
//   chest                       the boss chest; costume frame 1 draws it open. 0.8 x 0.6.
//   essence                     an essence crystal. 0.4 x 0.4.
//   loot                        a pouch of gold. 0.5 x 0.5.
//   gold, relic                 a gold coin and a relic, for the currency displays. Square.
//   crown                       the leader's crown, for the leader markers. Square.
//   prisoner                    a prisoner in chains waiting on the road. 1 x 1.4.
//   cell                        the prisoner's post once freed: a broken chain, open shackles. 1 x 1.4.
//   wizard                      the freed wizard in town, with his staff. 1 x 1.4.
//   exit                        a stage exit gate with its glowing way through. 2 x 3.
//   cloud                       a drifting cloud (tinted grey, pink or dark by its scene). 2 x 1.
//   splash                      the first splash screen's night over the hills; fills the 720x1280 canvas.
//   splash:dawn                 the second splash screen's dawn over the road; the same size.
//   crest                       the game's crest: a shield, a sword and a spear, a gem. Square.
//   icon:gear, icon:stats, icon:blade, icon:snowflake, icon:portal
//                               the interface's icons (scenes/art/interface_icons.h). Square.
//   star, star:dim, trophy, heart, camera, notice
//                               interface icons (scenes/art/icon_art.h). Square.
//   bg:sky:<theme>              the sky, a full-screen backdrop (e.g. 7.2 x 12.8).
//   bg:far:<theme>              distant hills, towers or halls; a tile that repeats sideways.
//   bg:near:<theme>             trees, houses, pillars close by; a tile that repeats sideways.
//   bg:ground:<theme>           the road (or the floor) and its verges; a tile that repeats sideways
//                               (7.2 x 2.6: the party walks on the band a third of the way down).
//   Themes: town, road, fields, forest, woods, swamp, marsh, castle, hall, dungeon, gallery, throne,
//   bridge, winter. Night themes (woods, castle) carry their own sky; the indoor ones (hall,
//   dungeon, gallery, throne) draw a back wall in place of the sky.
//   bg:weather:<kind>           a sheet of weather that repeats sideways: rain, snow, fireflies,
//                               embers, dust (7.2 x 10.8), fog (7.2 x 2.6).
//   obstacle:<kind>             a tall thing by the road: post, scarecrow, trunk, deadtree,
//                               torch, pillar, banner, column. 0.7 x 4.
//
// Conventions
//   Shapes live in the sprite's box: x and y from -0.5 to 0.5, y up, the box stretched to the
//   sprite's size (so round things stay round at the best size). The sprite's colour tints every
//   shape (white leaves the recipe's colours); its opacity fades the whole picture. flipX mirrors it.
//   Polygons are convex. An unknown id has no recipe: the front end draws the sprite's own shape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "scenes/art/art_shape.h"

namespace scenes::art {

// The shapes of an art id in a costume frame, back to front; empty for an unknown id.
std::vector<ArtShape> artRecipe(std::string_view id, int costumeFrame = 0);
bool hasRecipe(std::string_view id);

// Every id listed above (each member and weapon family at a few tiers, every theme), for tests and tools.
std::vector<std::string> listedArtIds();

// The colours of a party member's outfit (member 1..5, costume frame 0..4).
struct Outfit {
    engine::Color skin, hair, tunic, trim, sleeves, legs, boots;
    bool helmet = false; // the metal outfits cover the hair
};
Outfit outfitColors(int member, int frame);

// How a weapon tier looks: the metal of its head or blade, its grip, a gem, and its length (box units).
struct WeaponLook {
    engine::Color metal, grip, gem;
    float length = 0.5f;
    float head = 1.0f;  // how broad its blade or head is: each band of tiers forges a heavier one
    bool glows = false; // the highest tiers shine
};
WeaponLook weaponLook(int tier);

// The five weapon families in member order.
inline constexpr const char* kWeaponFamilies[5] = {"Sword", "Spear", "Hammer", "Mace", "Axe"};
// The moments of a member's strike, as its animator's states name them.
inline constexpr const char* kStrikeMoments[3] = {"Attack", "Strike", "Follow"};

} // namespace scenes::art
