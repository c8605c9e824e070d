// Where everything stands on the portrait screen, in one place: the camera's frame of the scene, the
// top bar, the road's panels and buttons, the town's services and its Play button, and the member
// cards at the foot. Canvas pixels of rectangle centres on the 720x1280 canvas (x right, y down).
//
//     0 ┌──────────────────────────────┐  the top bar: the three balances, and in town Stats and
//       │                              │  Settings, on the road Town at its right end
//   112 │ Kills ─── Dread ─── Stage    │  on the road: the counters and the dread bar,
//   187 │ Equip                  Auto  │  then the road's buttons
//       │ [Weapons][Essence][Relics]   │  in town: the services, three to a row
//       │ [Armorer][Gauntlet][Winter]  │
//       │ [Trophy ][Social ][Hunting]  │
//   470 │     the scene: sky and hills │
//   880 │     the party on the road    │  the fight: open to taps from here down to the cards
//  1050 │          [ Play ]  [Portal]  │  in town; the goblin's lane on the road
//  1166 │ card  card  card  card  card │  the members, as they stand
//  1280 └──────────────────────────────┘
//
// A town entrance asks `entrance(Entrance::Trophies)` for its place in the services' grid; a new one
// takes a new name in `Entrance` and a slot of a new row.
#pragma once

#include <array>

#include "engine/math.h"

namespace scenes::layout {

// A rectangle of the canvas: its centre and its size.
struct Slot {
    engine::Vec2 pos;
    engine::Vec2 size;
    constexpr float left() const { return pos.x - size.x / 2; }
    constexpr float right() const { return pos.x + size.x / 2; }
    constexpr float top() const { return pos.y - size.y / 2; }
    constexpr float bottom() const { return pos.y + size.y / 2; }
    // A point `d` from the centre.
    constexpr engine::Vec2 at(float dx, float dy) const { return {pos.x + dx, pos.y + dy}; }
    constexpr engine::Vec2 at(engine::Vec2 d) const { return pos + d; }
};

// ---- the camera ---------------------------------------------------------------------------------------
// The scene is drawn a little larger than one canvas pixel per centimetre of the world, and framed so
// the party stands low on the screen with its feet near the foot of the scene: the sky over it holds
// the top bar, the road's panels and the town's services, the ground under it the town's Play button
// and the goblin's lane. Member 5 at the back still stands wholly on screen.
inline constexpr float kPixelsPerUnit = 120.0f;
inline constexpr engine::Vec2 kCameraCenter{-0.15f, 0.53f};

// ---- the top bar --------------------------------------------------------------------------------------
inline constexpr Slot kTopBar{{360, 44}, {720, 88}};
// Gold, essence and relics, each in its pill: the icon at its left end, the amount after it. A pill
// holds the widest amounts the balances' abbreviation writes ("1000.0K", "1000.0M", 140 pixels at the
// amount's size) at their full size.
inline constexpr std::array<Slot, 3> kBalances{{{{101, 44}, {186, 60}}, {{292, 44}, {186, 60}}, {{483, 44}, {186, 60}}}};
inline constexpr float kBalanceTextSize = 27;
// What a balance gained pops up under its pill.
inline constexpr float kGainY = 100;
// In town, at the right end of the bar.
inline constexpr Slot kStatsButton{{612, 44}, {60, 60}};
inline constexpr Slot kSettingsButton{{678, 44}, {60, 60}};

// ---- on the road --------------------------------------------------------------------------------------
// The kill count and the stage at either end of a row, the dread bar between them.
// The kill count is wider: beside it, the count that brings the stage's boss ("12 / 20").
inline constexpr Slot kKills{{128, 142}, {240, 60}};
inline constexpr Slot kStage{{620, 142}, {184, 60}};
inline constexpr Slot kDread{{388, 142}, {260, 40}};
// The way home at the right end of the top bar, where the town keeps its menus; the equipment and
// the automatic strike's switch under the counters, at either side. Nothing else of the interface
// lies over the road below them.
inline constexpr Slot kTownButton{{646, 44}, {128, 60}};
inline constexpr Slot kEquip{{86, 222}, {140, 70}};
inline constexpr Slot kAutoStrike{{634, 222}, {140, 70}};
// On the winter road, its goals' tab between them.
inline constexpr Slot kWinterGoals{{360, 222}, {150, 70}};
// The interface ends here on the road; below it the taps strike (down to the member cards).
inline constexpr float kRoadInterfaceBottom = 260;
// Where a fighting player's taps land: on the enemies and bosses standing before the party, from a
// boss's head down to the cards. What the game opens by itself over a fight keeps its buttons above.
inline constexpr float kFightTop = 632;

// ---- in town ------------------------------------------------------------------------------------------
// The services, three to a row under the top bar: the vendors' stalls (tall, with their signs), then
// the armorer and the ways out of town, then the achievements, the social rewards (gone once all
// three are taken) and the hunting modes (shown once the road has been finished).
enum class Entrance { Blacksmith, Alchemist, Artificer, Armorer, Gauntlet, Winter, Trophies, Social, Hunting };
inline constexpr std::array<float, 3> kServiceColumns{132, 360, 588};
inline constexpr float kServiceWidth = 216;
inline constexpr Slot kStallRow{{360, 196}, {720, 176}};
inline constexpr Slot kServiceRow1{{360, 346}, {720, 100}};
inline constexpr Slot kServiceRow2{{360, 458}, {720, 100}};
constexpr Slot entrance(Entrance e) {
    const int i = static_cast<int>(e);
    const Slot& row = i < 3 ? kStallRow : (i < 6 ? kServiceRow1 : kServiceRow2);
    return {{kServiceColumns[static_cast<size_t>(i % 3)], row.pos.y}, {kServiceWidth, row.size.y}};
}
// The main action at the foot of the scene, over the member cards; the freed wizard stands by the
// town's gate at its right with his portal.
inline constexpr Slot kPlayButton{{360, 1100}, {300, 96}};
inline constexpr Slot kPortalButton{{618, 1100}, {150, 80}};
inline constexpr Slot kWizard{{618, 960}, {100, 140}};

// ---- the member cards ---------------------------------------------------------------------------------
// Under the party as it stands, left to right, so member 1, in front, is on the right. Each card has a
// row for the damage, the gold bonus and the essence bonus, high enough for large text.
inline constexpr float kCardY = 1221;
inline constexpr engine::Vec2 kCardSize{140, 110};
inline constexpr float kCardRowPitch = 32;
inline constexpr float kCardsBarTop = 1160;
constexpr float cardX(int member) { return 72.0f + 144.0f * static_cast<float>(5 - member); }

} // namespace scenes::layout
