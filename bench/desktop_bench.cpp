// The desktop front end's speed: a road fight with its HUD drawn at the full 720x1280 canvas with
// the software renderer (the slowest path a player can get), and the memory of a minute's play.
#ifdef RELIC_HAVE_SDL

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/damage_manager.h"
#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "platform/sdl/demo_scenes.h"
#include "platform/sdl/desktop_app.h"
#include "scenes/game_scenes.h"

namespace {

std::unique_ptr<platform::sdl::DesktopApp> openRoad(const std::filesystem::path& dir) {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::sdl::DesktopConfig c;
    c.width = 720;
    c.height = 1280;
    c.mute = true;
    c.vsync = false;
    c.dataDir = dir;
    c.registerScenes = platform::sdl::demo::registerDemoScenes;
    c.startScene = platform::sdl::demo::kRoad;
    std::string error;
    auto app = platform::sdl::DesktopApp::create(c, error);
    if (app)
        for (int i = 0; i < 30; ++i) app->frame(1.0f / 60.0f);
    return app;
}

std::filesystem::path benchDir() {
    return std::filesystem::temp_directory_path() / ("relic-desktop-bench-" + std::to_string(getpid()));
}

// One whole frame: events, the world's step, sound, drawing and presenting.
void BM_DesktopRoadFrame(benchmark::State& state) {
    auto app = openRoad(benchDir());
    if (!app) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) app->frame(1.0f / 60.0f);
    app.reset();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopRoadFrame)->Unit(benchmark::kMillisecond);

// Drawing alone, without the world's step or presenting.
void BM_DesktopRoadDraw(benchmark::State& state) {
    auto app = openRoad(benchDir());
    if (!app) {
        state.SkipWithError("no window");
        return;
    }
    platform::canvas::Surface frame(app->frameSurface().width(), app->frameSurface().height());
    for (auto _ : state) app->renderer().draw(app->world(), frame, app->outputBox());
    app.reset();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopRoadDraw)->Unit(benchmark::kMillisecond);

// A minute of play (3600 frames); reports the process's peak resident memory.
void BM_DesktopMinuteSession(benchmark::State& state) {
    for (auto _ : state) {
        auto app = openRoad(benchDir());
        if (!app) {
            state.SkipWithError("no window");
            return;
        }
        for (int i = 0; i < 3600; ++i) app->frame(1.0f / 60.0f);
        app.reset();
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopMinuteSession)->Unit(benchmark::kSecond)->Iterations(1);

// ---- the game's own fight, with what makes hits land -------------------------------------------------
// The real town and first stage at 720x1280, member 1 leading, an enemy that outlasts the bench, a tap
// every sixth frame (ten a second: damage numbers popping, rising and pushing each other up, a spark
// on every blow, a gold number with a flash and the screen's shake on a quarter of them, a ripple
// under the finger, all five fighters swinging).
std::unique_ptr<platform::sdl::DesktopApp> openGameFight(const std::filesystem::path& dir) {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::sdl::DesktopConfig c;
    c.width = 720;
    c.height = 1280;
    c.mute = true;
    c.vsync = false;
    c.dataDir = dir;
    c.registerScenes = scenes::registerGameScenes;
    c.startScene = "InTown";
    std::string error;
    auto app = platform::sdl::DesktopApp::create(c, error);
    if (!app) return app;
    engine::World& w = app->world();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app->frame(1.0f / 60.0f);
    };
    frames(60);
    for (const char* press : {"OpenLeaderSelection", "Mob1Selection", "PlayGame"}) {
        w.press(press);
        frames(30);
    }
    for (int i = 0; i < 60 * 30; ++i) {
        frames(1);
        bool fighting = false;
        for (Enemy* e : w.findObjectsOfType<Enemy>()) fighting = fighting || (e->playerFound && !e->isDead);
        if (fighting) break;
    }
    enemyHealth(w) = 1.0e9f;
    if (auto* dm = w.findObjectOfType<DamageManager>()) dm->critChance = 25;
    return app;
}

// One whole frame of the fight: events, the step, sound, drawing and presenting.
void BM_DesktopGameFightFrame(benchmark::State& state) {
    auto app = openGameFight(benchDir());
    if (!app) {
        state.SkipWithError("no window");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 6 == 0) app->input().tap({360, 760});
        app->frame(1.0f / 60.0f);
    }
    app.reset();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopGameFightFrame)->Unit(benchmark::kMillisecond);

// A minute of that fight (3600 frames, 600 taps); reports the process's peak resident memory.
void BM_DesktopGameFightMinute(benchmark::State& state) {
    for (auto _ : state) {
        auto app = openGameFight(benchDir());
        if (!app) {
            state.SkipWithError("no window");
            return;
        }
        for (int i = 0; i < 3600; ++i) {
            if (i % 6 == 0) app->input().tap({360, 760});
            app->frame(1.0f / 60.0f);
        }
        app.reset();
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopGameFightMinute)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

#endif
