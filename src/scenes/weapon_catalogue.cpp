#include "scenes/weapon_catalogue.h"

namespace scenes {

// Prices climb by about two fifths a tier, then half a tier from the fifth: the first weapon costs a
// few minutes of the first trip down the road, the eighteenth some seventy whole first trips. Tiers 1, 4, 7 … are for damage alone; tiers 2, 5, 8 …
// trade a little damage for a gold bonus and tiers 3, 6, 9 … for an essence bonus. The bonuses of the
// five members add up, so a party all in gold tiers earns the sum of theirs.
const std::array<WeaponTier, 18>& weaponCatalogue() {
    static const std::array<WeaponTier, 18> tiers = {{
        {150, 2, 0, 0},
        {300, 3, 5, 0},
        {600, 5, 0, 5},
        {1200, 7, 0, 0},
        {2400, 10, 7.5f, 0},
        {4800, 14, 0, 7.5f},
        {9600, 20, 0, 0},
        {19000, 28, 10, 0},
        {38000, 40, 0, 10},
        {77000, 56, 0, 0},
        {150000, 80, 12.5f, 0},
        {300000, 112, 0, 12.5f},
        {600000, 160, 0, 0},
        {1200000, 225, 15, 0},
        {2500000, 320, 0, 15},
        {5000000, 450, 0, 0},
        {10000000, 640, 20, 0},
        {20000000, 900, 0, 20},
    }};
    return tiers;
}

} // namespace scenes
