/*
 * Takes the party from one stage to the next by two routes. Walking into the exit starts
 * LoadScene; a won roll after an enemy's death pays for the skipped wave and starts LoadSkipScene.
 * Both count the stage and the wave first, wait out the fade, reset the party's fighting state
 * through leaveStage and then load nextLevel. Starting the exit looks up its partners, resets the
 * per-stage counters and saves the stage number.
 */
#include "combat/next_scene.h"

#include <array>
#include <optional>

#include "combat/dread_bar.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/rescue_manager.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/run_state.h"
#include "economy/stage_manager.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
constexpr float kFadeSeconds = 1.5f;
// A skip pays the wave it jumps over: 29 more kills (the kill that rolled it is the thirtieth).
constexpr int32_t kSkippedKills = 29;
} // namespace

void NextScene::onStart() {
    sceneName = world().activeSceneName();
    engine::World& w = world();
    KCM = w.findObjectOfType<KillCountManager>();
    CM = w.findObjectOfType<CurrencyManager>();
    SM = w.findObjectOfType<StageManager>();
    LM = w.findObjectOfType<LeaderManager>();
    SC = w.the<RunState>();
    RM = w.findObjectOfType<RescueManager>();
    SE = w.findObjectOfType<SpawnEnemies>();
    DB = w.findObjectOfType<DreadBar>();
    mob = w.findObjectOfType<Mob>();
    mob2 = w.findObjectOfType<Mob2>();
    mob3New = w.findObjectOfType<Mob3New>();
    mob4 = w.findObjectOfType<Mob4>();
    mob5 = w.findObjectOfType<Mob5>();
    // Every stage holds the party, its spawner and the dread bar; the managers come from town.
    shared::expectWired(*this, "NextScene",
                        {{"KCM", bool(KCM)},
                         {"CM", bool(CM)},
                         {"SM", bool(SM)},
                         {"LM", bool(LM)},
                         {"SC", bool(SC)},
                         {"RM", bool(RM)},
                         {"SE", bool(SE)},
                         {"DB", bool(DB)},
                         {"mob", bool(mob)},
                         {"mob2", bool(mob2)},
                         {"mob3New", bool(mob3New)},
                         {"mob4", bool(mob4)},
                         {"mob5", bool(mob5)}});
    // The spawner gets its reference to this stage's exit here.
    if (SE) SE->nextScene = this;
    // The new stage may count once.
    if (SM) SM->stageCounter = 0;
    if (SC) SC->waveCounter = 0;
    if (SM) {
        // A stage number of 0 or below becomes 1 before it is shown, compared with the highest
        // stage and saved.
        if (SM->stageNum <= 0) SM->stageNum = 1;
        shared::setText(SM->stageText, std::to_string(SM->stageNum));
        if (SM->stageNum > SM->highestStage) SM->highestStage = SM->stageNum;
        SM->SaveStageCountData();
    }
    if (SC) SC->SaveSceneData();
}

void NextScene::onContactBegin(engine::GameObject& other) {
    if (other.tag != "Mob" || leaving_) return;
    // Nothing is counted past the end of the road.
    if (mob && mob->endOfTheRoadCheck) return;
    // Set before the routine starts, so that another party contact during the fade cannot count
    // the stage twice. Nothing here sets it back.
    leaving_ = true;
    startRoutine(LoadScene());
}

engine::Routine NextScene::LoadScene() {
    if (SM) SM->AddStage();
    if (SC) SC->AddWaveScore();
    if (DB) DB->reset();
    if (mob) mob->enemyEngaged = false;
    shared::trigger(transition, "end");
    co_await engine::Seconds{kFadeSeconds};
    leaveStage(true);
    // Cleared a second time because meeting an enemy during the fade would set it again.
    if (mob) mob->enemyEngaged = false;
    world().loadScene(nextLevel);
    if (SC) SC->SaveSceneData();
    if (SE) SE->bossTriggerAmount = 0;
}

void NextScene::leaveStage(bool wholeParty) {
    // Members that were not found are null here, and both loops pass over them.
    const std::array<PartyMember*, 5> party = {mob.get(), mob2.get(), mob3New.get(), mob4.get(), mob5.get()};
    for (PartyMember* m : party)
        if (m) shared::setBool(m->mobAnim, "enemyFound", false);
    if (wholeParty) {
        // The walking exit clears enemyFound for all five members, a skip for member 1 alone; the
        // animators are reset in both cases.
        for (PartyMember* m : party)
            if (m) m->enemyFound = false;
    } else if (mob) {
        mob->enemyFound = false;
    }
}

bool NextScene::roll() {
    int32_t r = world().random().rangeInt(0, 100);
    // The bound is included: with a chance of 4, a draw of 4 still wins and 5 loses. Without
    // member 2 no roll wins.
    return mob2 && r <= mob2->waveSkipChance;
}

void NextScene::WaveSkipCalc() {
    if (sceneName == "BridgeofMalevolence") return;
    // The end of the road holds the party until it goes home or starts over: no skip leads past it.
    if (mob && mob->endOfTheRoadCheck) return;
    bool secondLeads = LM && LM->leads(2);
    // Five stages open their skip only once the road has given what they ask for.
    std::optional<bool> required;
    if (sceneName == "FartherDowntheRoad")
        required = RM && RM->rescued(1);
    else if (sceneName == "EdgeoftheForest")
        required = RM && RM->rescued(2);
    else if (sceneName == "LeavingtheSwamp")
        required = RM && RM->rescued(3);
    else if (sceneName == "CastleFloor4")
        required = RM && RM->rescued(4);
    else if (sceneName == "ThroneRoom")
        required = mob && mob->playthroughCompleted;
    if (required && !*required) return;
    // The roll comes second, so no random number is drawn unless member 2 leads.
    if (secondLeads && roll()) skip();
}

void NextScene::skip() {
    if (KCM) {
        // The shown count and the tally's score rise together: a count of 12 becomes 41, and the
        // score gains the same 29.
        KCM->killCount += kSkippedKills;
        KCM->tally().killCountScore += kSkippedKills;
        shared::setText(KCM->killCountText, std::to_string(KCM->killCount));
    }
    if (CM) {
        CM->SkipAddEssence();
        CM->SkipGoldToAdd();
        // The skip's gold and essence are written as they are paid, its kills with them.
        CM->keepPayment();
    }
    // Kills and payment are kept before the routine starts, so they do not depend on the fade
    // running to its end.
    if (KCM) KCM->SaveKillCountData();
    startRoutine(LoadSkipScene());
}

// Follows LoadScene with its own transition, but leaves the dread bar and member 1's enemyEngaged
// alone.
engine::Routine NextScene::LoadSkipScene() {
    shared::trigger(waveSkipTransition, "start");
    if (SM) SM->AddStage();
    if (SC) SC->AddWaveScore();
    co_await engine::Seconds{kFadeSeconds};
    // Waits for the fade, so the party keeps its fighting pose until the screen has changed.
    leaveStage(false);
    world().loadScene(nextLevel);
    if (SC) SC->SaveSceneData();
    if (SE) SE->bossTriggerAmount = 0;
}

void NextScene::ReturntoTown() {
    world().loadScene("InTown");
}

void NextScene::describe(shared::Fields& f) const {
    f.add("nextLevel", nextLevel);
    f.add("sceneName", sceneName);
}
