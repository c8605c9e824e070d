// What the party's weapons add to the road's rewards: each member's gold and essence bonus in
// percent, as the weapon it wears gives them. The members write them when they equip a weapon; the
// kill, chest, essence and skip rewards add them up. They are the world's (one game's).
#pragma once

#include <array>
#include <numeric>

#include "engine/world.h"

struct PartyBonuses {
    // gold[N-1] and essence[N-1] are member N's.
    std::array<float, 5> gold{}, essence{};
    float goldPercent() const { return std::accumulate(gold.begin(), gold.end(), 0.0f); }
    float essencePercent() const { return std::accumulate(essence.begin(), essence.end(), 0.0f); }
};

inline PartyBonuses& partyBonusesOf(engine::World& world) { return world.state<PartyBonuses>(); }
