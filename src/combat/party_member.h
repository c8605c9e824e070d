// What the five party members share: their damage (base plus the equipped weapon tier), the tier's
// gold and essence bonuses, the worn outfit, standing to fight when an enemy or boss touches them and
// the automatic attack animation while the relic device allows it. Each member class registers its
// single live instance with the world (world.the<Mob2>()); it survives every scene load, and a copy
// arriving with a new scene removes itself. Mob (member 1) and Mob2 (member 2) add their own duties.
//
// Numbered operations of the game map to one parameterised operation each:
//   Weapon1Equip … Weapon18Equip  -> WeaponEquip(tier)
//   EquipOutfit1 … EquipOutfit4   -> EquipOutfit(outfit)
// handler("Weapon7Equip") gives the call bound to such a name, for button bindings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/world.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class MemberStats;
class RelicLevels;
class AutoAttack;
class RunState;
class OutfitsOwned;
class MixLevels;

class PartyMember : public engine::Behaviour {
  public:
    static constexpr int kTiers = 18;

    PartyMember(int memberNumber, int outfitCount) : memberNumber_(memberNumber), outfitCount_(outfitCount) {}

    int memberNumber() const { return memberNumber_; }
    int outfitCount() const { return outfitCount_; }

    float mobDmg = 0.0f;
    float weaponDmg = 0.0f;
    float totalDmg = 0.0f;
    float goldIncrease = 0.0f;
    float essIncrease = 0.0f;
    // weapEq[k-1] is weap<k>Eq: the equipped tier, at most one set.
    std::array<bool, kTiers> weapEq{};
    // outfitEquipped[k-1] is outfit<k>Equipped; only member 1 has a fourth.
    std::array<bool, 4> outfitEquipped{};
    // The tier values: wpDmg[k-1] is wp<k>Dmg, and so on.
    std::array<int32_t, kTiers> wpDmg{};
    std::array<float, kTiers> wpGold{};
    std::array<float, kTiers> wpEss{};
    bool enemyFound = false;
    bool EnemyFound() const { return enemyFound; }

    // The figure: bool "enemyFound", trigger "attack". The outfit menu: triggers "Open", "Close".
    engine::Ref<engine::Animator> mobAnim;
    engine::Ref<engine::Animator> outfitAnim;
    // Body parts; frame K draws outfit K.
    engine::Ref<engine::SpriteMesh> head, torso, rArm, lArm, rLeg, lLeg;
    // eqOutfitBG[k-1] marks outfit K as worn; outfitLock[k-1] covers it until bought.
    std::array<engine::Ref<engine::GameObject>, 4> eqOutfitBG{};
    std::array<engine::Ref<engine::GameObject>, 4> outfitLock{};
    engine::Ref<MemberStats> statManager;
    engine::Ref<RelicLevels> relicUpgrades;
    engine::Ref<::AutoAttack> autoAttack;
    engine::Ref<RunState> SC;
    engine::Ref<OutfitsOwned> AM;
    engine::Ref<MixLevels> sfx;

    // Equips weapon tier 1..18 (the game's Weapon<tier>Equip): damage, bonuses, texts, flag, save.
    void WeaponEquip(int tier);
    // Puts on owned outfit 1..outfitCount (the game's EquipOutfit<outfit>).
    void EquipOutfit(int outfit);
    void OpenOutfitMenu();
    void CloseOutfitMenu();
    // The automatic attack, run every autoAttkSpd seconds while in a fight.
    virtual void AutoAttack();
    // The member's own save and load steps (SaveMobDmgData, LoadMob2DmgData, ...).
    virtual void SaveDmgData() = 0;
    virtual void LoadDmgData() = 0;

    // "Weapon7Equip" for tier 7, "EquipOutfit2" for outfit 2.
    static std::string weaponEquipName(int tier);
    static std::string equipOutfitName(int outfit);
    // The call bound to one of the member's operation names, or an empty function.
    virtual std::function<void()> handler(std::string_view name);

    // The first equipped tier, 1..18, or 0 when none is.
    int equippedTier() const;

    // What the five members' records share (damage, the first three outfits, the weapon tiers), to
    // and from record R; `total` is the record's spelling of the total damage.
    template <class R> R memberRecord(float R::*total) const;
    template <class R> void applyRecord(const R& r, float total);

    void onCreated() override;
    void onStart() override;
    void onContactBegin(engine::GameObject& other) override;
    void onContactEnd(engine::GameObject& other) override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  protected:
    // Registers this as the class's live instance; false when another one already is.
    virtual bool registerInstance() = 0;
    // Whether outfit K may be put on.
    virtual bool outfitAvailable(int outfit) const;
    // Members 1 and 2 hide their hands under an outfit.
    virtual void hideHands() {}
    // Member 1's extra steps between standing still and scheduling the automatic attack.
    virtual void beforeScheduling(engine::GameObject& /*other*/) {}
    // Frames, hands and markers of outfit K, without the ownership test, sound or save.
    void drawOutfit(int outfit);
    // Puts on the worn outfit that came back from the member's file.
    void drawSavedOutfit();
    void scheduleAutoAttack();
    // The member stands at the end of the road (its contact with it has not ended).
    bool atEndOfTheRoad_ = false;

  private:
    int memberNumber_;
    int outfitCount_;
};

// The world's party: member N's registered live instance at members[N-1].
struct PartyRoster {
    std::array<engine::Ref<PartyMember>, 5> members{};
};

// Member N (1 to 5) of the world's party, or null.
inline PartyMember* partyMember(engine::World& world, int n) {
    return world.state<PartyRoster>().members[static_cast<size_t>(n - 1)].get();
}

// One member class, registered as the world's single live instance of that class and as member N of
// its party.
template <class Self, int N, int Outfits> class PartyMemberOf : public PartyMember {
  public:
    PartyMemberOf() : PartyMember(N, Outfits) {}

  protected:
    bool registerInstance() override {
        if (!world().claim(static_cast<Self&>(*this))) return false;
        world().template state<PartyRoster>().members[N - 1] = this;
        world().keepAcrossLoads(gameObject());
        return true;
    }
};

template <class R> R PartyMember::memberRecord(float R::*total) const {
    R r{};
    r.mobDmg = mobDmg;
    r.weaponDmg = weaponDmg;
    r.*total = totalDmg;
    for (size_t i = 0; i < 3; ++i) r.outfitEquipped[i] = outfitEquipped[i];
    for (size_t i = 0; i < kTiers; ++i) r.weapEq[i] = weapEq[i];
    return r;
}

template <class R> void PartyMember::applyRecord(const R& r, float total) {
    mobDmg = r.mobDmg;
    weaponDmg = r.weaponDmg;
    totalDmg = total;
    for (size_t i = 0; i < 3; ++i) outfitEquipped[i] = r.outfitEquipped[i];
    for (size_t i = 0; i < kTiers; ++i) weapEq[i] = r.weapEq[i];
}
