/*
 * Runs member 1's part of the fight on top of the shared party member code. Contacts arrive here
 * first: the end of the road and the prisoners are handled at once, while other bodies go on to
 * PartyMember, which calls back into beforeScheduling before it sets up the repeating strike. That
 * strike refreshes the party's total and lands through MobAttack's circle. Each update also
 * follows the winter reward and looks the stage's prisoners up again.
 */
#include "combat/mob.h"

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/enemy_health.h"
#include "combat/mob_attack.h"
#include "combat/prisoners.h"
#include "combat/rescue_manager.h"
#include "economy/run_state.h"
#include "economy/seasonal_manager.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

namespace {
// The prisoner whose trigger carries this tag, 1 to 4, or 0.
int prisonerTagged(const std::string& tag) {
    for (int n = 1; n <= RoadPrisoner::kPrisoners; ++n)
        if (tag == RoadPrisoner::tagOf(n)) return n;
    return 0;
}
} // namespace

bool Mob::outfitAvailable(int outfit) const {
    // Outfit 4 hangs on the seasonal reward, because the base refuses numbers above 3.
    if (outfit == 4) return seasonalManager && seasonalManager->finalRewardCollected;
    return PartyMember::outfitAvailable(outfit);
}

void Mob::hideHands() {
    shared::setActive(rHand, false);
    shared::setActive(lHand, false);
}

void Mob::OufitUnlockedOff() { shared::setActive(outfitUnlocked, false); }

void Mob::SaveMobDmgData() { savegame::save(*this, savegame::Durability::Durable); }

void Mob::LoadMobDmgData() {
    // The outfit flags come from the record, so the member is redrawn only after a successful
    // load.
    if (savegame::load(*this)) drawSavedOutfit();
}

void Mob::beforeScheduling(engine::GameObject& /*other*/) {
    // Stays set until the contact with an enemy or boss ends, or NextScene clears it on leaving
    // the stage.
    enemyEngaged = true;
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    if (dmgManager) dmgManager->UpdateTotalMobDamage();
}

void Mob::AutoAttack() {
    engine::World& w = world();
    if (!autoAttack || !autoAttack->attackToggle) return;
    // Behind the gauntlet's reward panel no blow lands, the automatic one no more than a tap: the
    // panel covers the switch, and the bosses it counts must stay the ones it shows.
    if (SC && SC->BOMRewardOpened) return;
    const bool menuOpen = SC && SC->RTTBGOpened;
    // This condition holds back the animation alone; the total is refreshed and the circle struck
    // either way. An open menu stops the animation only at the end of the road.
    if (enemyFound && enemyHealth(w) > 0.0f && (!menuOpen || !endOfTheRoadCheck))
        shared::trigger(mobAnim, "attack");
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    if (dmgManager) dmgManager->UpdateTotalMobDamage();
    // StrikeCircle is called directly because MobAttack::AutoAttack would trigger an attack
    // animation as well.
    if (mobAttack) mobAttack->StrikeCircle();
}

void Mob::reachEndOfTheRoad() {
    if (sfx) sfx->PageButtonClickSound();
    if (SC) shared::trigger(SC->anim[RunState::endOfTheRoad], "Open");
    shared::setBool(mobAnim, "enemyFound", true);
    enemyFound = true;
    // Keeps PartyMember::onContactEnd from clearing enemyFound when an enemy's body leaves later.
    atEndOfTheRoad_ = true;
    endOfTheRoadCheck = true;
    playthroughCompleted = true;
    if (SC) SC->huntingModeUnlocked = true;
    // Saved last, so that the record already carries playthroughCompleted.
    SaveMobDmgData();
}

void Mob::onContactBegin(engine::GameObject& other) {
    const std::string& tag = other.tag;
    if (tag == "EndoftheRoad") {
        reachEndOfTheRoad();
    } else if (int n = prisonerTagged(tag)) {
        if (RM) RM->PrisonerSaved(n);
        if (auto& p = prisoners[static_cast<size_t>(n - 1)]) p->Rescued();
    } else {
        PartyMember::onContactBegin(other);
    }
}

void Mob::onContactEnd(engine::GameObject& other) {
    PartyMember::onContactEnd(other);
    // Cleared at the end of the road too, where the base returns early and keeps enemyFound.
    if (other.tag == "Enemy" || other.tag == "Boss") enemyEngaged = false;
}

void Mob::onStart() {
    PartyMember::onStart();
    // A reward collected before the start removes the lock without a notice: with the flag set
    // here, followFourthOutfit returns at once. Index 3 is outfit 4.
    fourthOutfitFreed_ = seasonalManager && seasonalManager->finalRewardCollected;
    if (fourthOutfitFreed_) shared::setActive(outfitLock[3], false);
}

void Mob::followFourthOutfit() {
    if (fourthOutfitFreed_ || !seasonalManager || !seasonalManager->finalRewardCollected) return;
    fourthOutfitFreed_ = true;
    shared::setActive(outfitLock[3], false);
    shared::setActive(outfitUnlocked, true);
    shared::trigger(outfitUnlockedAnim, "Start");
}

void Mob::onUpdate() {
    followFourthOutfit();
    engine::World& w = world();
    // A reference made again only when the prisoner found is another (each one made is counted).
    for (int n = 1; n <= RoadPrisoner::kPrisoners; ++n) {
        RoadPrisoner* found = findPrisoner(w, n);
        auto& kept = prisoners[static_cast<size_t>(n - 1)];
        if (kept.get() != found) kept = found;
    }
}

std::function<void()> Mob::handler(std::string_view name) {
    if (name == "OufitUnlockedOff") return [this] { OufitUnlockedOff(); };
    return PartyMember::handler(name);
}

void Mob::describe(shared::Fields& f) const {
    PartyMember::describe(f);
    f.add("enemyEngaged", enemyEngaged);
    f.add("endOfTheRoadCheck", endOfTheRoadCheck);
    f.add("playthroughCompleted", playthroughCompleted);
}
