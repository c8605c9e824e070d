// The director of the way between the town and the road: starting a run from town after the leader
// selection, returning to town (by choice or when the dread bar fills), starting the road over at its
// end, the winter scene and the boss gauntlet's entry. What it holds of the run, and the scene record
// that keeps the run across restarts, are its run state (run_state.h).
#pragma once

#include <array>
#include <cstdint>

#include "economy/run_state.h"
#include "engine/routine.h"

class PartyMember;

class SceneChange : public RunState {
  public:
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
    // The boss gauntlet's handlers.
    void BOMPlayOpen();
    void BOMPlayClose();
    void BOMOpen();
    void BOMClose();

    // Called by other parts of the game.
    void DreadReturntoTown() override;
    void DreadOpenBOMRewards() override;
    // Brings the scene record in and shows it: the hunting-mode panel and the statistics.
    void LoadSceneData();

    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;

    // True from the start of a scene change until its scene is loaded.
    bool transitionRunning() const;
    // The gauntlet waits for the blacksmith: before his weapons can be bought, its pay has nothing
    // to buy.
    bool gauntletFreed() const;

  private:
    void startTransition(engine::Routine r);
    bool transitioning_ = false;
    engine::Routine LoadScene();
    engine::Routine BacktoTown();
    engine::Routine DreadBacktoTown();
    engine::Routine PlayAgain();
    engine::Routine LoadWinterTerrorland();
    // The gauntlet's way in and out (scene_change_gauntlet.cpp).
    engine::Routine LoadBridgeofMalevolence();
    engine::Routine BOMBacktoTown();
    // The second step of both ways back to town; `byMenu` is the return through the menu.
    void backInTown(bool byMenu);
    // A run over, on either way home: the kill count and the dread bar cleared, the stage reached kept
    // as the best when it is one, and the stage count back to 0.
    void clearRunCounters();
    // A return is written as it happens, not left to the next sweep: the relics it paid, the counters
    // it cleared (kills, stages, the leader) and, last, the scene record that says the run is over.
    void keepReturn();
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
};

// The scene flow keeps its run state's file.
template <> struct savegame::SaveBinding<SceneChange> : savegame::SaveBinding<RunState> {};
