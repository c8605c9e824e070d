/*
 * Holds the art recipes to rules that can be checked on their shape lists, without drawing
 * anything. artRecipe turns an id and a frame into shapes; the first tests check that listed ids
 * give well-formed ones and that ids outside the list give none. The later tests compare recipes
 * with each other, then look at the outfit and weapon tables for colours and lengths that must
 * stay distinct.
 */
#include "scenes/art/art.h"

#include <gtest/gtest.h>

#include <set>

namespace scenes::art {
namespace {

// Alpha must be above zero as well as in range, so a recipe cannot pass with shapes nobody would
// see.
bool validColour(engine::Color c) {
    auto in = [](float v) { return v >= 0.0f && v <= 1.0f; };
    return in(c.r) && in(c.g) && in(c.b) && in(c.a) && c.a > 0.0f;
}

// Shapes may lean a little past their box (a plume, a weapon tip), never far. A scenery tile repeats
// side by side, so what leans out of one edge comes back at the other: a copy a whole box away.
bool nearBox(float v) { return v >= -0.75f && v <= 0.75f; }
bool nearTile(float v) { return v >= -1.25f && v <= 1.25f; }

TEST(Art, EveryListedIdHasAPictureInsideItsBox) {
    std::vector<std::string> ids = listedArtIds();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        // The test is for ids starting with "bg:". Only their x gets the wider limit; y keeps the
        // ordinary one, as tiles repeat sideways only.
        const bool tile = id.rfind("bg:", 0) == 0;
        auto across = [&](float v) { return tile ? nearTile(v) : nearBox(v); };
        for (int frame : {0, 1, 4}) {
            std::vector<ArtShape> shapes = artRecipe(id, frame);
            ASSERT_FALSE(shapes.empty()) << id;
            for (const ArtShape& s : shapes) {
                EXPECT_TRUE(validColour(s.color)) << id;
                if (s.kind == ShapeKind::Polygon) {
                    // Fewer than three points enclose no area. The other kinds are checked by
                    // position and positive size alone, so their extent may reach past the limits.
                    EXPECT_GE(s.points.size(), 3u) << id;
                    for (engine::Vec2 p : s.points) EXPECT_TRUE(across(p.x) && nearBox(p.y)) << id;
                } else {
                    EXPECT_GT(s.w, 0.0f) << id;
                    EXPECT_GT(s.h, 0.0f) << id;
                    EXPECT_TRUE(across(s.x) && nearBox(s.y)) << id;
                }
            }
        }
    }
}

TEST(Art, IdsOutsideTheListHaveNoRecipe) {
    // Many of these are near misses: one below or above a valid number, a tier that is not a
    // number, a missing part or the wrong case. A recipe that clamped or ignored the bad part
    // would return shapes and fail.
    for (const char* id : {"", "member0", "member6", "member1:tier19", "member1:tierx", "enemy:0", "enemy:7", "boss:",
                           "weapon:Bow:3", "weapon:Sword:40", "bg:sky:moon", "bg:roof:town", "bg:", "Chest", "square"})
        EXPECT_TRUE(artRecipe(id).empty()) << id;
}

TEST(Art, TheThingsOfAFamilyLookDifferent) {
    // Pictures differ when the count of shapes, or a colour, position or point list at the same
    // index, differs. Size and kind are not compared, so a change in those alone counts as the
    // same picture.
    auto differ = [](const std::string& a, int fa, const std::string& b, int fb) {
        std::vector<ArtShape> x = artRecipe(a, fa), y = artRecipe(b, fb);
        if (x.size() != y.size()) return true;
        for (size_t i = 0; i < x.size(); ++i)
            if (!(x[i].color == y[i].color) || x[i].x != y[i].x || x[i].y != y[i].y || x[i].points != y[i].points) return true;
        return false;
    };
    for (int k = 1; k <= 6; ++k)
        for (int j = k + 1; j <= 6; ++j) {
            EXPECT_TRUE(differ("enemy:" + std::to_string(k), 0, "enemy:" + std::to_string(j), 0));
            EXPECT_TRUE(differ("boss:" + std::to_string(k), 0, "boss:" + std::to_string(j), 0));
        }
    for (int m = 1; m <= 5; ++m) {
        std::string id = "member" + std::to_string(m);
        for (int f = 1; f <= 4; ++f) EXPECT_TRUE(differ(id, 0, id, f)) << id << " outfit " << f;
        EXPECT_TRUE(differ(id + ":tier1", 0, id + ":tier18", 0)) << id;
        EXPECT_FALSE(differ(id, 0, id + ":tier0", 0)) << "no tier is the training weapon";
    }
    EXPECT_TRUE(differ("chest", 0, "chest", 1));
    for (const char* layer : {"sky", "far", "near", "ground"})
        EXPECT_TRUE(differ(std::string("bg:") + layer + ":town", 0, std::string("bg:") + layer + ":castle", 0)) << layer;
}

TEST(Art, OutfitsKeepEachMembersColourAndChangeWithTheFrame) {
    // Colours are kept as tuples because a set needs an ordering, which tuples of floats have.
    std::set<std::tuple<float, float, float>> tunics;
    for (int m = 1; m <= 5; ++m)
        for (int f = 0; f <= 4; ++f) {
            Outfit o = outfitColors(m, f);
            for (engine::Color c : {o.skin, o.hair, o.tunic, o.trim, o.sleeves, o.legs, o.boots}) EXPECT_TRUE(validColour(c));
            // The starting clothes are in the member's colour, the outfits carry it on the trim.
            engine::Color own = f == 0 ? o.tunic : o.trim;
            tunics.insert({own.r, own.g, own.b});
            // Each outfit is compared with the next one, and the modulo brings outfit 4 round to
            // 0.
            EXPECT_FALSE(o.tunic == outfitColors(m, (f + 1) % 5).tunic) << m << " " << f;
        }
    EXPECT_GE(tunics.size(), 5u);
    // Frames outside 0..4 draw the nearest outfit rather than nothing.
    EXPECT_EQ(outfitColors(2, 9).tunic, outfitColors(2, 4).tunic);
    EXPECT_EQ(outfitColors(2, -1).tunic, outfitColors(2, 0).tunic);
}

TEST(Art, WeaponTiersClimbThroughMaterials) {
    std::set<std::tuple<float, float, float>> metals;
    // Starting from zero makes tier 0 need a positive length too; after that each tier must be
    // strictly longer than the one before.
    float length = 0;
    for (int t = 0; t <= 18; ++t) {
        WeaponLook w = weaponLook(t);
        metals.insert({w.metal.r, w.metal.g, w.metal.b});
        EXPECT_GT(w.length, length) << t;
        length = w.length;
        // The comparison works both ways: tier 12 must not glow and tier 13 must.
        EXPECT_EQ(w.glows, t >= 13) << t;
    }
    // Tiers 0 to 18 are 19 looks, so no two may share a metal colour.
    EXPECT_EQ(metals.size(), 19u);
}

} // namespace
} // namespace scenes::art
