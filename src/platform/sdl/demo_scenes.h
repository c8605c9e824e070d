// Small stand-in scenes built only from engine pieces and the art ids: a town with its buttons, a
// fight on the road with the party, an enemy, its health bar and the HUD, and the town with a shop
// panel open. The desktop's tests and benchmark draw these, so they do not hang on the layout of
// the game's own scenes.
#pragma once

#include "engine/world.h"

namespace platform::sdl::demo {

inline constexpr const char* kTown = "DemoTown";
inline constexpr const char* kRoad = "DemoRoad";
inline constexpr const char* kShop = "DemoShop";

// Registers the three scenes. In the town, the "PlayGame" button loads the road and
// "OpenWeaponShop" loads the shop; in the shop, "CloseWeaponShop" goes back to town.
void registerDemoScenes(engine::World& world);

} // namespace platform::sdl::demo
