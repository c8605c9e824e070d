// What the weapon shop shows of each weapon's ownership: its buy button (shown until it is bought),
// its owned marker (shown once it is) and its lock overlay (shown while it is not). The shop
// (BuyWeaponButton) is these marks; the owned weapons' manager shows them again after a load.
#pragma once

#include "engine/object.h"
#include "shared/scene_refs.h"
#include "town/weapon_grid.h"

class WeaponMarks : public engine::Behaviour {
  public:
    // <prefix><k>WeaponBtn, <prefix><k>weaponUnlock, <prefix><k>weaponLock ("sw7WeaponBtn" …).
    WeaponGrid<engine::Ref<engine::GameObject>> weaponBtn{}, weaponUnlock{}, weaponLock{};

    // The weapon as bought: its buy button hidden, its owned marker shown, its lock hidden.
    void showOwned(int family, int tier) {
        if (!isWeapon(family, tier)) return;
        shared::setActive(cell(weaponBtn, family, tier), false);
        shared::setActive(cell(weaponUnlock, family, tier), true);
        shared::setActive(cell(weaponLock, family, tier), false);
    }
};
