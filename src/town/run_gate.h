// The gate in front of the town's service buttons: once a leader has been chosen for the coming run,
// or the winter run is pending, a service's button starts that run instead of opening its panel. The
// scene that builds the scene flow sets the gate's two ways into a run; the services only ask it.
#pragma once

#include <functional>

#include "engine/world.h"

class LeaderManager;
class RunState;

struct RunGate {
    std::function<void()> playGame;
    std::function<void()> playWinterTerrorland;
};

// Starts the coming run when a leader is chosen, else the winter run when it is pending, and says
// whether it did (the button then does nothing else).
bool divertToRun(engine::World& world, const LeaderManager* LM, const RunState* SC);
