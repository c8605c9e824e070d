// One value for each of the ninety weapons: grid[f-1][k-1] belongs to family f (1 Sword, 2 Spear,
// 3 Hammer, 4 Mace, 5 Axe, the family of party member f) and tier k (1 to 18).
#pragma once

#include <array>
#include <cstddef>

#include "shared/party.h"

template <class T> using WeaponGrid = std::array<std::array<T, shared::kWeaponTiers>, shared::kPartySize>;

// True when family f and tier k name a weapon.
constexpr bool isWeapon(int family, int tier) {
    return family >= 1 && family <= shared::kPartySize && tier >= 1 && tier <= shared::kWeaponTiers;
}

template <class T> T& cell(WeaponGrid<T>& grid, int family, int tier) {
    return grid[static_cast<size_t>(family - 1)][static_cast<size_t>(tier - 1)];
}
template <class T> const T& cell(const WeaponGrid<T>& grid, int family, int tier) {
    return grid[static_cast<size_t>(family - 1)][static_cast<size_t>(tier - 1)];
}

// A save binding's copies of a grid beside a record's five family fields (Sword … Axe, tier 1 first).
template <class Grid, class Family, class Copy>
void eachFamily(Grid& grid, Copy copy, Family& sword, Family& spear, Family& hammer, Family& mace, Family& axe) {
    Family* families[] = {&sword, &spear, &hammer, &mace, &axe};
    for (size_t f = 0; f < shared::kPartySize; ++f) copy(grid[f], *families[f]);
}
