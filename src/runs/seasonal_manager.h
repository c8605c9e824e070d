// The winter event: three objectives counted in any scene, their rewards and the final reward.
// Counting comes with the event's own work; the town icon and the objectives menu are shown and
// hidden by the scene flow.
#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/game/save_binding.h"

namespace shared {
class Fields;
}

class SeasonalManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> winterTerrorlandAnim;
    engine::Ref<engine::Animator> objMenuAnim;
    bool WTLPlayWindowOpen = false;
    bool objMenuToggle = false;
    bool enemyRewardCollected = false, bossRewardCollected = false, relicGobRewardCollected = false,
         finalRewardCollected = false;
    engine::Ref<engine::GameObject> objMenu;
    engine::Ref<engine::GameObject> obj1, obj2, obj3;
    engine::Ref<engine::GameObject> enemyRewardBtn, bossRewardBtn, relicGobRewardBtn, finalRewardBtn;
    engine::Ref<engine::GameObject> objComp;
    int32_t enemyCount = 0, bossCount = 0, relicGobCount = 0;
    engine::Ref<engine::Text> enemyCountText, bossCountText, relicGobCountText;

    bool allRewardsCollected() const {
        return enemyRewardCollected && bossRewardCollected && relicGobRewardCollected && finalRewardCollected;
    }

    void WTLEnemyCount();
    void WTLBossCount();
    void WTLRelicGobCount();
    void WTLIconOpen();
    void WTLIconClose();

    // ---- the winter record's steps in the sweeps (runs/seasonal_save.cpp): the counters and the
    // rewards collected come back and go out with the others. The winter event's own work brings the
    // same steps with the rest of its load; keep one copy of this block and of its file.
    void SaveSeasonalData();
    void LoadSeasonalData();
    // ---- end of the winter record's steps ----

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

// ---- the winter record's binding (runs/seasonal_save.cpp); keep one copy, as above ----
// "/SaveVXSeasonal.dat": the three counters and the four rewards collected.
template <> struct savegame::SaveBinding<SeasonalManager> {
    using Record = SaveSeasonal;
    static SaveSeasonal toRecord(const SeasonalManager& seasonManager);
    static void fromRecord(SeasonalManager& seasonManager, const SaveSeasonal& r);
};
