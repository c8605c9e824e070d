// A stage's exit: every gameplay scene holds exactly one. When its scene starts it records the scene
// as the run's current one and makes sure the stage number is at least 1; the party walking into it
// counts the stage and loads the next one; after every enemy death it rolls the wave skip.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace shared {
class Fields;
}

class KillCountManager;
class CurrencyManager;
class StageManager;
class LeaderManager;
class RunState;
class RescueManager;
class SpawnEnemies;
class DreadBar;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;

class NextScene : public engine::Behaviour {
  public:
    engine::Ref<KillCountManager> KCM;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<StageManager> SM;
    engine::Ref<LeaderManager> LM;
    engine::Ref<RunState> SC;
    engine::Ref<RescueManager> RM;
    engine::Ref<SpawnEnemies> SE;
    engine::Ref<DreadBar> DB;
    engine::Ref<engine::Animator> transition;
    engine::Ref<engine::Animator> waveSkipTransition;
    engine::Ref<Mob> mob;
    engine::Ref<Mob2> mob2;
    engine::Ref<Mob3New> mob3New;
    engine::Ref<Mob4> mob4;
    engine::Ref<Mob5> mob5;
    // The scene that follows this stage.
    std::string nextLevel;
    // This exit's own scene, taken when it starts.
    std::string sceneName;

    // Rolled after every enemy death, once the kill is counted and saved.
    void WaveSkipCalc();
    // Button handler: loads the town and nothing else.
    void ReturntoTown();

    void onStart() override;
    void onContactBegin(engine::GameObject& other) override;

    // True once this exit has started to load the next stage.
    bool leaving() const { return leaving_; }

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    engine::Routine LoadScene();
    engine::Routine LoadSkipScene();
    // Draws r from 0 to 100; true when r is within member 2's skip chance.
    bool roll();
    void skip();
    // Step 2 of both routines, up to the load.
    void leaveStage(bool wholeParty);
    bool leaving_ = false;
};
