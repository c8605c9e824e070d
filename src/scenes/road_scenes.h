// Every gameplay scene: the stages of the road in order, the boss gauntlet and the winter scene.
// Each holds its scenery, a spawner with its pools and drops (the road prefab), and exactly one stage
// exit; some hold a prisoner, and the last stage the end of the road.
#pragma once

#include <string>
#include <vector>

#include "engine/world.h"

namespace scenes {

// One gameplay scene's values, in one place.
struct StageSpec {
    std::string name;
    // The place as the player reads it, on the stage's banner.
    std::string title;
    // The scenery's theme (its art, light, clouds, weather and foreground).
    std::string theme;
    // The scene the exit leads to.
    std::string next;
    // How far down the road the exit lies, in world units (the party walks 1.5 a second).
    float exitDistance = 30.0f;
    // The prisoner waiting on this stage (1 to 4), or 0, and how far away.
    int prisoner = 0;
    float prisonerDistance = 0.0f;
    // The end of the road stands here, this far away (0: not on this stage).
    float endOfTheRoad = 0.0f;
    // The enemies' base health and walking speed, and the boss's base health.
    float enemyHealth = 10.0f;
    float enemySpeed = 1.5f;
    float bossHealth = 120.0f;
    // Which look the enemies and the boss have: "enemy:N" and "boss:N", N from 1 to 6.
    int look = 1;
    // Seconds between the spawner's attempts.
    float spawnSeconds = 0.25f;
};

// The road from the town's gate to the throne room, in order.
const std::vector<StageSpec>& theRoad();
const StageSpec& bridgeOfMalevolence();
const StageSpec& winterTerrorland();

void buildStage(engine::World& w, const StageSpec& stage);

} // namespace scenes
