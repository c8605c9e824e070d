// The kill path as a player meets it (a tap that kills, with its two save files), against the two
// atomic file writes alone; and one frame of the road in a fight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "bench_dir.h"
#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "combat/pools.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "persistence/save_store.h"
#include "scenes/prefabs/road_prefabs.h"

namespace {

struct RoadBench {
    std::filesystem::path dir;
    std::optional<engine::World> world;
    prefabs::Road road;
    Enemy* enemy = nullptr;

    explicit RoadBench(const char* name) : dir(benchfiles::root() / (name + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        world.emplace(engine::Platform::headless(dir, 3));
        world->registerScene("Road", [this](engine::World& w) {
            prefabs::ManagerTuning tuning;
            tuning.stageNum = 1;
            auto managers = prefabs::buildManagers(w, tuning);
            auto party = prefabs::buildParty(w);
            prefabs::wire(managers, party);
            road = prefabs::buildRoad(w);
        });
        world->loadScene("Road");
        world->step(1.0f / 60.0f);
        // One enemy in front of the party, before the spawner's first attempt.
        engine::GameObject* e = road.enemyPools[0]->GetPooledObject();
        e->setPosition({-0.2f, -2.0f});
        e->setActive(true);
        world->step(1.0f / 60.0f);
        world->step(1.0f / 60.0f);
        enemy = e->get<Enemy>();
    }
    ~RoadBench() {
        world.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_TapThatKills(benchmark::State& state) {
    RoadBench b("relic-bench-kill-");
    auto& input = static_cast<engine::QueuedInput&>(b.world->input());
    for (auto _ : state) {
        enemyHealth(*b.world) = 1.0f;
        input.tap({360, 700});
        b.world->step(1.0f / 60.0f);
        // Ready for the next blow: alive again, its drop back in the pool.
        b.enemy->isDead = false;
        b.enemy->stopAllRoutines();
        for (auto& drop : b.road.essencePool->pooledObjects) drop->setActive(false);
    }
}
BENCHMARK(BM_TapThatKills)->Unit(benchmark::kMicrosecond);

// The same tap on the same enemy, which survives it: the frame a kill is measured against.
void BM_TapThatStrikes(benchmark::State& state) {
    RoadBench b("relic-bench-strike-");
    auto& input = static_cast<engine::QueuedInput&>(b.world->input());
    for (auto _ : state) {
        enemyHealth(*b.world) = 1e9f;
        input.tap({360, 700});
        b.world->step(1.0f / 60.0f);
    }
    if (b.enemy->isDead) state.SkipWithError("the enemy died");
}
BENCHMARK(BM_TapThatStrikes)->Unit(benchmark::kMicrosecond);

void BM_TwoAtomicSaveWrites(benchmark::State& state) {
    auto dir = benchfiles::root() / ("relic-bench-writes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::Platform platform = engine::Platform::headless(dir, 3);
    engine::Files& files = *platform.files;
    const auto currency = persistence::encodeRecord(SaveData{});
    const auto kills = persistence::encodeRecord(SaveKillCount{});
    for (auto _ : state) {
        files.writeAtomic(dir / "SaveVX.dat", currency, false);
        files.writeAtomic(dir / "SaveVXKillCount.dat", kills, false);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TwoAtomicSaveWrites)->Unit(benchmark::kMicrosecond);

void BM_RoadFrameInAFight(benchmark::State& state) {
    RoadBench b("relic-bench-frame-");
    enemyHealth(*b.world) = 1e9f;
    for (auto _ : state) b.world->step(1.0f / 60.0f);
    if (!b.enemy->playerFound) state.SkipWithError("the enemy is not in the fight");
}
BENCHMARK(BM_RoadFrameInAFight)->Unit(benchmark::kMicrosecond);

} // namespace
