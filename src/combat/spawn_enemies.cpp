/*
 * Runs the road's spawning from two repeating timers, one trying to send a regular enemy and one
 * trying to send a boss. They work through shared state: EnemySpawn counts what it sends and
 * raises bossTriggered at twenty, and BossSpawn acts on that flag and resets the count. Besides
 * onStart, nothing here clears enemySpawned or bossTriggered, so the next spawn waits until they
 * are cleared from outside. On the gauntlet's bridge the regular timer is not started, and the
 * selected pools supply bosses.
 */
#include "combat/spawn_enemies.h"

#include "combat/mob.h"
#include "economy/run_state.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
constexpr std::string_view kGauntletScene = "BridgeofMalevolence";
}

bool SpawnEnemies::inGauntlet() const { return world().activeSceneName() == kGauntletScene; }

ObjectPool* SpawnEnemies::selectedPool() const {
    // The range test also covers an empty pool list, where even selector 0 has no pool.
    if (enemySelector < 0 || static_cast<size_t>(enemySelector) >= objectPools.size()) return nullptr;
    return objectPools[static_cast<size_t>(enemySelector)].get();
}

void SpawnEnemies::drawNextSelector() {
    // Reached only after a selected pool gave an object, so the list is not empty and the upper
    // bound is at least 0.
    enemySelector = random().rangeInt(0, static_cast<int32_t>(objectPools.size()) - 1);
}

void SpawnEnemies::onStart() {
    engine::World& w = world();
    SC = w.the<RunState>();
    sfx = w.findObjectOfType<MixLevels>();
    mob = w.findObjectOfType<Mob>();
    shared::expectWired(*this, "SpawnEnemies", {{"SC", bool(SC)}, {"sfx", bool(sfx)}, {"mob", bool(mob)}});
    bossTriggerAmount = 0;
    bossSpawnCounter = 0;
    bossTriggered = false;
    enemySpawned = false;
    if (!inGauntlet()) invokeRepeating("EnemySpawn", kFirstSpawnDelay, spawnTime, [this] { EnemySpawn(); });
    invokeRepeating("BossSpawn", kFirstSpawnDelay, spawnTime, [this] { BossSpawn(); });
}

void SpawnEnemies::EnemySpawn() {
    if (mob && mob->endOfTheRoadCheck) return;
    if (enemySpawned) return;
    // The twentieth spawn brings the count to 20; the first call after enemySpawned is cleared
    // sends nothing and only calls the boss.
    if (bossTriggerAmount >= kEnemiesPerBoss) {
        bossTriggered = true;
        return;
    }
    if (bossTriggered || inGauntlet()) return;
    ObjectPool* pool = selectedPool();
    engine::GameObject* enemy = pool ? pool->GetPooledObject() : nullptr;
    // Leaving before any state changes means the next tick tries the same kind again.
    if (!enemy) return;
    // The kind of the next enemy is drawn now; this one is the kind drawn last time.
    drawNextSelector();
    if (spawnLocation) enemy->setPosition(spawnLocation->position());
    enemy->setActive(true);
    enemySpawned = true;
    bossTriggerAmount += 1;
}

void SpawnEnemies::BossSpawn() {
    if (inGauntlet()) {
        if (bossTriggered || bossSpawnCounter > 0) return;
        ObjectPool* pool = selectedPool();
        engine::GameObject* boss = pool ? pool->GetPooledObject() : nullptr;
        if (!boss) return;
        drawNextSelector();
        if (bossSpawnLocation) boss->setPosition(bossSpawnLocation->position());
        boss->setActive(true);
        bossTriggered = true;
        bossSpawnCounter = 1;
        log().info("boss spawned");
        return;
    }
    if (!bossTriggered) return;
    BossPooler* bosses = world().the<BossPooler>();
    engine::GameObject* boss = bosses ? bosses->GetPooledObject() : nullptr;
    if (!boss) return;
    if (bossSpawnLocation) boss->setPosition(bossSpawnLocation->position());
    boss->setActive(true);
    bossTriggered = true;
    if (SC) shared::trigger(SC->anim[RunState::bossAlert], "Play");
    if (sfx) sfx->BossHornSound();
    // Without this reset EnemySpawn would find 20 again and raise bossTriggered as soon as the
    // boss's flag was cleared.
    bossTriggerAmount = 0;
}

void SpawnEnemies::describe(shared::Fields& f) const {
    f.add("spawnTime", spawnTime);
    f.add("enemySelector", enemySelector);
    f.add("bossTriggerAmount", bossTriggerAmount);
    f.add("enemySpawned", enemySpawned);
    f.add("bossTriggered", bossTriggered);
    f.add("bossSpawnCounter", bossSpawnCounter);
}
