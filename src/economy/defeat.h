// A defeat on the road, in one call: what it pays, what it counts and what it writes, in the game's
// order (a regular enemy's gold, then the kill; the winter run's count; then the balances and the
// kill count on disk). The enemy itself keeps what it shows and drops.
#pragma once

#include <cstdint>

#include "engine/world.h"

namespace rewards {

struct Defeat {
    enum class Kind {
        Enemy,        // a regular enemy: pays gold, counts its kill value
        Boss,         // a boss on the road: counts for the statistics and achievement 2
        GauntletBoss, // a boss on the bridge: counts one kill and one gauntlet boss
    };
    Kind kind = Kind::Enemy;
    int32_t kill = 1;         // the enemy's kill value
    bool winterRun = false;   // every defeat in the winter run counts for its first objective
};

void onDefeat(engine::World& world, const Defeat& d);

} // namespace rewards
