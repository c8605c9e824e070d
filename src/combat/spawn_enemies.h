// The road's spawner: one regular enemy at a time from its pools, and after every twentieth a boss
// with the alert and the horn. In the boss gauntlet only bosses come, one after another.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/pools.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class RunState;
class MixLevels;
class Mob;
class NextScene;

class SpawnEnemies : public engine::Behaviour {
  public:
    // Regular enemies sent before a boss comes.
    static constexpr int32_t kEnemiesPerBoss = 20;
    // Seconds from the spawner's start to its first attempts.
    static constexpr float kFirstSpawnDelay = 3.0f;

    engine::Ref<engine::GameObject> spawnLocation;
    engine::Ref<engine::GameObject> bossSpawnLocation;
    float spawnTime = 2.0f;
    // One pool per kind of regular enemy (in the gauntlet: per kind of boss).
    std::vector<engine::Ref<ObjectPool>> objectPools;
    int32_t enemySelector = 0;
    int32_t bossTriggerAmount = 0;
    bool enemySpawned = false;
    bool bossTriggered = false;
    // Gauntlet only: 1 while a gauntlet boss is out.
    int32_t bossSpawnCounter = 0;
    engine::Ref<RunState> SC;
    engine::Ref<MixLevels> sfx;
    engine::Ref<Mob> mob;
    // The stage's exit, which introduces itself when it starts.
    engine::Ref<NextScene> nextScene;

    void EnemySpawn();
    void BossSpawn();

    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
    // The gauntlet's bridge, where bosses come one after another.
    bool inGauntlet() const;

  private:
    ObjectPool* selectedPool() const;
    void drawNextSelector();
};
