#include "runs/seasonal_manager.h"

#include "shared/fields.h"
#include "shared/scene_refs.h"

// The counters are announced here by every death and advert reward; counting them is the winter
// event's own work, still to come.
void SeasonalManager::WTLEnemyCount() {}
void SeasonalManager::WTLBossCount() {}
void SeasonalManager::WTLRelicGobCount() {}

void SeasonalManager::WTLIconOpen() {
    // The flag keeps a second call from firing the trigger again while the icon is already open;
    // closing has no such check and fires each time.
    if (WTLPlayWindowOpen) return;
    shared::trigger(winterTerrorlandAnim, "Open");
    WTLPlayWindowOpen = true;
}

void SeasonalManager::WTLIconClose() {
    shared::trigger(winterTerrorlandAnim, "Close");
    WTLPlayWindowOpen = false;
}

void SeasonalManager::describe(shared::Fields& f) const {
    f.add("WTLPlayWindowOpen", WTLPlayWindowOpen);
    f.add("objMenuToggle", objMenuToggle);
    f.add("enemyRewardCollected", enemyRewardCollected);
    f.add("bossRewardCollected", bossRewardCollected);
    f.add("relicGobRewardCollected", relicGobRewardCollected);
    f.add("finalRewardCollected", finalRewardCollected);
    f.add("enemyCount", enemyCount);
    f.add("bossCount", bossCount);
    f.add("relicGobCount", relicGobCount);
}
