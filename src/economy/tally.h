// The game's lifetime counters: enemies defeated, taps on the road, bosses beaten on the road and on
// the bridge, stages completed. One per world (`world.state<Tally>()`); the defeat, the tap and the
// stage exit count into it, the achievements and the statistics panel read it. Their files stay
// the owners' (the kill count's, the achievements', the scene's).
#pragma once

#include <cstdint>

#include "engine/world.h"

struct Tally {
    int32_t killCountScore = 0; // enemies defeated, a double kill counting two
    int32_t tapScore = 0;       // taps on the road
    int32_t bossKillCount = 0;  // bosses defeated on the road
    int32_t waveScore = 0;      // stages completed
    int32_t BOMScore = 0;       // bosses defeated in the gauntlet
};

inline Tally& tallyOf(engine::World& world) { return world.state<Tally>(); }
