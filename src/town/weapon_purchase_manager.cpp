/*
 * Holds the owned flags and the weapon score, and moves them to and from their file. Changing the
 * score does not save it; SaveWeaponData is a separate call. After a load, the owned flags are
 * passed on to the shop's marks.
 */
#include "town/weapon_purchase_manager.h"

#include <string>

#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/weapon_marks.h"

namespace {
// The record keeps a field per family (Sword … Axe, tier 1 first); the manager a row per family.
template <class Owner, class Record, class Copy> void eachSaved(Owner& WPM, Record& r, Copy copy) {
    // Both directions go through this one list, so a field added to the record must be copied here
    // to be saved and restored.
    eachFamily(WPM.owned, copy, r.Sword, r.Spear, r.Hammer, r.Mace, r.Axe);
    copy(WPM.weaponScore, r.weaponScore);
}
} // namespace

SaveWeapon savegame::SaveBinding<WeaponPurchaseManager>::toRecord(const WeaponPurchaseManager& WPM) {
    SaveWeapon r;
    eachSaved(WPM, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<WeaponPurchaseManager>::fromRecord(WeaponPurchaseManager& WPM,
                                                              const SaveWeapon& r) {
    eachSaved(WPM, r, savegame::intoOwner);
}

void WeaponPurchaseManager::onStart() { shared::expectWired(*this, "WeaponPurchaseManager", {{"BWB", bool(BWB)}}); }

void WeaponPurchaseManager::AddWeaponScore() {
    weaponScore += 1;
}

void WeaponPurchaseManager::SaveWeaponData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void WeaponPurchaseManager::LoadWeaponData() {
    // When nothing is loaded the marks are left alone. Otherwise each owned weapon is marked as
    // bought; the shop reference is tested each time, so the flags still load without it.
    if (!savegame::load(*this)) return;
    // Weapons not owned are left as the scene shows them.
    for (int f = 1; f <= shared::kPartySize; ++f)
        for (int k = 1; k <= shared::kWeaponTiers; ++k)
            if (owns(f, k) && BWB) BWB->showOwned(f, k);
}

void WeaponPurchaseManager::DebugAddWeaponScore() {
    weaponScore += 50;
}

void WeaponPurchaseManager::describe(shared::Fields& f) const {
    for (int family = 1; family <= shared::kPartySize; ++family)
        f.family(shared::familyName(shared::familyOfMember(family)), "",
                 owned[static_cast<size_t>(family - 1)]);
    f.add("weaponScore", weaponScore);
}
