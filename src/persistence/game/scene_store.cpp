/*
 * Copies the scene flow's fields into a record and writes it durably; loading returns the stored
 * record and leaves applying it to the caller.
 */
#include "persistence/game/scene_store.h"

#include "persistence/save_store.h"
#include "runs/scene_change.h"

void SaveLoadScene::SaveScene(SceneChange& SC) {
    ::SaveScene record;
    record.sceneName = SC.sceneName;
    record.waveScore = SC.waveScore;
    // The scene flow counts from 1 and the record's arrays from 0, so score 1 goes to
    // `mobScore[0]` and score 5 to `mobScore[4]`.
    for (int n = 1; n <= 5; ++n) record.mobScore[n - 1] = SC.leaderScore(n);
    record.RTTScore = SC.RTTScore;
    record.BOMScore = SC.BOMScore;
    record.huntingModeUnlocked = SC.huntingModeUnlocked;
    for (int n = 1; n <= 5; ++n) record.huntingModeActive[n - 1] = SC.huntingModeActive(n);
    record.WTLPlay = SC.WTLPlay;
    record.BOMTimer = SC.BOMTimer;
    engine::World& w = SC.world();
    persistence::saveRecord(w.files(), w.log(), record, persistence::Durability::Durable);
}

std::optional<::SaveScene> SaveLoadScene::LoadScene(engine::World& world) {
    return persistence::loadRecord<::SaveScene>(world.files(), world.log());
}
