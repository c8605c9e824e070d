// The whole game on the road, its town panels and road displays all built: one interface hit test
// at the spot a player taps, and a frame of the fight with and without a tap. A tap's frame should
// cost little more than a frame without one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "engine/headless.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/game_scenes.h"

namespace {

// Where the scripts tap to strike: the open road between the party and the enemy.
constexpr engine::Vec2 kRoadTap{360, 700};

struct GameOnTheRoad {
    std::filesystem::path dir;
    std::optional<engine::World> world;
    std::optional<engine::HeadlessRunner> run;
    bool fighting = false;

    explicit GameOnTheRoad(const char* name) : dir(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(dir);
        world.emplace(engine::Platform::headless(dir, 3));
        scenes::registerGameScenes(*world);
        world->loadScene(scenes::kStartScene);
        run.emplace(*world);
        // Through the splash screens into town, a leader chosen, out on the road.
        run->run(18);
        bool pressed = run->press("OpenLeaderSelection");
        run->run(1);
        pressed = run->press("Mob1Selection") && pressed;
        run->run(1);
        pressed = run->press("PlayGame") && pressed;
        // No enemy dies while we measure: every kill writes its saves.
        enemyHealth(*world) = 1e9f;
        fighting = pressed && run->runUntil(
                                  [&] {
                                      for (Enemy* e : world->findObjectsOfType<Enemy>())
                                          if (e->playerFound) return true;
                                      return false;
                                  },
                                  30);
        run->run(1); // the road's panels have slid in
    }
    ~GameOnTheRoad() {
        world.reset();
        std::filesystem::remove_all(dir);
    }
    size_t interfaceObjects() const {
        size_t n = 0;
        for (engine::GameObject* o : world->objects())
            n += o->isInterface() ? 1 : 0;
        return n;
    }
};

void BM_InterfaceHitTestOnTheRoad(benchmark::State& state) {
    GameOnTheRoad g("relic-bench-hit");
    if (!g.fighting) state.SkipWithError("no enemy came to fight");
    for (auto _ : state)
        benchmark::DoNotOptimize(g.world->interfaceHit(kRoadTap));
    state.counters["interface_objects"] = static_cast<double>(g.interfaceObjects());
}
BENCHMARK(BM_InterfaceHitTestOnTheRoad)->Unit(benchmark::kMicrosecond);

void BM_GameFightFrame(benchmark::State& state) {
    GameOnTheRoad g("relic-bench-fight");
    if (!g.fighting) state.SkipWithError("no enemy came to fight");
    for (auto _ : state) {
        enemyHealth(*g.world) = 1e9f;
        g.run->frame();
    }
}
BENCHMARK(BM_GameFightFrame)->Unit(benchmark::kMicrosecond);

void BM_GameFightFrameWithATap(benchmark::State& state) {
    GameOnTheRoad g("relic-bench-fight-tap");
    if (!g.fighting) state.SkipWithError("no enemy came to fight");
    for (auto _ : state) {
        enemyHealth(*g.world) = 1e9f;
        g.run->tap(kRoadTap);
    }
}
BENCHMARK(BM_GameFightFrameWithATap)->Unit(benchmark::kMicrosecond);

} // namespace
