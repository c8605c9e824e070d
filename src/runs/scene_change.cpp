#include "runs/scene_change.h"

#include <array>
#include <cstdint>

#include "combat/damage_manager.h"
#include "combat/dread_bar.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "combat/next_scene.h"
#include "combat/rescue_manager.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/seasonal_manager.h"
#include "economy/stage_manager.h"
#include "engine/world.h"
#include "runs/difficulty_mode.h"
#include "runs/wave_start_manager.h"
#include "settings/mix_levels.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/armorer_manager.h"
#include "town/relic_upgrades.h"

namespace {

constexpr float kFadeSeconds = 1.5f;

// The rows of the transitions table that the road and the seasonal scene share: each panel's trigger
// on the way out of town and on the way back.
struct PanelMove {
    RunState::Anim panel;
    const char* road;
    const char* town;
};
// leaveTownColumn fires the road trigger of each row and townColumn the town one, so a panel added
// here moves both ways, and for the winter scene too.
constexpr PanelMove kTransitions[] = {
    {RunState::shops, "Closed", "Open"},
    {RunState::wizard, "Close", "Open"},
    {RunState::playButton2, "PlayOff2", "PlayOn2"},
    {RunState::backtoTownButton, "backtoTownOn", "backtoTownOff"},
    {RunState::equipButton, "equipButtonOn", "equipButtonOff"},
    {RunState::KCMbg, "KillCountOpen", "KillCountClose"},
    {RunState::SMbg, "WaveOpen", "WaveClose"},
};

} // namespace

void SceneChange::findPeers() {
    engine::World& w = world();
    KCM = w.findObjectOfType<KillCountManager>();
    CM = w.findObjectOfType<CurrencyManager>();
    SM = w.findObjectOfType<StageManager>();
    LM = w.findObjectOfType<LeaderManager>();
    RM = w.findObjectOfType<RescueManager>();
    WSM = w.findObjectOfType<WaveStartManager>();
    SE = w.findObjectOfType<SpawnEnemies>();
    sfx = w.findObjectOfType<MixLevels>();
    armorer = w.findObjectOfType<ArmorerManager>();
    RU = w.findObjectOfType<RelicUpgrades>();
    DM = w.findObjectOfType<DamageManager>();
    seasonalManager = w.findObjectOfType<SeasonalManager>();
    mob = w.findObjectOfType<Mob>();
    mob2 = w.findObjectOfType<Mob2>();
    mob3New = w.findObjectOfType<Mob3New>();
    mob4 = w.findObjectOfType<Mob4>();
    mob5 = w.findObjectOfType<Mob5>();
    nextScene = w.findObjectOfType<NextScene>();
}

// Member N is at index N-1 and a missing one is null, so the loops over this array test each
// pointer.
std::array<PartyMember*, 5> SceneChange::party() const {
    return {mob.get(), mob2.get(), mob3New.get(), mob4.get(), mob5.get()};
}

void SceneChange::onStart() {
    RTTBGOpened = false;
    mobScoreCounter = false;
    findPeers();
    // The managers and the town's services are built before the scene flow starts.
    shared::expectWired(*this, "SceneChange",
                        {{"KCM", bool(KCM)},
                         {"CM", bool(CM)},
                         {"SM", bool(SM)},
                         {"LM", bool(LM)},
                         {"RM", bool(RM)},
                         {"sfx", bool(sfx)},
                         {"armorer", bool(armorer)},
                         {"RU", bool(RU)},
                         {"DM", bool(DM)},
                         {"seasonalManager", bool(seasonalManager)},
                         {"DB", bool(DB)},
                         {"HM", bool(HM)}});
    BOMRewardOpened = false;
    BOMTimerActive = true;
    // In town by the scene shown: a run that waits to be resumed keeps its stage in sceneName.
    if (RM && RM->rescued(4) && world().activeSceneName() == kTownScene)
        shared::trigger(anim[wizard], "Open");
    if (sceneName.empty()) sceneName = "InTown";
    if (sfx) sfx->PlayTownMusic();
}

void SceneChange::onContactBegin(engine::GameObject& other) {
    if (other.tag == "Mob") startTransition(LoadScene());
}

bool SceneChange::transitionRunning() const {
    return transitioning_;
}

void SceneChange::startTransition(engine::Routine r) {
    // One scene change at a time: a second press during the fade would count and pay the run twice.
    if (transitioning_) return;
    transitioning_ = true;
    startRoutine(std::move(r));
}

// ---- starting a run ----

void SceneChange::PlayGame() {
    // startTransition makes the same test; making it here too keeps a refused press from playing
    // the click.
    if (transitioning_) return;
    if (sfx) sfx->ButtonPlayClickSound();
    startTransition(LoadScene());
}

engine::Routine SceneChange::LoadScene() {
    BOMRewardOpened = false;
    if (!mobScoreCounter && LM) {
        if (int n = LM->leader(); n > 0) {
            const auto i = static_cast<size_t>(n - 1);
            mobScore[i] += 1;
            mobScoreCounter = true;
        }
    }
    if (DM) DM->UpdateTotalMobDamage();
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};

    // A run interrupted on the road resumes in its stage.
    std::string target =
        (sceneName == "InTown" || sceneName == "BridgeofMalevolence") ? nextLevel : sceneName;
    if (!world().hasScene(target)) target = nextLevel; // a save naming a stage this road no longer has
    world().loadScene(target);
    // Through the portal the run starts at the stage before the best, wherever it starts.
    if (WSM && WSM->portalToggle && SM) SM->stageNum = SM->highestStage - 1;
    roadColumn();
    stopPartyFighting();
    transitioning_ = false;
    SaveSceneData();
}

// ---- the leader selection ----

void SceneChange::OpenLeaderSelection() {
    if (sfx) sfx->ButtonClickSound();
    if (LM && LM->anyLeader()) {
        PlayGame();
        return;
    }
    // The flag is saved with the run and cleared on the return to town, so a winter run cut short
    // goes back to its scene without asking for a leader.
    if (WTLPlay) {
        PlayWinterTerrorland();
        return;
    }
    shared::trigger(anim[leaderSelection], "LeaderOpen");
    if (LM) LM->RequestOpen();
}

void SceneChange::CloseLeaderSelection() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(anim[leaderSelection], "LeaderClose");
    if (LM) {
        // Cleared before the save, so the record doesn't keep a choice from a panel that was
        // closed.
        LM->clearChoice();
        LM->SaveLeaderData();
    }
}

// ---- the return to town ----

void SceneChange::OpenRTTMenu() {
    // Done before the test below, so a second press works out the relics again even though the
    // menu is already open.
    if (CM) CM->RelicToAddCalc();
    if (RTTBGOpened) return;
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(anim[RTTMenu], "RTTMenuOpen");
    RTTBGOpened = true;
}

void SceneChange::CloseRTTMenu() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(anim[RTTMenu], "RTTMenuClose");
    RTTBGOpened = false;
}

void SceneChange::ReturntoTown() {
    if (transitioning_) return;
    if (sfx) sfx->LeaderSelectSound();
    startTransition(BacktoTown());
}

void SceneChange::DreadReturntoTown() {
    startTransition(DreadBacktoTown());
}

engine::Routine SceneChange::BacktoTown() {
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};
    backInTown(true);
}

engine::Routine SceneChange::DreadBacktoTown() {
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};
    // A forced return isn't added to RTTScore.
    backInTown(false);
}

void SceneChange::clearRunCounters() {
    // Whatever way the party came home by, the bridge's reward panel is shut behind it and no foe
    // stands struck: the next run strikes from its first tap, and its dread bar waits for that blow.
    BOMRewardOpened = false;
    if (mob && mob->mobAttack) mob->mobAttack->attackStarted = false;
    if (KCM) {
        KCM->killCount = 0;
        shared::setText(KCM->killCountText, "0");
    }
    if (DB) DB->reset();
    mobScoreCounter = false;
    if (SM) {
        if (SM->highestStage <= 0) SM->highestStage = SM->stageNum;
        if (SM->stageNum > SM->highestStage) SM->highestStage = SM->stageNum;
        SM->stageNum = 0;
        shared::setText(SM->stageText, "0");
    }
}

void SceneChange::backInTown(bool byMenu) {
    world().loadScene("InTown");
    townColumn();
    // The menu that led here closes with the road, and so does the end of the road's panel: left
    // open, it would lie over the next run's road and take every tap of its fights.
    shared::trigger(anim[RTTMenu], "RTTMenuClose");
    shared::trigger(anim[endOfTheRoad], "Close");

    WTLPlay = false;
    WTLPlayWindowOpen = false;
    if (RU && RU->staminaUpgradeLevel > 0) shared::trigger(anim[autoAttack], "close");

    // The run pays its relics before the kill count is cleared.
    if (CM) CM->RelicToAdd();
    clearRunCounters();

    if (mob) {
        mob->enemyEngaged = false;
        // A forced return clears the end of the road too: a party sent home from there would
        // otherwise start its next run on a road where no enemy ever comes.
        mob->endOfTheRoadCheck = false;
        mob->enemyFound = false;
    }
    if (byMenu) {
        RTTScore += 1;
    }
    if (LM) LM->leaderSaved = false;

    setPartyEnemyFound(false);
    cancelAutoAttacks();

    if (LM) LM->clearChoice();
    if (SM) SM->stageCounter = 0;
    RTTBGOpened = false;
    if (sfx) {
        sfx->StopGameMusic();
        sfx->PlayTownMusic();
    }
    sceneName = "InTown";
    transitioning_ = false;
    keepReturn();
}

void SceneChange::keepReturn() {
    if (CM) CM->keepPayment();
    if (KCM) KCM->SaveKillCountData();
    if (SM) SM->SaveStageCountData();
    if (LM) LM->SaveLeaderData();
    // The town is not loaded until the frame ends: the record names it already.
    savegame::save(static_cast<const RunState&>(*this), savegame::Durability::Durable);
}

// ---- the end of the road ----

void SceneChange::EndoftheRoadOpen() {
    shared::trigger(anim[endOfTheRoad], "Open");
}

void SceneChange::EndoftheRoadClose() {
    shared::trigger(anim[endOfTheRoad], "Close");
    if (HM) HM->DebugHuntingMode();
}

void SceneChange::StartOver() {
    startTransition(PlayAgain());
}

engine::Routine SceneChange::PlayAgain() {
    if (sfx) sfx->ButtonPlayClickSound();
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};
    // The road starts over at the gate and the run keeps its stage number and its kills: the number
    // grows again with every exit.
    world().loadScene("OutoftheGates");
    shared::trigger(anim[endOfTheRoad], "Close");
    if (mob) {
        mob->endOfTheRoadCheck = false;
        mob->enemyFound = false;
    }
    setPartyEnemyFound(false);
    transitioning_ = false;
}

// ---- the winter scene ----

void SceneChange::WinterTerrorlandPlayOpen() {
    // The same order as in OpenLeaderSelection: a chosen leader goes to the road, a winter run
    // already begun goes to its scene, and only then can the window open.
    if (LM && LM->anyLeader()) {
        PlayGame();
        return;
    }
    if (WTLPlay) {
        PlayWinterTerrorland();
        return;
    }
    // Keeps repeated calls from ringing the bells and firing the trigger again.
    if (WTLPlayWindowOpen) return;
    if (sfx) sfx->WTLBells();
    shared::trigger(anim[winterTerrorlandPlayAnim], "Open");
    WTLPlayWindowOpen = true;
}

void SceneChange::WinterTerrorlandPlayClose() {
    if (!WTLPlayWindowOpen) return;
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(anim[winterTerrorlandPlayAnim], "Close");
    WTLPlayWindowOpen = false;
}

void SceneChange::PlayWinterTerrorland() {
    if (transitioning_) return;
    if (sfx) sfx->ButtonPlayClickSound();
    startTransition(LoadWinterTerrorland());
}

engine::Routine SceneChange::LoadWinterTerrorland() {
    BOMRewardOpened = false;
    if (DM) DM->UpdateTotalMobDamage();
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};
    world().loadScene("WinterTerrorland");
    // The winter run pays at the best stage reached.
    if (SM) SM->stageNum = SM->highestStage;
    seasonalColumn();
    WTLPlay = true;
    stopPartyFighting();
    transitioning_ = false;
    SaveSceneData();
}

// ---- the transitions table ----

void SceneChange::leaveTownColumn() {
    for (const PanelMove& row : kTransitions) shared::trigger(anim[row.panel], row.road);
    if (DB) shared::trigger(DB->DBAnim, "Open");
    if (RU && RU->staminaUpgradeLevel > 0) shared::trigger(anim[autoAttack], "open");
    if (armorer) armorer->ArmorerIconClose();
    if (seasonalManager) seasonalManager->WTLIconClose();
}

void SceneChange::gameMusic() {
    if (!sfx) return;
    sfx->StopTownMusic();
    sfx->PlayGameMusic();
}

void SceneChange::roadColumn() {
    leaveTownColumn();
    if (LM && !LM->leaderSaved) shared::trigger(anim[leaderSelection], "LeaderClose");
    gameMusic();
}

void SceneChange::seasonalColumn() {
    leaveTownColumn();
    // The seasonal menu shows only while there are rewards left to collect.
    if (seasonalManager) shared::setActive(seasonalManager->objMenu, !seasonalManager->allRewardsCollected());
    if (WTLPlayWindowOpen) shared::trigger(anim[winterTerrorlandPlayAnim], "Close");
    if (LM) {
        for (auto& crown : LM->mobCrown) shared::setActive(crown, false);
        for (auto& crown : LM->mobEquippedCrown) shared::setActive(crown, false);
    }
    gameMusic();
}

void SceneChange::townColumn() {
    for (const PanelMove& row : kTransitions) shared::trigger(anim[row.panel], row.town);
    if (DB) shared::trigger(DB->DBAnim, "Close");
    if (armorer) armorer->ArmorerIconOpen();
    if (seasonalManager) {
        seasonalManager->WTLIconOpen();
        shared::setActive(seasonalManager->objMenu, false);
    }
}

// RoadSlider stands still while member 1's flag is set, so the new road moves only once it is
// cleared. The other members' flags keep their values.
void SceneChange::stopPartyFighting() {
    if (mob) mob->enemyFound = false;
    cancelAutoAttacks();
}

void SceneChange::cancelAutoAttacks() {
    for (PartyMember* m : party())
        if (m) m->cancelInvoke("AutoAttack");
}

void SceneChange::setPartyEnemyFound(bool value) {
    for (PartyMember* m : party())
        if (m) shared::setBool(m->mobAnim, "enemyFound", value);
}

// ---- the scene record ----

void SceneChange::LoadSceneData() {
    if (!savegame::load(*this)) return;

    // The load sweep runs before this object starts: look up what it writes to now.
    findPeers();
    if (HM) {
        if (huntingModeUnlocked) shared::setActive(HM->modeUnlocked, true);
        for (int n = 1; n <= 5; ++n)
            if (huntingModeActive[static_cast<size_t>(n - 1)]) HM->showMode(n);
    }
}
