// The stage number of the current run (every kill reward grows with it), the best stage ever reached,
// and a guard so that one stage exit counts once.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/game/save_binding.h"

namespace shared {
class Fields;
}

class GameStatsManager;

class StageManager : public engine::Behaviour {
  public:
    int32_t stageNum = 0;
    int32_t stageCounter = 0;
    int32_t highestStage = 0;
    engine::Ref<engine::Text> stageText;
    engine::Ref<GameStatsManager> GSM;

    void AddStage();
    void SaveStageCountData();
    void LoadStageCountData();
    void SMReset();
    void SMAdd();

    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

// "/SaveVXStageCount.dat": the current stage and the best one reached.
template <> struct savegame::SaveBinding<StageManager> {
    using Record = SaveStageCounts;
    static SaveStageCounts toRecord(const StageManager& SM) { return {SM.stageNum, SM.highestStage}; }
    static void fromRecord(StageManager& SM, const SaveStageCounts& r) {
        SM.stageNum = r.stageNum;
        SM.highestStage = r.highestStage;
    }
};
