#include "scenes/weapon_catalogue.h"

namespace scenes {

// Prices climb by about two fifths a tier, then half a tier from the fifth: the first weapon costs a
// few minutes of the first trip down the road, the eighteenth some seventy whole first trips. Tiers 1, 4, 7 … are for damage alone; tiers 2, 5, 8 …
// trade a little damage for a gold bonus and tiers 3, 6, 9 … for an essence bonus. The bonuses of the
// five members add up, so a party all in gold tiers earns the sum of theirs.
const std::array<WeaponTier, 18>& weaponCatalogue() {
    static const std::array<WeaponTier, 18> tiers = {{
        {1000, 3, 0, 0},
        {1500, 4, 5, 0},
        {2000, 5, 0, 5},
        {3000, 8, 0, 0},
        {4500, 9, 7.5f, 0},
        {6500, 11, 0, 7.5f},
        {9500, 16, 0, 0},
        {14000, 18, 10, 0},
        {20000, 21, 0, 10},
        {30000, 30, 0, 0},
        {45000, 34, 12.5f, 0},
        {65000, 40, 0, 12.5f},
        {95000, 58, 0, 0},
        {140000, 65, 15, 0},
        {200000, 75, 0, 15},
        {300000, 110, 0, 0},
        {450000, 125, 20, 0},
        {650000, 145, 0, 20},
    }};
    return tiers;
}

} // namespace scenes
