#include "economy/kill_count_manager.h"

#include "economy/game_stats_manager.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "town/relic_levels.h"

void KillCountManager::onStart() { shared::setText(killCountText, std::to_string(killCount)); }

void KillCountManager::markAchievements() {
    for (size_t i = 0; i < kAchievementKills.size(); ++i)
        if (tally().killCountScore >= kAchievementKills[i]) ach1Earned[i] = true;
}

void KillCountManager::AddKill(int32_t killToAdd) {
    randomNum = random().rangeInt(0, 99);
    maxRange = relicUpgrades ? relicUpgrades->slayingUpgradeLevel : 0;
    if (minRange <= randomNum && randomNum <= maxRange) {
        // The slaying upgrade's double kill.
        killCount += killToAdd + 1;
        tally().killCountScore += 2;
    } else {
        killCount += killToAdd;
        tally().killCountScore += 1;
    }
    shared::setText(killCountText, std::to_string(killCount));
    markAchievements();
}

void KillCountManager::AddTaps() {
    tally().tapScore += 1;
}

void KillCountManager::DebugAddTaps() { tally().tapScore += 100; }

SaveKillCount savegame::SaveBinding<KillCountManager>::toRecord(const KillCountManager& KCM) {
    SaveKillCount r;
    r.killCount = KCM.killCount;
    r.killCountScore = KCM.tally().killCountScore;
    r.tapScore = KCM.tally().tapScore;
    for (size_t i = 0; i < KCM.ach1Earned.size(); ++i) r.ach1Earned[i] = KCM.ach1Earned[i];
    return r;
}

void savegame::SaveBinding<KillCountManager>::fromRecord(KillCountManager& KCM, const SaveKillCount& r) {
    KCM.killCount = r.killCount;
    KCM.tally().killCountScore = r.killCountScore;
    KCM.tally().tapScore = r.tapScore;
    for (size_t i = 0; i < KCM.ach1Earned.size(); ++i) KCM.ach1Earned[i] = r.ach1Earned[i];
}

void KillCountManager::SaveKillCountData() { savegame::save(*this, savegame::Durability::Durable); }

void KillCountManager::LoadKillCountData() {
    if (!savegame::load(*this)) return;
    markAchievements();
}

void KillCountManager::describe(shared::Fields& f) const {
    f.add("killCount", killCount);
    f.add("killCountScore", tally().killCountScore);
    f.add("tapScore", tally().tapScore);
    f.add("randomNum", randomNum);
    f.add("minRange", minRange);
    f.add("maxRange", maxRange);
    f.family("ach1_", "Earned", ach1Earned);
}
