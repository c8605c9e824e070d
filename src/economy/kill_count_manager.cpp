#include "economy/kill_count_manager.h"

#include "economy/game_stats_manager.h"
#include "engine/world.h"
#include "persistence/game/owner_stores.h"
#include "shared/scene_refs.h"
#include "town/relic_upgrades.h"

void KillCountManager::onStart() { shared::setText(killCountText, std::to_string(killCount)); }

void KillCountManager::markAchievements() {
    for (size_t i = 0; i < kAchievementKills.size(); ++i)
        if (killCountScore >= kAchievementKills[i]) ach1Earned[i] = true;
}

void KillCountManager::AddKill(int32_t killToAdd) {
    randomNum = random().rangeInt(0, 99);
    maxRange = relicUpgrades ? relicUpgrades->slayingUpgradeLevel : 0;
    if (minRange <= randomNum && randomNum <= maxRange) {
        // The slaying upgrade's double kill.
        killCount += killToAdd + 1;
        killCountScore += 2;
    } else {
        killCount += killToAdd;
        killCountScore += 1;
    }
    shared::setText(killCountText, std::to_string(killCount));
    if (GSM) shared::setText(GSM->enemyKilledScore, std::to_string(killCountScore));
    markAchievements();
}

void KillCountManager::AddTaps() {
    tapScore += 1;
    if (GSM) shared::setText(GSM->tapsScore, std::to_string(tapScore));
}

void KillCountManager::DebugAddTaps() { tapScore += 100; }

void KillCountManager::SaveKillCountData() { SaveLoadKillCount::SaveKillCount(*this, Durability::Durable); }

void KillCountManager::LoadKillCountData() {
    auto r = SaveLoadKillCount::LoadKillCount(world());
    if (!r) return;
    killCount = r->killCount;
    killCountScore = r->killCountScore;
    tapScore = r->tapScore;
    if (GSM) {
        shared::setText(GSM->enemyKilledScore, std::to_string(killCountScore));
        shared::setText(GSM->tapsScore, std::to_string(tapScore));
    }
    for (size_t i = 0; i < ach1Earned.size(); ++i) ach1Earned[i] = r->ach1Earned[i];
    markAchievements();
}
