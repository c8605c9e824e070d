#include "economy/run_state.h"

#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

void RunState::onCreated() {
    world().claim(*this);
}

int RunState::activeHuntingMode() const {
    for (int n = 1; n <= 5; ++n)
        if (huntingModeActive[static_cast<size_t>(n - 1)]) return n;
    return 0;
}

void RunState::AddWaveScore() {
    if (waveCounter > 0) return;
    tally().waveScore += 1;
    waveCounter += 1;
}

void RunState::DebugWaveScore() {
    tally().waveScore += 800;
}
void RunState::DebugBOMScore() {
    tally().BOMScore += 10;
}

void RunState::SaveSceneData() {
    const std::string active = world().activeSceneName();
    // A run interrupted on the road waits in town to be resumed: until it is (or the party comes home
    // and is paid), the town's saves keep the stage it stopped in.
    const bool interruptedRunWaits = active == kTownScene && !sceneName.empty() && sceneName != kTownScene;
    if (!interruptedRunWaits) sceneName = active;
    savegame::save(*this, savegame::Durability::Durable);
}

namespace {

// The fields of SaveScene beside the run state's, listed once for both copies (the scene's name
// aside: the record may hold none).
template <class Owner, class Record, class Copy> void eachSaved(Owner& SC, Record& r, Copy copy) {
    copy(SC.tally().waveScore, r.waveScore);
    for (size_t i = 0; i < 5; ++i)
        copy(SC.mobScore[i], r.mobScore[i]);
    copy(SC.RTTScore, r.RTTScore);
    copy(SC.tally().BOMScore, r.BOMScore);
    copy(SC.huntingModeUnlocked, r.huntingModeUnlocked);
    for (size_t i = 0; i < 5; ++i)
        copy(SC.huntingModeActive[i], r.huntingModeActive[i]);
    copy(SC.WTLPlay, r.WTLPlay);
    copy(SC.BOMTimer, r.BOMTimer);
}

} // namespace

SaveScene savegame::SaveBinding<RunState>::toRecord(const RunState& SC) {
    SaveScene r;
    r.sceneName = SC.sceneName;
    eachSaved(SC, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<RunState>::fromRecord(RunState& SC, const SaveScene& r) {
    SC.sceneName = r.sceneName.value_or(std::string());
    eachSaved(SC, r, savegame::intoOwner);
}

void RunState::describe(shared::Fields& f) const {
    f.add("waveScore", tally().waveScore);
    f.add("waveCounter", waveCounter);
    f.family("mob", "Score", mobScore);
    f.add("mobScoreCounter", mobScoreCounter);
    f.add("BOMRewardOpened", BOMRewardOpened);
    f.add("RTTScore", RTTScore);
    f.add("RTTBGOpened", RTTBGOpened);
    f.add("BOMTimer", BOMTimer);
    f.add("BOMTimerActive", BOMTimerActive);
    f.add("BOMPlay", BOMPlay);
    f.add("BOMScore", tally().BOMScore);
    f.add("WTLPlay", WTLPlay);
    f.add("WTLPlayWindowOpen", WTLPlayWindowOpen);
    f.add("huntingModeUnlocked", huntingModeUnlocked);
    f.family("huntingMode", "Active", huntingModeActive);
    f.add("nextLevel", nextLevel);
    f.add("sceneName", sceneName);
}
