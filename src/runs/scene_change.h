// The run-state holder and director of the way between the town and the road: starting a run from
// town after the leader selection, returning to town (by choice or when the dread bar fills),
// starting the road over at its end, the winter scene, the boss gauntlet's cooldown and entry, and
// the scene record that keeps the run across restarts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "persistence/game/save_binding.h"

namespace shared {
class Fields;
}

class KillCountManager;
class CurrencyManager;
class StageManager;
class LeaderManager;
class RescueManager;
class WaveStartManager;
class SpawnEnemies;
class MixLevels;
class ArmorerManager;
class RelicUpgrades;
class DamageManager;
class GameStatsManager;
class SeasonalManager;
class DreadBar;
class DifficultyMode;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;
class NextScene;
class PartyMember;

class SceneChange : public engine::Behaviour {
  public:
    // Found when the object starts.
    engine::Ref<KillCountManager> KCM;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<StageManager> SM;
    engine::Ref<LeaderManager> LM;
    engine::Ref<RescueManager> RM;
    engine::Ref<WaveStartManager> WSM;
    engine::Ref<SpawnEnemies> SE;
    engine::Ref<MixLevels> sfx;
    engine::Ref<ArmorerManager> armorer;
    engine::Ref<RelicUpgrades> RU;
    engine::Ref<DamageManager> DM;
    engine::Ref<GameStatsManager> GSM;
    engine::Ref<SeasonalManager> seasonalManager;
    // Wired in the scene.
    engine::Ref<DreadBar> DB;
    engine::Ref<DifficultyMode> HM;

    int32_t waveScore = 0;
    int32_t waveCounter = 0;
    int32_t mob1Score = 0, mob2Score = 0, mob3Score = 0, mob4Score = 0, mob5Score = 0;
    bool mobScoreCounter = false;
    bool BOMRewardOpened = false;
    int32_t RTTScore = 0;
    bool RTTBGOpened = false;

    engine::Ref<Mob> mob;
    engine::Ref<Mob2> mob2;
    engine::Ref<Mob3New> mob3New;
    engine::Ref<Mob4> mob4;
    engine::Ref<Mob5> mob5;
    engine::Ref<NextScene> nextScene;

    // The boss gauntlet's cooldown and score.
    engine::Ref<engine::Text> BOMTimerText;
    float BOMTimer = 900.0f;
    bool BOMTimerActive = false;
    bool BOMPlay = false;
    engine::Ref<engine::GameObject> BOMPlayImg;
    int32_t BOMScore = 0;

    bool WTLPlay = false;
    bool WTLPlayWindowOpen = false;
    bool huntingModeUnlocked = false;
    bool huntingMode1Active = false, huntingMode2Active = false, huntingMode3Active = false,
         huntingMode4Active = false, huntingMode5Active = false;

    // The screen fade and the town and road interface panels.
    engine::Ref<engine::Animator> transition, shop, upgrade, relicShop, playButton2, backtoTownButton, equipButton,
        RTTMenu, leaderSelection, KCMbg, SMbg, shops, wizard, bossAlert, waveSkipTransition, endOfTheRoad,
        autoAttack, BOMAnim, BOMPlayAnim, winterTerrorlandPlayAnim;

    // The road scene a run from town starts in.
    std::string nextLevel = "OutoftheGates";
    // The gameplay scene the run is in; "InTown" in town.
    std::string sceneName;

    // The first hunting mode set, 1 to 5, or 0 when none is.
    int activeHuntingMode() const;
    // huntingModeNActive and mobNScore, for N from 1 to 5.
    bool& huntingModeActive(int n);
    bool huntingModeActive(int n) const { return const_cast<SceneChange*>(this)->huntingModeActive(n); }
    int32_t& leaderScore(int n);
    int32_t leaderScore(int n) const { return const_cast<SceneChange*>(this)->leaderScore(n); }

    // Button handlers.
    void PlayGame();
    void ReturntoTown();
    void OpenRTTMenu();
    void CloseRTTMenu();
    void OpenLeaderSelection();
    void CloseLeaderSelection();
    void EndoftheRoadOpen();
    void EndoftheRoadClose();
    void StartOver();
    void PlayWinterTerrorland();
    void WinterTerrorlandPlayOpen();
    void WinterTerrorlandPlayClose();
    void DebugWaveScore();
    void DebugBOMScore();
    // The boss gauntlet's handlers.
    void BOMPlayOpen();
    void BOMPlayClose();
    void BOMOpen();
    void BOMClose();

    // Called by other parts of the game.
    void DreadReturntoTown();
    void AddWaveScore();
    void SaveSceneData();
    void LoadSceneData();

    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;

    // True from the start of a scene change until its scene is loaded.
    bool transitionRunning() const;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    void startTransition(engine::Routine r);
    bool transitioning_ = false;
    engine::Routine LoadScene();
    engine::Routine BacktoTown();
    engine::Routine DreadBacktoTown();
    engine::Routine PlayAgain();
    engine::Routine LoadWinterTerrorland();
    // The second step of both ways back to town; `byMenu` is the return through the menu.
    void backInTown(bool byMenu);
    // The columns of the transitions table.
    void roadColumn();
    void seasonalColumn();
    void townColumn();
    void leaveTownColumn();
    // The town music stops and the game music starts.
    void gameMusic();
    // The references marked found, looked up when the object starts.
    void findPeers();
    std::array<PartyMember*, 5> party() const;
    // Member 1 forgets its enemy, and no member keeps a pending automatic strike.
    void stopPartyFighting();
    void cancelAutoAttacks();
    // The animator bool "enemyFound" of all five members.
    void setPartyEnemyFound(bool value);
    // GSM.mobNScore, for N from 1 to 5.
    engine::Ref<engine::Text> leaderScoreLabel(int n) const;
};

// "/SaveVXScene.dat": where the run is, the run statistics, the hunting modes and the gauntlet's clock.
template <> struct savegame::SaveBinding<SceneChange> {
    using Record = SaveScene;
    static SaveScene toRecord(const SceneChange& SC);
    static void fromRecord(SceneChange& SC, const SaveScene& r);
};
