#include "persistence/game/save_load_manager.h"

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "runs/scene_change.h"
#include "town/leader_manager.h"

void SaveLoadManager::onStart() { LoadSweep(); }

void SaveLoadManager::onPause(bool paused) {
    if (paused) SaveSweep();
}

void SaveLoadManager::onQuit() { SaveSweep(); }

// Weapons and equipped weapons come first, the essence upgrades after the currency, the relic device
// after the kill counter, the rescued vendors after the stage counter, achievements and the armorer
// after the scene flow, and the seasonal event last.
void SaveLoadManager::LoadSweep() {
    if (cm) cm->LoadCurrencyData();
    if (mob) mob->LoadMobDmgData();
    if (mob2) mob2->LoadMob2DmgData();
    if (mob3New) mob3New->LoadMob3NewDmgData();
    if (mob4) mob4->LoadMob4DmgData();
    if (mob5) mob5->LoadMob5DmgData();
    if (KCM) KCM->LoadKillCountData();
    if (SM) SM->LoadStageCountData();
    if (SC) SC->LoadSceneData();
    if (LM) LM->LoadLeaderData();
}

// The same order, except that the equipped weapons are written before the weapons bought.
void SaveLoadManager::SaveSweep() {
    if (cm) cm->SaveCurrencyData();
    if (mob) mob->SaveMobDmgData();
    if (mob2) mob2->SaveMob2DmgData();
    if (mob3New) mob3New->SaveMob3NewDmgData();
    if (mob4) mob4->SaveMob4DmgData();
    if (mob5) mob5->SaveMob5DmgData();
    if (KCM) KCM->SaveKillCountData();
    if (SM) SM->SaveStageCountData();
    if (SC) SC->SaveSceneData();
    if (LM) LM->SaveLeaderData();
}
