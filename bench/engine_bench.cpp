// One frame of a busy world: 500 behaviours doing a little work each, and 50 colliders in 25 pairs
// that stay in contact.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/physics.h"
#include "engine/world.h"

namespace {

// Builds one world up front and times its fixed 1/60 s steps, so each iteration carries on from
// the state the last one left.
struct Ticker : engine::Behaviour {
    float t = 0;
    void onUpdate() override { t += deltaTime(); }
};

void BM_FrameOf500BehavioursAnd50Colliders(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "relic-bench-engine";
    engine::World world(engine::Platform::headless(dir));
    for (int i = 0; i < 500; ++i) world.create("b" + std::to_string(i)).add<Ticker>();
    for (int i = 0; i < 25; ++i) {
        auto& a = world.create("a" + std::to_string(i));
        a.localPosition = {static_cast<float>(i) * 3.0f, 0};
        a.add<engine::BoxCollider>(engine::Vec2{1, 1});
        auto& b = world.create("c" + std::to_string(i));
        // Half a unit from its partner's centre, so the two overlap, while pairs sit 3 apart and
        // never meet: pair 1 is at 3 and 3.5, pair 2 at 6.
        b.localPosition = {static_cast<float>(i) * 3.0f + 0.5f, 0};
        b.add<engine::CircleCollider>(0.5f);
    }
    // One step outside the timed loop keeps first-frame work out of the figures.
    world.step(1.0f / 60.0f);
    for (auto _ : state) world.step(1.0f / 60.0f);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameOf500BehavioursAnd50Colliders)->Unit(benchmark::kMicrosecond);

} // namespace
