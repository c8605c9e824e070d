// The moments the interface makes of a reward, as the road tells it: a boss chest that opened this
// frame, where it stands and what it paid. The game's rules only leave the cue; the interface's
// reward moments take it at the frame's end and show it (scenes/reward_moments.h).
#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/world.h"

struct RewardCues {
    struct Chest {
        engine::Vec2 at; // in the world
        double gold = 0;
    };
    std::optional<Chest> chest;
};

inline RewardCues& rewardCuesOf(engine::World& world) { return world.state<RewardCues>(); }
