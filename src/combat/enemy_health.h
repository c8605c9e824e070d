// The one health value every enemy and boss of a scene shares: that of the enemy being fought. It is
// the world's (one game's), written by the enemies and read by the party's automatic strikes.
#pragma once

#include "engine/world.h"

struct EnemyHealth {
    float health = 0.0f;
};

// This world's shared enemy health.
inline float& enemyHealth(engine::World& world) { return world.state<EnemyHealth>().health; }
