// The one table of the save manager's sweeps: the eighteen owners that keep a save file, each with its
// load and save step and its place in both sweeps, in the order the game runs them. The four road
// prisoners keep files too but stay outside both sweeps: each reads its own when it starts.
//
// A saved owner declares its binding beside itself (save_binding.h); its row here names its class
// and steps.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace savegame {

struct SweepStep {
    // The save manager's name for the owner, the owner's class, its record class and its two steps.
    std::string_view ref, owner, record, loadStep, saveStep;
    // Its place in the load sweep and in the save sweep, from 1.
    int loadOrder = 0, saveOrder = 0;
    // The steps on the world's live owner: false when no owner is live.
    bool (*load)(engine::World&) = nullptr;
    bool (*save)(engine::World&) = nullptr;
};

// Every row, in the order of the load sweep.
std::span<const SweepStep> sweepTable();
// The rows in the order each sweep takes them.
std::vector<const SweepStep*> loadSweep();
std::vector<const SweepStep*> saveSweep();

} // namespace savegame
