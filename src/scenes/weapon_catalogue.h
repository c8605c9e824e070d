// The blacksmith's catalogue: for each of the eighteen tiers, its price in gold and what it gives the
// member who wears it (weapon damage, and a gold or an essence bonus). Every family shares a tier's
// row: a tier-7 sword and a tier-7 axe cost the same and do the same. The shop's labels, the members'
// tier values and the cards all read this one table, so a weapon shows the same values everywhere.
#pragma once

#include <array>
#include <cstdint>

namespace scenes {

struct WeaponTier {
    double cost = 0;     // Cost<k>
    int32_t damage = 0;  // wp<k>Dmg
    float goldBonus = 0; // wp<k>Gold, percent
    float essBonus = 0;  // wp<k>Ess, percent
};

// Tier k at [k-1].
const std::array<WeaponTier, 18>& weaponCatalogue();

} // namespace scenes
