// Which tier of each family the party wears: one equipped flag per weapon (at most one a family), the
// weapon shown on its member in place of the starting one, its picture in the shop, and the member
// told to take up the tier's values. Its file is "/SaveVXEquippedWeapons.dat" (the game's
// WeaponsEquipped is its binding below).
//
// The game's EquipSword1 … EquipAxe18 are Equip(family, tier); Sword7Equipped, the weapon object Sword7
// and its picture Sword7img are element [family-1][tier-1] of their grids; defaultSword … defaultAxe
// are defaultWeapon[family-1].
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/world.h"
#include "persistence/save_binding.h"
#include "town/weapon_grid.h"

namespace shared {
class Fields;
}

class WeaponPurchaseManager;
class PartyMember;
class MixLevels;

class WeaponEquip : public engine::Behaviour {
  public:
    engine::Ref<WeaponPurchaseManager> WPM;
    // mob, mob2, mob3, mob4, mob5: family f's member.
    std::array<engine::Ref<PartyMember>, shared::kPartySize> mob{};
    // Found when it starts.
    engine::Ref<MixLevels> sfx;
    // The weapon each member carries before any bought one is equipped.
    std::array<engine::Ref<engine::GameObject>, shared::kPartySize> defaultWeapon{};
    WeaponGrid<bool> equipped{};
    // The weapon as shown on its member, and its picture.
    WeaponGrid<engine::Ref<engine::GameObject>> weapon{}, img{};

    // Equip<Family><tier>. It does not ask whether the weapon is owned: only owned weapons offer it.
    void Equip(int family, int tier);
    // Every member's starting weapon shown again and every flag cleared, without a sound, a call to
    // the members or a save: the members keep the values they had.
    void EquipDefaultWeapons();
    void SaveEquippedWeaponData();
    // Brings the flags back; the next frame shows what they say.
    void LoadEquippedWeaponData();

    // The tier equipped in family f, or 0.
    int equippedTier(int family) const;

    void onStart() override;
    // Shows each owned and equipped weapon and its picture in place of the starting weapon.
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // The flags the last look showed, and what the world was then: while none of it moved, the next
    // look would switch nothing.
    WeaponGrid<bool> lookedEquipped_{}, lookedOwned_{};
    engine::StillSince looked_;
};

// "/SaveVXEquippedWeapons.dat": the ninety equipped flags.
template <> struct savegame::SaveBinding<WeaponEquip> {
    using Record = SaveEquippedWeapon;
    static SaveEquippedWeapon toRecord(const WeaponEquip& weaponEquipped);
    static void fromRecord(WeaponEquip& weaponEquipped, const SaveEquippedWeapon& r);
};
