/*
 * A chosen leader wins over a pending winter run; the answer is true even when the matching start
 * function is unset.
 */
#include "town/run_gate.h"

#include "economy/leader_manager.h"
#include "economy/run_state.h"

bool divertToRun(engine::World& world, const LeaderManager* LM, const RunState* SC) {
    const RunGate& gate = world.state<RunGate>();
    if (LM && LM->anyLeader()) {
        if (gate.playGame) gate.playGame();
        return true;
    }
    if (SC && SC->WTLPlay) {
        if (gate.playWinterTerrorland) gate.playWinterTerrorland();
        return true;
    }
    return false;
}
