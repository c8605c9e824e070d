// The winter record in the sweeps: its counters and the rewards collected are read at start and
// written at pause and quit like every other owner's. What the objectives menu shows of them comes
// with the winter event's own work, which brings these steps too; keep one copy.
#include "runs/seasonal_manager.h"

#include "shared/scene_refs.h"

SaveSeasonal savegame::SaveBinding<SeasonalManager>::toRecord(const SeasonalManager& s) {
    SaveSeasonal r;
    r.enemyCount = s.enemyCount;
    r.bossCount = s.bossCount;
    r.relicGobCount = s.relicGobCount;
    r.enemyRewardCollected = s.enemyRewardCollected;
    r.bossRewardCollected = s.bossRewardCollected;
    r.relicGobRewardCollected = s.relicGobRewardCollected;
    r.finalRewardCollected = s.finalRewardCollected;
    return r;
}

void savegame::SaveBinding<SeasonalManager>::fromRecord(SeasonalManager& s, const SaveSeasonal& r) {
    s.enemyCount = r.enemyCount;
    s.bossCount = r.bossCount;
    s.relicGobCount = r.relicGobCount;
    s.enemyRewardCollected = r.enemyRewardCollected;
    s.bossRewardCollected = r.bossRewardCollected;
    s.relicGobRewardCollected = r.relicGobRewardCollected;
    s.finalRewardCollected = r.finalRewardCollected;
}

void SeasonalManager::SaveSeasonalData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void SeasonalManager::LoadSeasonalData() {
    if (!savegame::load(*this)) return;
    shared::setText(enemyCountText, std::to_string(enemyCount));
    shared::setText(bossCountText, std::to_string(bossCount));
    shared::setText(relicGobCountText, std::to_string(relicGobCount));
}
