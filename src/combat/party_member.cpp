/*
 * Holds what the party members share: weapon tiers, outfits, the fight with whatever they touch,
 * and the lookup of button handlers by name. Equipping a tier rebuilds the damage and bonuses,
 * passes them to the party bonuses and the member's card, and saves. Touching an enemy raises
 * enemyFound and schedules the repeating strike; the end of that contact cancels it. Members
 * change the behaviour through virtual steps such as outfitAvailable, hideHands, beforeScheduling
 * and AutoAttack.
 */
#include "combat/party_member.h"

#include "combat/auto_attack.h"
#include "combat/enemy_health.h"
#include "combat/member_stats.h"
#include "economy/outfits_owned.h"
#include "economy/party_bonuses.h"
#include "economy/relic_levels.h"
#include "economy/run_state.h"
#include "engine/dotnet_format.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/party.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

std::string PartyMember::weaponEquipName(int tier) { return shared::numberedName("Weapon", tier, "Equip"); }
std::string PartyMember::equipOutfitName(int outfit) { return shared::numberedName("EquipOutfit", outfit); }

int PartyMember::equippedTier() const {
    // The lowest set tier wins, and 0 means none, which lets onStart use the result as a
    // condition.
    for (int k = 1; k <= kTiers; ++k)
        if (weapEq[static_cast<size_t>(k - 1)]) return k;
    return 0;
}

void PartyMember::onCreated() {
    // A member whose registration is refused removes its whole game object, not just this
    // component.
    if (!registerInstance()) world().destroy(gameObject());
}

void PartyMember::onStart() {
    shared::expectWired(*this, "PartyMember",
                        {{"statManager", bool(statManager)},
                         {"relicUpgrades", bool(relicUpgrades)},
                         {"SC", bool(SC)},
                         {"AM", bool(AM)},
                         {"sfx", bool(sfx)}});
    // The load sweep ran before: re-apply the saved weapon tier.
    if (int tier = equippedTier()) {
        // Going through WeaponEquip rebuilds the total, the bonuses and the card from the tier
        // tables. Repeating it is harmless, since each value is set and not added to.
        WeaponEquip(tier);
        return;
    }
    totalDmg = mobDmg;
    if (statManager) {
        shared::setText(statManager->goldIncrease, "0%");
        shared::setText(statManager->mobDmg, engine::dotnet::toString(totalDmg));
    }
}

void PartyMember::WeaponEquip(int tier) {
    if (tier < 1 || tier > kTiers) return;
    const auto i = static_cast<size_t>(tier - 1);
    goldIncrease = wpGold[i];
    weaponDmg = static_cast<float>(wpDmg[i]);
    // Built from the bare damage, so a new tier replaces the old one: with mobDmg 10, a tier of 5
    // gives 15, and a later tier of 8 gives 18, not 23.
    totalDmg = mobDmg + weaponDmg;
    essIncrease = wpEss[i];
    PartyBonuses& bonuses = partyBonusesOf(world());
    // Members count from 1 and slots from 0; each member overwrites its own slot and leaves the
    // others' bonuses alone.
    bonuses.gold[static_cast<size_t>(memberNumber_ - 1)] = goldIncrease;
    bonuses.essence[static_cast<size_t>(memberNumber_ - 1)] = essIncrease;
    if (statManager) {
        shared::setText(statManager->essIncrease, engine::dotnet::toString(essIncrease) + "%");
        shared::setText(statManager->goldIncrease, engine::dotnet::toString(goldIncrease) + "%");
    }
    // Clearing all flags first leaves exactly one tier equipped, and the save comes after so that
    // it sees the new flags.
    weapEq.fill(false);
    weapEq[i] = true;
    SaveDmgData();
}

bool PartyMember::outfitAvailable(int outfit) const { return outfit <= 3 && AM && AM->owns(memberNumber_, outfit); }

void PartyMember::drawOutfit(int outfit) {
    for (auto* part : {&head, &torso, &rArm, &lArm, &lLeg, &rLeg})
        if (*part) (*part)->frame = outfit;
    hideHands();
    for (int k = 1; k <= outfitCount_; ++k) shared::setActive(eqOutfitBG[static_cast<size_t>(k - 1)], k == outfit);
}

void PartyMember::drawSavedOutfit() {
    // With no flag set the look stays as it is; if several were set, the last would be the one
    // left showing.
    for (int k = 1; k <= outfitCount_; ++k)
        if (outfitEquipped[static_cast<size_t>(k - 1)]) drawOutfit(k);
}

void PartyMember::EquipOutfit(int outfit) {
    // The range check comes first because the number later selects array slots; outfitAvailable is
    // virtual, which lets member 1 admit a fourth outfit.
    if (outfit < 1 || outfit > outfitCount_ || !outfitAvailable(outfit)) return;
    for (auto* part : {&head, &torso, &rArm, &lArm, &lLeg, &rLeg})
        if (*part) (*part)->frame = outfit;
    hideHands();
    if (sfx) sfx->SwordEqSound();
    for (int k = 1; k <= outfitCount_; ++k) {
        // Sets the chosen flag and clears the rest in one pass, so one outfit at most is saved as
        // equipped.
        outfitEquipped[static_cast<size_t>(k - 1)] = k == outfit;
        shared::setActive(eqOutfitBG[static_cast<size_t>(k - 1)], k == outfit);
    }
    SaveDmgData();
}

void PartyMember::OpenOutfitMenu() {
    shared::trigger(outfitAnim, "Open");
    if (sfx) sfx->SwordEqSound();
}

void PartyMember::CloseOutfitMenu() {
    shared::trigger(outfitAnim, "Close");
    if (sfx) sfx->ButtonClickSound();
}

void PartyMember::AutoAttack() {
    // Here the strike is animation only; the damage of the automatic blow comes from member 1's
    // override.
    if (autoAttack && autoAttack->attackToggle && enemyFound && enemyHealth(world()) > 0.0f &&
        !(SC && SC->BOMRewardOpened))
        shared::trigger(mobAnim, "attack");
}

void PartyMember::scheduleAutoAttack() {
    if (!relicUpgrades || relicUpgrades->staminaUpgradeLevel < 1) return;
    // The interval is read when the contact begins, so a changed speed counts from the next
    // schedule. The switch is tested inside AutoAttack at each firing and therefore works in the
    // middle of a fight.
    invokeRepeating("AutoAttack", 0.0f, relicUpgrades->autoAttkSpd, [this] { AutoAttack(); });
}

void PartyMember::onContactBegin(engine::GameObject& other) {
    if (other.tag == "Enemy" || other.tag == "Boss") {
        shared::setBool(mobAnim, "enemyFound", true);
        enemyFound = true;
        beforeScheduling(other);
        scheduleAutoAttack();
    } else if (other.tag == "EndoftheRoad") {
        shared::setBool(mobAnim, "enemyFound", true);
        enemyFound = true;
        atEndOfTheRoad_ = true;
    }
}

void PartyMember::onContactEnd(engine::GameObject& other) {
    if (other.tag == "Enemy" || other.tag == "Boss") {
        // Cancelled before the end-of-road check, so the repeating strike stops even where the
        // party keeps standing.
        cancelInvoke("AutoAttack");
        // At the end of the road the party stands where it is, whatever bodies walk off.
        if (atEndOfTheRoad_) return;
        shared::setBool(mobAnim, "enemyFound", false);
        enemyFound = false;
    } else if (other.tag == "EndoftheRoad") {
        atEndOfTheRoad_ = false;
    }
}

std::function<void()> PartyMember::handler(std::string_view name) {
    // Each handler captures its number by value but the member by pointer, so it must not be
    // called after the member is gone.
    for (int k = 1; k <= kTiers; ++k)
        if (name == weaponEquipName(k)) return [this, k] { WeaponEquip(k); };
    for (int k = 1; k <= outfitCount_; ++k)
        if (name == equipOutfitName(k)) return [this, k] { EquipOutfit(k); };
    if (name == "OpenOutfitMenu") return [this] { OpenOutfitMenu(); };
    if (name == "CloseOutfitMenu") return [this] { CloseOutfitMenu(); };
    // An unknown name gives an empty function, which has to be tested before it is called.
    return {};
}

void PartyMember::describe(shared::Fields& f) const {
    f.add("mobDmg", mobDmg);
    f.add("weaponDmg", weaponDmg);
    f.add("totalDmg", totalDmg);
    f.add("goldIncrease", goldIncrease);
    f.add("essIncrease", essIncrease);
    f.family("weap", "Eq", weapEq);
    // Runs to the member's own outfit count, so member 1 lists a fourth outfit where members 2 and
    // 5 stop at three.
    for (int k = 1; k <= outfitCount(); ++k)
        f.add("outfit" + std::to_string(k) + "Equipped", outfitEquipped[static_cast<size_t>(k - 1)]);
    f.add("enemyFound", enemyFound);
}
