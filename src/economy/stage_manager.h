// The stage number of the current run (every kill reward grows with it), the best stage ever reached,
// and a guard so that one stage exit counts once.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}


class StageManager : public engine::Behaviour {
  public:
    int32_t stageNum = 0;
    int32_t stageCounter = 0;
    int32_t highestStage = 0;
    // The best stage as the statistics show it: highestStage as it stood when this stage was added
    // or the record loaded (a stage counts towards it from the next road scene on).
    int32_t highestStageShown = 0;
    engine::Ref<engine::Text> stageText;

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
    template <class Owner, class R, class Copy> static void eachSaved(Owner& SM, R& r, Copy copy) {
        copy(SM.stageNum, r.stageNum);
        copy(SM.highestStage, r.highestStage);
    }
    static SaveStageCounts toRecord(const StageManager& SM) {
        SaveStageCounts r;
        eachSaved(SM, r, savegame::intoRecord);
        return r;
    }
    static void fromRecord(StageManager& SM, const SaveStageCounts& r) { eachSaved(SM, r, savegame::intoOwner); }
};
