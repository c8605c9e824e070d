// The scene flow's part of the boss gauntlet: its cooldown, counted down every frame of play in every
// scene and kept in the scene record; its entry window in town; the way onto the bridge and the way
// back once the reward panel has been collected.
#include "runs/scene_change.h"

#include <cmath>

#include "combat/dread_bar.h"
#include "combat/mob.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/seasonal_manager.h"
#include "economy/stage_manager.h"
#include "engine/dotnet_format.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/scene_refs.h"
#include "town/armorer_manager.h"
#include "town/relic_upgrades.h"

namespace {
constexpr float kFadeSeconds = 1.5f;
constexpr const char* kGauntletScene = "BridgeofMalevolence";
// How long the gauntlet stays closed after a visit: fifteen minutes of play.
constexpr float kCooldownSeconds = 900.0f;
} // namespace

void SceneChange::onUpdate() {
    if (BOMTimerActive) {
        BOMTimer -= world().deltaTime();
        // Minutes and seconds, each its whole part: 900 shows 15:00, 61.5 shows 1:01.
        const float minutes = std::fmod(std::trunc(BOMTimer / 60.0f), 60.0f);
        const float seconds = std::trunc(std::fmod(BOMTimer, 60.0f));
        shared::setText(BOMTimerText, engine::dotnet::minutesSeconds(minutes, seconds));
        if (BOMTimer <= 0.0f) {
            BOMTimerActive = false;
            BOMPlay = true;
        }
    }
    shared::setActive(BOMPlayImg, BOMPlay);
}

void SceneChange::BOMPlayOpen() {
    if (LM && LM->anyLeader()) {
        PlayGame();
        return;
    }
    if (WTLPlay) {
        PlayWinterTerrorland();
        return;
    }
    if (!BOMPlay || !gauntletFreed()) return;
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(anim[BOMPlayAnim], "Open");
}

bool SceneChange::gauntletFreed() const {
    return !RM || RM->rescued(1);
}

void SceneChange::BOMPlayClose() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(anim[BOMPlayAnim], "Close");
}

void SceneChange::BOMOpen() {
    if (!BOMPlay || !gauntletFreed() || transitioning_) return;
    if (sfx) sfx->ButtonPlayClickSound();
    startTransition(LoadBridgeofMalevolence());
}

engine::Routine SceneChange::LoadBridgeofMalevolence() {
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};
    world().loadScene(kGauntletScene);
    BOMRewardOpened = false;
    // Every boss on the bridge counts here, so the reward pays for this visit's bosses alone.
    if (KCM) {
        KCM->killCount = 0;
        shared::setText(KCM->killCountText, "0");
    }
    shared::trigger(anim[shops], "Closed");
    shared::trigger(anim[wizard], "Close");
    if (armorer) armorer->ArmorerIconClose();
    // The winter icon leaves the town's sky with the rest of the town, as it does for the road.
    if (seasonalManager) seasonalManager->WTLIconClose();
    if (DB) shared::trigger(DB->DBAnim, "Open");
    shared::trigger(anim[playButton2], "PlayOff2");
    shared::trigger(anim[BOMPlayAnim], "Close");
    shared::trigger(anim[equipButton], "equipButtonOn");
    shared::trigger(anim[KCMbg], "KillCountOpen");
    shared::trigger(anim[SMbg], "WaveOpen");
    if (RU && RU->staminaUpgradeLevel > 0) shared::trigger(anim[autoAttack], "open");
    if (mob) mob->enemyFound = false;
    if (LM) {
        for (auto& crown : LM->mobCrown)
            shared::setActive(crown, false);
        for (auto& crown : LM->mobEquippedCrown)
            shared::setActive(crown, false);
    }
    gameMusic();
    transitioning_ = false;
    SaveSceneData();
}

void SceneChange::DreadOpenBOMRewards() {
    shared::trigger(anim[BOMAnim], "Open");
    BOMRewardOpened = true;
    if (CM) CM->BOMRewards();
}

void SceneChange::BOMClose() {
    // One way back: a second press during the fade would pay the bosses twice.
    if (transitioning_) return;
    if (CM) CM->BOMRewardsCollect();
    if (sfx) sfx->LeaderSelectSound();
    startTransition(BOMBacktoTown());
}

engine::Routine SceneChange::BOMBacktoTown() {
    shared::trigger(anim[transition], "end");
    co_await engine::Seconds{kFadeSeconds};
    world().loadScene(kTownScene);
    shared::trigger(anim[BOMAnim], "Close");
    shared::trigger(anim[shops], "Open");
    shared::trigger(anim[wizard], "Open");
    shared::trigger(anim[playButton2], "PlayOn2");
    shared::trigger(anim[equipButton], "equipButtonOff");
    shared::trigger(anim[KCMbg], "KillCountClose");
    shared::trigger(anim[SMbg], "WaveClose");
    if (DB) shared::trigger(DB->DBAnim, "Close");
    if (RU && RU->staminaUpgradeLevel > 0) shared::trigger(anim[autoAttack], "close");
    if (armorer) armorer->ArmorerIconOpen();
    if (seasonalManager) seasonalManager->WTLIconOpen();
    clearRunCounters();
    if (mob) {
        mob->enemyFound = false;
        mob->enemyEngaged = false;
    }
    setPartyEnemyFound(false);
    cancelAutoAttacks();
    if (SM) SM->stageCounter = 0;
    BOMTimerActive = true;
    BOMPlay = false;
    RTTBGOpened = false;
    BOMTimer = kCooldownSeconds;
    if (sfx) {
        sfx->StopGameMusic();
        sfx->PlayTownMusic();
    }
    sceneName = kTownScene;
    transitioning_ = false;
    // The scene record keeps the cooldown with the rest of the return: a game stopped without
    // quitting does not open the gauntlet again early.
    keepReturn();
}
