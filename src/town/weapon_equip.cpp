/*
 * Keeps the equipped flags and the objects that show them in step. Equip switches a family's
 * pictures, weapons and flags at once, tells the member and saves. Loading only brings back flags,
 * so onUpdate does the showing, and only for weapons the purchase manager says are owned. To avoid
 * repeating that each frame, it remembers the flags and world state of its last look.
 */
#include "town/weapon_equip.h"

#include <cstring>

#include "combat/party_member.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/weapon_purchase_manager.h"

namespace {
// The record keeps a field per family (SwordEquipped … AxeEquipped, tier 1 first); the manager a row
// per family.
template <class Owner, class Record, class Copy> void eachSaved(Owner& WE, Record& r, Copy copy) {
    eachFamily(WE.equipped, copy, r.SwordEquipped, r.SpearEquipped, r.HammerEquipped, r.MaceEquipped,
               r.AxeEquipped);
}
} // namespace

SaveEquippedWeapon savegame::SaveBinding<WeaponEquip>::toRecord(const WeaponEquip& weaponEquipped) {
    SaveEquippedWeapon r;
    eachSaved(weaponEquipped, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<WeaponEquip>::fromRecord(WeaponEquip& weaponEquipped,
                                                    const SaveEquippedWeapon& r) {
    eachSaved(weaponEquipped, r, savegame::intoOwner);
}

void WeaponEquip::Equip(int family, int tier) {
    if (!isWeapon(family, tier)) return;
    if (sfx) sfx->SwordEqSound();
    const auto f = static_cast<size_t>(family - 1);
    // This loop and the next two visit every tier, so equipping tier 7 also clears whichever tier
    // was on before and leaves exactly one flag set in the family.
    shared::setActive(defaultWeapon[f], false);
    for (int k = 1; k <= shared::kWeaponTiers; ++k)
        shared::setActive(cell(img, family, k), k == tier);
    for (int k = 1; k <= shared::kWeaponTiers; ++k)
        shared::setActive(cell(weapon, family, k), k == tier);
    for (int k = 1; k <= shared::kWeaponTiers; ++k)
        cell(equipped, family, k) = k == tier;
    if (mob[f]) mob[f]->WeaponEquip(tier);
    // Must follow the flag loop, or the file would keep the previous weapon.
    SaveEquippedWeaponData();
}

void WeaponEquip::EquipDefaultWeapons() {
    for (int family = 1; family <= shared::kPartySize; ++family) {
        shared::setActive(defaultWeapon[static_cast<size_t>(family - 1)], true);
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            shared::setActive(cell(img, family, k), false);
            shared::setActive(cell(weapon, family, k), false);
            // The flag has to go too: onUpdate shows any owned weapon whose flag is set and would
            // hide the starting weapon again.
            cell(equipped, family, k) = false;
        }
    }
}

void WeaponEquip::SaveEquippedWeaponData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void WeaponEquip::LoadEquippedWeaponData() {
    savegame::load(*this);
}

int WeaponEquip::equippedTier(int family) const {
    // Tier 1 always exists, so this tests the family alone; an unknown family gives 0, the same as
    // nothing equipped.
    if (!isWeapon(family, 1)) return 0;
    for (int k = 1; k <= shared::kWeaponTiers; ++k)
        if (cell(equipped, family, k)) return k;
    return 0;
}

void WeaponEquip::onStart() {
    // Looked up before the wiring check, so the check reports whether it was found.
    sfx = world().findObjectOfType<MixLevels>();
    shared::expectWired(*this, "WeaponEquip", {{"WPM", bool(WPM)}, {"sfx", bool(sfx)}});
}

void WeaponEquip::onUpdate() {
    engine::World& w = world();
    const WeaponPurchaseManager* wpm = WPM.get();
    // Each grid compared as one block of flags.
    auto same = [](const WeaponGrid<bool>& a, const WeaponGrid<bool>& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Skips the work only if the world, the equipped flags and the owned flags are all unchanged.
    // Without a purchase manager there are no owned flags to compare, and the loop below shows
    // nothing.
    if (looked_.still(w) && same(lookedEquipped_, equipped) && (!wpm || same(lookedOwned_, wpm->owned))) return;
    for (int family = 1; family <= shared::kPartySize; ++family)
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            // Only switches things on for matching weapons; hiding the others is left to Equip and
            // EquipDefaultWeapons.
            if (!cell(equipped, family, k) || !WPM || !WPM->owns(family, k)) continue;
            shared::setActive(cell(weapon, family, k), true);
            shared::setActive(cell(img, family, k), true);
            shared::setActive(defaultWeapon[static_cast<size_t>(family - 1)], false);
        }
    // Recorded after the switching, so the next frame compares with the state this look left
    // behind.
    lookedEquipped_ = equipped;
    if (wpm) lookedOwned_ = wpm->owned;
    looked_.note(w);
}

void WeaponEquip::describe(shared::Fields& f) const {
    for (int family = 1; family <= shared::kPartySize; ++family)
        f.family(shared::familyName(shared::familyOfMember(family)), "Equipped",
                 equipped[static_cast<size_t>(family - 1)]);
}
