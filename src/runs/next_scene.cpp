/*
 * Moves the run from one stage to the next, either when an object tagged Mob touches the exit or
 * when a wave skip succeeds. Starting a stage resets the per-stage counters and settles the stage
 * number. Both ways out add the stage and the wave, wait out the fade, clear fighting flags, load
 * nextLevel and save; a skip pays its kills and rewards before that.
 */
#include "runs/next_scene.h"

#include <optional>

#include "engine/world.h"
#include "runs/dread_bar.h"
#include "runs/party.h"
#include "runs/scene_change.h"
#include "shared/scene_refs.h"
#include "town/leader_manager.h"
#include "town/rescue_manager.h"

namespace {
constexpr float kFadeSeconds = 1.5f;
// A skip pays the wave it jumps over: 29 more kills (the kill that rolled it is the thirtieth).
constexpr int32_t kSkippedKills = 29;
} // namespace

void NextScene::onStart() {
    sceneName = world().activeSceneName();
    party::findPeers(*this);
    // The new stage may count once.
    if (SM) party::stageCounter(*SM) = 0;
    // AddWaveScore does nothing while this is above 0, so without the reset the new stage would
    // add no wave.
    if (SC) SC->waveCounter = 0;
    if (SM) {
        int32_t& stage = party::stageNum(*SM);
        // The return to town leaves the number at 0, and a portal start with a best of 1 gives 1 -
        // 1 = 0; both become stage 1 here.
        if (stage <= 0) stage = 1;
        party::showStage(*SM, std::to_string(stage));
        if (stage > party::highestStage(*SM)) party::highestStage(*SM) = stage;
        party::saveStageCounts(*SM);
    }
    if (SC) SC->SaveSceneData();
}

void NextScene::onContactBegin(engine::GameObject& other) {
    // The latch keeps a second touch during the fade from starting another LoadScene.
    if (other.tag != "Mob" || leaving_) return;
    leaving_ = true;
    startRoutine(LoadScene());
}

engine::Routine NextScene::LoadScene() {
    if (SM) party::addStage(*SM);
    if (SC) SC->AddWaveScore();
    if (DB) DB->reset();
    if (mob) party::setEnemyEngaged(*mob, false);
    shared::trigger(transition, "end");
    co_await engine::Seconds{kFadeSeconds};
    leaveStage(true);
    if (mob) party::setEnemyEngaged(*mob, false);
    world().loadScene(nextLevel);
    if (SC) SC->SaveSceneData();
    party::setBossTriggerAmount(world(), 0);
}

// Both ways clear the animator bool on all five members; wholeParty decides whether the found flag
// goes for everyone or for member 1 alone.
void NextScene::leaveStage(bool wholeParty) {
    party::setAnimatorEnemyFound(world(), false);
    if (wholeParty)
        party::setAllEnemyFound(world(), false);
    else if (mob)
        party::setEnemyFound(*mob, false);
}

bool NextScene::roll() {
    int32_t r = world().random().rangeInt(0, 100);
    return static_cast<float>(r) <= party::waveSkipChance(world());
}

void NextScene::WaveSkipCalc() {
    if (sceneName == "BridgeofMalevolence") return;
    bool secondLeads = LM && LM->mob2Buff;
    // Five stages open their skip only once the road has given what they ask for.
    std::optional<bool> required;
    if (sceneName == "FartherDowntheRoad") required = RM && RM->prisoner1Rescued;
    else if (sceneName == "EdgeoftheForest") required = RM && RM->prisoner2Rescued;
    else if (sceneName == "LeavingtheSwamp") required = RM && RM->prisoner3Rescued;
    else if (sceneName == "CastleFloor4") required = RM && RM->prisoner4Rescued;
    else if (sceneName == "ThroneRoom") required = mob && party::playthroughCompleted(*mob);
    // Empty means the stage asks for nothing and goes on to the roll; a missing RM or mob gives
    // false, which keeps the skip shut.
    if (required && !*required) return;
    if (secondLeads && roll()) skip();
}

void NextScene::skip() {
    if (KCM) party::addSkippedKills(*KCM, kSkippedKills);
    if (CM) party::skipRewards(*CM);
    startRoutine(LoadSkipScene());
}

engine::Routine NextScene::LoadSkipScene() {
    shared::trigger(waveSkipTransition, "start");
    if (SM) party::addStage(*SM);
    if (SC) SC->AddWaveScore();
    co_await engine::Seconds{kFadeSeconds};
    leaveStage(false);
    world().loadScene(nextLevel);
    if (SC) SC->SaveSceneData();
    party::setBossTriggerAmount(world(), 0);
}

void NextScene::ReturntoTown() { world().loadScene("InTown"); }
