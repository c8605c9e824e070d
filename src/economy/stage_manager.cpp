/*
 * Moves the run's stage number on, shows it as text and carries it to and from its save record
 * with the best stage, which AddStage copies for display but does not raise.
 */
#include "economy/stage_manager.h"

#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

void StageManager::onStart() { shared::setText(stageText, std::to_string(stageNum)); }

void StageManager::AddStage() {
    // From stageNum 7 and stageCounter 0, a first call gives 8 and 1; a repeat then changes
    // neither.
    if (stageCounter <= 0) {
        stageNum += 1;
        stageCounter += 1;
        // The best stage before this one: the new stage is compared when the next road scene starts.
        highestStageShown = highestStage;
    }
    log().info("Stage added");
}

void StageManager::SaveStageCountData() { savegame::save(*this, savegame::Durability::Durable); }

void StageManager::LoadStageCountData() {
    // A failed load leaves highestStageShown as it was.
    if (!savegame::load(*this)) return;
    highestStageShown = highestStage;
}

void StageManager::SMReset() {
    stageNum = 0;
    highestStage = 0;
}

void StageManager::SMAdd() {
    stageNum += 10;
    shared::setText(stageText, std::to_string(stageNum));
}

void StageManager::describe(shared::Fields& f) const {
    f.add("stageNum", stageNum);
    f.add("stageCounter", stageCounter);
    f.add("highestStage", highestStage);
}
