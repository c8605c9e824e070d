// The prices of the town's three upgrade services, one table each: the essence upgrades, the relic
// device and the armorer. They are the scene's starting values; what a save file holds replaces them.
// Why these numbers: docs/decisions.md, "Upgrades, the relic device and the armorer".
#pragma once

#include <array>
#include <cstdint>

namespace scenes::town {

// Each member's essence upgrade: the first price, the factor every purchase multiplies it by, and
// the growth coefficient (an upgrade adds the square root of the base damage times it).
struct EssenceUpgrade {
    double price;
    float priceFactor;
    float damageGrowth;
};
inline constexpr std::array<EssenceUpgrade, 5> kEssenceUpgrades = {{
    {30, 1.15f, 0.32f}, // member 1, swords
    {25, 1.14f, 0.30f}, // member 2, spears
    {35, 1.16f, 0.35f}, // member 3, hammers
    {28, 1.15f, 0.30f}, // member 4, maces
    {32, 1.15f, 0.32f}, // member 5, axes
}};

// The relic device's first prices, in its order: Fortune, Slaying, Stamina, Bravery, Frailty,
// Precision. Each rises by its own first price every level (the device's steps).
inline constexpr std::array<int32_t, 6> kDeviceStartPrices = {1000, 50, 1000, 1000, 500, 500};

// The relic prices of each member's outfits 1 and 2 (outfit 3 is an achievement's reward).
inline constexpr std::array<std::array<int32_t, 2>, 5> kOutfitPrices = {{
    {150, 450}, // member 1: more relics as leader
    {100, 300}, // member 2: wave skips
    {200, 600}, // member 3: more damage
    {150, 450}, // member 4: more essence
    {150, 450}, // member 5: more gold
}};

} // namespace scenes::town
