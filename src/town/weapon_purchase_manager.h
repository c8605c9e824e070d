// Which of the ninety weapons are owned, and how many have been bought (the weapon score, shown on
// the statistics panel). Its file is "/SaveVXWeapons.dat" (the game's WeaponsUnlocked is its binding
// below). The shop itself, which buys, is BuyWeaponButton.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "persistence/save_binding.h"
#include "town/weapon_grid.h"

namespace shared {
class Fields;
}

class WeaponMarks;

class WeaponPurchaseManager : public engine::Behaviour {
  public:
    // Sword1 … Axe18: true once that weapon is owned.
    WeaponGrid<bool> owned{};
    int32_t weaponScore = 0;
    // The shop (BuyWeaponButton), which shows each weapon as bought.
    engine::Ref<WeaponMarks> BWB;

    bool owns(int family, int tier) const { return isWeapon(family, tier) && cell(owned, family, tier); }

    // One more weapon bought, shown on the statistics panel.
    void onStart() override;
    void AddWeaponScore();
    void SaveWeaponData();
    // Brings back the owned weapons and the score, and shows each owned weapon as bought.
    void LoadWeaponData();
    // Developer action: 50 more in the score, neither shown nor saved.
    void DebugAddWeaponScore();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

// "/SaveVXWeapons.dat": the ninety owned flags and the score.
template <> struct savegame::SaveBinding<WeaponPurchaseManager> {
    using Record = SaveWeapon;
    static SaveWeapon toRecord(const WeaponPurchaseManager& WPM);
    static void fromRecord(WeaponPurchaseManager& WPM, const SaveWeapon& r);
};
