// What the scene flow holds of the run: where it is, the run statistics, the hunting modes, the
// gauntlet's clock, the open menus, and the screen fade and interface panels it moves. The party, the
// road and the town's services read and write it here; the scene flow that directs the way between
// the town and the road (SceneChange, scene_change.h) builds on it. It is the world's single
// instance (world.the<RunState>()), and it keeps the scene record "/SaveVXScene.dat".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "economy/tally.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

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
class SeasonalManager;
class DreadBar;
class DifficultyMode;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;
class NextScene;

class RunState : public engine::Behaviour {
  public:
    // The screen fade and the town and road interface panels: anim[transition], anim[bossAlert] ...
    enum Anim : size_t {
        transition,
        shop,
        upgrade,
        relicShop,
        playButton2,
        backtoTownButton,
        equipButton,
        RTTMenu,
        leaderSelection,
        KCMbg,
        SMbg,
        shops,
        wizard,
        bossAlert,
        waveSkipTransition,
        endOfTheRoad,
        autoAttack,
        BOMAnim,
        BOMPlayAnim,
        winterTerrorlandPlayAnim,
        kAnimCount
    };

    // Found when the scene flow starts.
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
    engine::Ref<SeasonalManager> seasonalManager;
    // Wired in the scene.
    engine::Ref<DreadBar> DB;
    engine::Ref<DifficultyMode> HM;

    // waveScore (stages completed) and BOMScore (gauntlet bosses defeated) are the world's tally.
    Tally& tally() const { return tallyOf(world()); }
    int32_t waveCounter = 0;
    // mobScore[N-1] is mob<N>Score: runs started under member N as leader.
    std::array<int32_t, 5> mobScore{};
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

    bool WTLPlay = false;
    bool WTLPlayWindowOpen = false;
    bool huntingModeUnlocked = false;
    // huntingModeActive[N-1] is huntingMode<N>Active; at most one is set.
    std::array<bool, 5> huntingModeActive{};

    std::array<engine::Ref<engine::Animator>, kAnimCount> anim{};

    static constexpr const char* kTownScene = "InTown";

    // The road scene a run from town starts in.
    std::string nextLevel = "OutoftheGates";
    // The gameplay scene the run is in; "InTown" in town.
    std::string sceneName;

    // The first hunting mode set, 1 to 5, or 0 when none is.
    int activeHuntingMode() const;

    // Counts the stage once per stage exit (waveCounter is the guard) on the statistics panel.
    void AddWaveScore();
    // Records the active scene's name and writes the scene record; in town, a run interrupted on the
    // road and not yet resumed keeps its stage.
    void SaveSceneData();
    // The way home a full dread bar forces on the road: the scene flow's (SceneChange).
    virtual void DreadReturntoTown() {}
    // The end a full dread bar puts to the boss gauntlet: its reward panel opens with what the bosses
    // defeated pay. The scene flow's, with the gauntlet's other steps (SceneChange).
    virtual void DreadOpenBOMRewards() {}
    // Developer buttons: neither refreshes a label or saves.
    void DebugWaveScore();
    void DebugBOMScore();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

    // Registers the run state with the world; a scene flow that has its own onCreated calls this one.
    void onCreated() override;
};

// "/SaveVXScene.dat": where the run is, the run statistics, the hunting modes and the gauntlet's clock.
template <> struct savegame::SaveBinding<RunState> {
    using Record = SaveScene;
    static SaveScene toRecord(const RunState& SC);
    static void fromRecord(RunState& SC, const SaveScene& r);
};
