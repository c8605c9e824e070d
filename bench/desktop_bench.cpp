// The desktop front end's speed: a road fight with its HUD drawn at the full 720x1280 canvas with
// the software renderer (the slowest path a player can get), and the memory of a minute's play.
#ifdef RELIC_HAVE_SDL

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "bench_dir.h"
#include "app/script.h"
#include "combat/damage_manager.h"
#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "platform/sdl/demo_scenes.h"
#include "platform/sdl/desktop_app.h"
#include "scenes/game_scenes.h"

namespace {

// The desktop app at the full 720x1280 canvas with the software renderer, muted and unpaced, its
// saves in `dir`, opened on `startScene`; null when no window could be made.
std::unique_ptr<platform::sdl::DesktopApp> openApp(const std::filesystem::path& dir,
                                                   std::function<void(engine::World&)> registerScenes,
                                                   const std::string& startScene) {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::sdl::DesktopConfig c;
    c.width = 720;
    c.height = 1280;
    c.mute = true;
    c.vsync = false;
    c.followFocus = false; // the display's focus never pauses a bench
    c.dataDir = dir;
    c.registerScenes = std::move(registerScenes);
    c.startScene = startScene;
    std::string error;
    return platform::sdl::DesktopApp::create(c, error);
}

// The demo road, half a second in.
std::unique_ptr<platform::sdl::DesktopApp> openRoad(const std::filesystem::path& dir) {
    auto app = openApp(dir, platform::sdl::demo::registerDemoScenes, platform::sdl::demo::kRoad);
    if (app)
        for (int i = 0; i < 30; ++i) app->frame(1.0f / 60.0f);
    return app;
}

// The process's peak resident memory, as the bench's "peak_MB".
void reportPeakMemory(benchmark::State& state) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}

std::filesystem::path benchDir() {
    // On the real disk when the run says where (a player's saves are).
    return benchfiles::root() / ("relic-desktop-bench-" + std::to_string(getpid()));
}

// Each iteration opens a fresh app with `open` and plays a minute of it (3600 frames), tapping the
// fight every sixth frame when `taps`; then reports the process's peak resident memory.
void playMinutes(benchmark::State& state,
                 std::unique_ptr<platform::sdl::DesktopApp> (*open)(const std::filesystem::path&), bool taps) {
    for (auto _ : state) {
        auto app = open(benchDir());
        if (!app) {
            state.SkipWithError("no window");
            return;
        }
        for (int i = 0; i < 3600; ++i) {
            if (taps && i % 6 == 0) app->input().tap({360, 760});
            app->frame(1.0f / 60.0f);
        }
        app.reset();
    }
    reportPeakMemory(state);
    std::filesystem::remove_all(benchDir());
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
    for (auto _ : state) app->renderer().draw(app->world(), frame, app->outputBox(), {});
    app.reset();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopRoadDraw)->Unit(benchmark::kMillisecond);

// A minute of play (3600 frames); reports the process's peak resident memory.
void BM_DesktopMinuteSession(benchmark::State& state) {
    playMinutes(state, openRoad, false);
}
BENCHMARK(BM_DesktopMinuteSession)->Unit(benchmark::kSecond)->Iterations(1);

// ---- the game's own fight, with what makes hits land -------------------------------------------------
// The real town and first stage at 720x1280, member 1 leading, an enemy that outlasts the bench, a tap
// every sixth frame (ten a second: damage numbers popping, rising and pushing each other up, a spark
// on every blow, a gold number with a flash and the screen's shake on a quarter of them, a ripple
// under the finger, all five fighters swinging).
std::unique_ptr<platform::sdl::DesktopApp> openGameFight(const std::filesystem::path& dir) {
    auto app = openApp(dir, scenes::registerGameScenes, "InTown");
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
    playMinutes(state, openGameFight, true);
}
BENCHMARK(BM_DesktopGameFightMinute)->Unit(benchmark::kSecond)->Iterations(1);

// ---- a whole session -------------------------------------------------------------------------------
// Twenty minutes of the headless fight bench's script (runs from the town, four minutes each on the
// road, striking five times a second), played through the desktop app with the software renderer
// and unpaced: the splash screens, the town, the panels, every stage entered and the ways home.
// Reports the longest frame (events, step, sound, drawing, presenting) and when it came, the
// number of frames over 8 ms, and the process's peak memory.
void BM_DesktopRoadSession(benchmark::State& state) {
    app::ScriptParse script = app::loadScript(std::filesystem::path(RELIC_BENCH_SCRIPTS) / "road_fight.txt");
    if (!script.error.empty()) {
        state.SkipWithError(script.error.c_str());
        return;
    }
    double longest = 0, longestAt = 0;
    size_t frames = 0, over = 0;
    for (auto _ : state) {
        auto app = openApp(benchDir(), scenes::registerGameScenes, scenes::kStartScene);
        if (!app) {
            state.SkipWithError("no window");
            return;
        }
        auto frame = [&] {
            auto t0 = std::chrono::steady_clock::now();
            app->frame(1.0f / 60.0f);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > longest) {
                longest = ms;
                longestAt = app->world().time();
            }
            ++frames;
            if (ms > 8.0) ++over;
        };
        app::ScriptOutcome out = app::playScript(app->world(), app->input(), frame, script.script, 1200.0,
                                                 [&] { return app->world().time() >= 1200.0; });
        if (!out.error.empty()) state.SkipWithError(out.error.c_str());
        app.reset();
    }
    state.counters["longest_ms"] = longest;
    state.counters["longest_at_s"] = longestAt; // the world's time when it came
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["over_8ms"] = static_cast<double>(over);
    reportPeakMemory(state);
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_DesktopRoadSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

#endif
