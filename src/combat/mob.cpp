#include "combat/mob.h"

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/enemy_health.h"
#include "combat/mob_attack.h"
#include "meta/mix_levels.h"
#include "runs/difficulty_mode.h"
#include "runs/run_state.h"
#include "runs/seasonal_manager.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "town/prisoners.h"
#include "town/rescue_manager.h"

bool Mob::outfitAvailable(int outfit) const {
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
    if (savegame::load(*this)) drawSavedOutfit();
}

void Mob::beforeScheduling(engine::GameObject& /*other*/) {
    enemyEngaged = true;
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    if (dmgManager) dmgManager->UpdateTotalMobDamage();
}

void Mob::AutoAttack() {
    engine::World& w = world();
    if (!autoAttack || !autoAttack->attackToggle) return;
    const bool rewardOpen = SC && SC->BOMRewardOpened;
    const bool menuOpen = SC && SC->RTTBGOpened;
    if (enemyFound && enemyHealth(w) > 0.0f && !rewardOpen && (!menuOpen || !endOfTheRoadCheck))
        shared::trigger(mobAnim, "attack");
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    if (dmgManager) dmgManager->UpdateTotalMobDamage();
    if (mobAttack) mobAttack->StrikeCircle();
}

void Mob::reachEndOfTheRoad() {
    if (sfx) sfx->PageButtonClickSound();
    if (SC) shared::trigger(SC->anim[RunState::endOfTheRoad], "Open");
    shared::setBool(mobAnim, "enemyFound", true);
    enemyFound = true;
    endOfTheRoadCheck = true;
    playthroughCompleted = true;
    if (SC) SC->huntingModeUnlocked = true;
    if (HM) shared::setActive(HM->modeUnlocked, true);
    SaveMobDmgData();
}

void Mob::onContactBegin(engine::GameObject& other) {
    const std::string& tag = other.tag;
    if (tag == "EndoftheRoad") {
        reachEndOfTheRoad();
    } else if (tag == "Prisoner") {
        if (RM) RM->Prisoner1Saved();
        if (prisoner) prisoner->BlacksmithRescued();
    } else if (tag == "Prisoner2") {
        if (RM) RM->Prisoner2Saved();
        if (prisoner2) prisoner2->AlchemistRescued();
    } else if (tag == "Prisoner3") {
        if (RM) RM->Prisoner3Saved();
        if (prisoner3) prisoner3->ArtificerRescued();
    } else if (tag == "Prisoner4") {
        if (RM) RM->Prisoner4Saved();
        if (prisoner4) prisoner4->WizardRescued();
    } else {
        PartyMember::onContactBegin(other);
    }
}

void Mob::onContactEnd(engine::GameObject& other) {
    PartyMember::onContactEnd(other);
    if (other.tag == "Enemy" || other.tag == "Boss") enemyEngaged = false;
}

void Mob::onUpdate() {
    engine::World& w = world();
    prisoner = w.findObjectOfType<Prisoner>();
    prisoner2 = w.findObjectOfType<Prisoner2>();
    prisoner3 = w.findObjectOfType<Prisoner3>();
    prisoner4 = w.findObjectOfType<Prisoner4>();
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
