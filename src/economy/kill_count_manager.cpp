/*
 * Adds kills to the run's count and the lifetime tally, lets the slaying level turn some of them
 * into double kills, and marks achievements from the lifetime count. AddKill checks the thresholds
 * last, once the tally holds the new kill. A successful load checks them again from the loaded
 * tally.
 */
#include "economy/kill_count_manager.h"

#include "economy/relic_levels.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

void KillCountManager::onStart() {
    shared::expectWired(*this, "KillCountManager", {{"relicUpgrades", bool(relicUpgrades)}});
    shared::setText(killCountText, std::to_string(killCount));
}

void KillCountManager::markAchievements() {
    // Flags are set here and never cleared. At 500 lifetime kills the first three (50, 200, 500)
    // are set.
    for (size_t i = 0; i < kAchievementKills.size(); ++i)
        if (tally().killCountScore >= kAchievementKills[i]) ach1Earned[i] = true;
}

void KillCountManager::AddKill(int32_t killToAdd) {
    randomNum = random().rangeInt(0, 99);
    maxRange = relicUpgrades ? relicUpgrades->slayingUpgradeLevel : 0;
    // minRange starts at 1, so level 0 leaves an empty range and no double kill. At level 5 the
    // rolls 1 to 5 double, while 0 and 6 do not.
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

namespace {
// Owner is const when saving and plain when loading, so a field listed here is copied both ways.
template <class Owner, class Record, class Copy> void eachSaved(Owner& KCM, Record& r, Copy copy) {
    copy(KCM.killCount, r.killCount);
    copy(KCM.tally().killCountScore, r.killCountScore);
    copy(KCM.tally().tapScore, r.tapScore);
    copy(KCM.ach1Earned, r.ach1Earned);
}
} // namespace

SaveKillCount savegame::SaveBinding<KillCountManager>::toRecord(const KillCountManager& KCM) {
    SaveKillCount r;
    eachSaved(KCM, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<KillCountManager>::fromRecord(KillCountManager& KCM, const SaveKillCount& r) {
    eachSaved(KCM, r, savegame::intoOwner);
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
