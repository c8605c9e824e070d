// The shared renderer's speed on the real game, native, for the side-by-side with the web build:
// a fight on the first stage (the README's fight script, then a tap every 0.4 s), one frame being
// the world's step plus drawing into the frame, at the desktop's 720x1280 and a phone's whole screen, 1170x2532 (390x844 at three pixels a point),
// painted whole or only where it changed.
#ifdef RELIC_HAVE_CANVAS

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/script.h"
#include "engine/headless.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"
#include "scenes/game_scenes.h"

namespace {

void BM_CanvasGameFight(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto dir = std::filesystem::temp_directory_path() / ("relic-canvas-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        auto platform = engine::Platform::headless(dir, 3);
        engine::World world(std::move(platform));
        scenes::registerGameScenes(world);
        world.loadScene(scenes::kStartScene);
        engine::HeadlessRunner runner(world);
        app::ScriptParse script = app::parseScript("18 press OpenLeaderSelection\n19 press Mob1Selection\n20 press PlayGame\n"
                                                   "26 tap 360 700 every 0.4 until 31\n");
        app::playScript(world, runner, script.script, 31, {});
        platform::canvas::Renderer renderer(world.log());
        renderer.paintOnlyWhatChanged(state.range(2) != 0);
        platform::canvas::Surface frame(w, h);
        auto box = platform::canvas::Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
        int n = 0;
        for (auto _ : state) {
            if (++n % 24 == 0) runner.tap({360, 700});
            else runner.frame();
            renderer.draw(world, frame, box, {});
        }
    }
    std::filesystem::remove_all(dir);
}
// The third figure: 1 paints only what changed since the last frame, as the front ends do.
BENCHMARK(BM_CanvasGameFight)
    ->Args({720, 1280, 0})
    ->Args({1170, 2532, 0})
    ->Args({720, 1280, 1})
    ->Args({1170, 2532, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

#endif
