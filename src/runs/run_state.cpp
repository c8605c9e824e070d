/*
 * Holds the run's counters and hunting-mode flags and carries them to and from the scene record.
 * Saving first settles which scene name the record should hold, then writes the state; toRecord
 * and fromRecord must cover the same fields, or a value is lost over a restart.
 */
#include "runs/run_state.h"

#include "economy/game_stats_manager.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

void RunState::onCreated() {
    world().claim(*this);
}

// Gives the lowest mode that is on, counted from 1: if only index 2 is set the result is 3, and 0
// means no mode is on.
int RunState::activeHuntingMode() const {
    for (int n = 1; n <= 5; ++n)
        if (huntingModeActive[static_cast<size_t>(n - 1)]) return n;
    return 0;
}

void RunState::AddWaveScore() {
    // The first call in a stage raises both counters; a second finds waveCounter at 1 and leaves
    // the score alone until the next stage's exit starts and resets it.
    if (waveCounter > 0) return;
    waveScore += 1;
    waveCounter += 1;
    if (GSM) shared::setText(GSM->wavesCompScore, std::to_string(waveScore));
}

void RunState::DebugWaveScore() {
    waveScore += 800;
}
void RunState::DebugBOMScore() {
    BOMScore += 10;
}

void RunState::SaveSceneData() {
    const std::string active = world().activeSceneName();
    // A run interrupted on the road waits in town to be resumed: until it is (or the party comes home
    // and is paid), the town's saves keep the stage it stopped in.
    const bool interruptedRunWaits = active == kTownScene && !sceneName.empty() && sceneName != kTownScene;
    // A run stopped in ThroneRoom keeps that name while the party is in town, so the scene flow
    // can resume there; on the road, or with an empty name, the active scene is taken.
    if (!interruptedRunWaits) sceneName = active;
    savegame::save(*this, savegame::Durability::Durable);
}

SaveScene savegame::SaveBinding<RunState>::toRecord(const RunState& SC) {
    SaveScene r;
    r.sceneName = SC.sceneName;
    r.waveScore = SC.waveScore;
    for (size_t i = 0; i < 5; ++i)
        r.mobScore[i] = SC.mobScore[i];
    r.RTTScore = SC.RTTScore;
    r.BOMScore = SC.BOMScore;
    r.huntingModeUnlocked = SC.huntingModeUnlocked;
    for (size_t i = 0; i < 5; ++i)
        r.huntingModeActive[i] = SC.huntingModeActive[i];
    r.WTLPlay = SC.WTLPlay;
    r.BOMTimer = SC.BOMTimer;
    return r;
}

void savegame::SaveBinding<RunState>::fromRecord(RunState& SC, const SaveScene& r) {
    // A record without a name gives an empty string, which SceneChange::onStart replaces with the
    // town.
    SC.sceneName = r.sceneName.value_or(std::string());
    SC.waveScore = r.waveScore;
    for (size_t i = 0; i < 5; ++i)
        SC.mobScore[i] = r.mobScore[i];
    SC.RTTScore = r.RTTScore;
    SC.BOMTimer = r.BOMTimer;
    SC.BOMScore = r.BOMScore;
    for (size_t i = 0; i < 5; ++i)
        SC.huntingModeActive[i] = r.huntingModeActive[i];
    SC.huntingModeUnlocked = r.huntingModeUnlocked;
    SC.WTLPlay = r.WTLPlay;
}

// The dump also lists values the record leaves out, such as waveCounter and BOMRewardOpened.
void RunState::describe(shared::Fields& f) const {
    f.add("waveScore", waveScore);
    f.add("waveCounter", waveCounter);
    f.family("mob", "Score", mobScore);
    f.add("mobScoreCounter", mobScoreCounter);
    f.add("BOMRewardOpened", BOMRewardOpened);
    f.add("RTTScore", RTTScore);
    f.add("RTTBGOpened", RTTBGOpened);
    f.add("BOMTimer", BOMTimer);
    f.add("BOMTimerActive", BOMTimerActive);
    f.add("BOMPlay", BOMPlay);
    f.add("BOMScore", BOMScore);
    f.add("WTLPlay", WTLPlay);
    f.add("WTLPlayWindowOpen", WTLPlayWindowOpen);
    f.add("huntingModeUnlocked", huntingModeUnlocked);
    f.family("huntingMode", "Active", huntingModeActive);
    f.add("nextLevel", nextLevel);
    f.add("sceneName", sceneName);
}
