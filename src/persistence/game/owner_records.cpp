/*
 * Copies the saved fields of live owners into plain records, with one makeRecord overload per
 * owner type. The party members share memberRecord(), and the first member adds two fields of its
 * own. Owners are taken as const and records returned by value, so nothing is changed or written
 * here.
 */
#include "persistence/game/owner_records.h"

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"

namespace {
// The members shared by the five member records; member 5's total is spelled differently.
template <class R> R memberRecord(const PartyMember& m, float R::*total) {
    // Value-initialised, so a field this helper does not copy, such as playthroughCompleted, is
    // defined until the caller sets it.
    R r{};
    r.mobDmg = m.mobDmg;
    r.weaponDmg = m.weaponDmg;
    // The member pointer names the field to fill and also lets the compiler deduce R.
    r.*total = m.totalDmg;
    for (size_t i = 0; i < 3; ++i) r.outfitEquipped[i] = m.outfitEquipped[i];
    for (size_t i = 0; i < 18; ++i) r.weapEq[i] = m.weapEq[i];
    return r;
}
} // namespace

// Copied field by field: a field added to the record keeps its initial value until it gets a line
// here.
SaveData makeRecord(const CurrencyManager& CM) {
    SaveData r;
    r.currentEssence = CM.currentEssence;
    r.currentGold = CM.currentGold;
    r.currentRelic = CM.currentRelic;
    r.relicGoblinScore = CM.relicGoblinScore;
    r.goldScore = CM.goldScore;
    r.relicScore = CM.relicScore;
    r.essScore = CM.essScore;
    r.ratingRewardCollected = CM.ratingRewardCollected;
    r.facebookRewardCollected = CM.facebookRewardCollected;
    r.instagramRewardCollected = CM.instagramRewardCollected;
    return r;
}

SaveMobDmg makeRecord(const Mob& mob) {
    SaveMobDmg r = memberRecord(mob, &SaveMobDmg::totalDmg);
    r.playthroughCompleted = mob.playthroughCompleted;
    // The shared loop stops at index 2; this record has a fourth outfit slot.
    r.outfitEquipped[3] = mob.outfitEquipped[3];
    return r;
}
SaveMob2Dmg makeRecord(const Mob2& mob2) { return memberRecord(mob2, &SaveMob2Dmg::totalDmg); }
SaveMob3NewDmg makeRecord(const Mob3New& mob3New) { return memberRecord(mob3New, &SaveMob3NewDmg::totalDmg); }
SaveMob4Dmg makeRecord(const Mob4& mob4) { return memberRecord(mob4, &SaveMob4Dmg::totalDmg); }
SaveMob5Dmg makeRecord(const Mob5& mob5) { return memberRecord(mob5, &SaveMob5Dmg::totalDMG); }

SaveKillCount makeRecord(const KillCountManager& KCM) {
    SaveKillCount r;
    r.killCount = KCM.killCount;
    r.killCountScore = KCM.killCountScore;
    r.tapScore = KCM.tapScore;
    for (size_t i = 0; i < 7; ++i) r.ach1Earned[i] = KCM.ach1Earned[i];
    return r;
}

SaveStageCounts makeRecord(const StageManager& SM) {
    SaveStageCounts r;
    r.stageNum = SM.stageNum;
    r.highestStage = SM.highestStage;
    return r;
}
