#include "platform/sdl/desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/desktop_app.h"
#include "scenes/game_scenes.h"

namespace platform::sdl {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A stall (a dragged window, a slow disk) never hands the game more than this in one frame, so
// timers do not fire a burst of catch-up spawns.
constexpr double kLongestFrame = 1.0 / 20.0;

} // namespace

int runDesktop(const DesktopRun& run, const ScreenshotDriver& driver, const std::function<bool()>& stop) {
    DesktopConfig config = run.config;
    if (!config.registerScenes) config.registerScenes = scenes::registerGameScenes;
    if (config.startScene.empty()) config.startScene = scenes::kStartScene;
    // Screenshots are taken on a fixed step as fast as the machine goes, so pictures repeat; they
    // play on whatever the window's focus, so a picture never waits on the desktop.
    bool shooting = run.screenshot.has_value();
    if (shooting) {
        config.vsync = false;
        config.followFocus = false;
    }

    std::string error;
    bool busy = false;
    auto app = DesktopApp::create(config, error, &busy);
    if (!app) {
        if (busy)
            std::fprintf(stderr, "relic-road: %s\n", engine::printable(error).c_str());
        else
            std::fprintf(stderr, "relic-road: no window (%s)\n", engine::printable(error).c_str());
        return 1;
    }
    // One frame, and the stop check after it.
    auto frame = [&](double dt) {
        app->frame(static_cast<float>(dt));
        if (stop && stop()) app->quit();
    };

    if (shooting) {
        if (driver) {
            int rc = driver(app->world(), app->input(), [&] { frame(kFrame); }, [&] { return app->quitting(); });
            if (rc != 0) return rc;
        } else {
            auto frames = static_cast<long>(std::lround(std::max(0.0, run.after) * 60.0));
            for (long i = 0; i < frames && !app->quitting(); ++i) frame(kFrame);
        }
        // Stopped before the moment of the picture: the game quit (and saved); no picture.
        if (app->quitting()) return 0;
        app->world().capture().capture(*run.screenshot);
        app->render();
        bool ok = !app->capture().written.empty();
        if (!ok)
            std::fprintf(stderr, "relic-road: the screenshot %s was not written (the log above says why)\n",
                         engine::printable(run.screenshot->string()).c_str());
        if (!app->quitting()) app->quit();
        // The quit sweep's writes reach the disk before the run is judged: a run whose saves failed
        // fails too.
        app->world().files().drainWrites();
        if (std::string note = engine::unsavedProgressNote(app->world().files()); !note.empty()) {
            std::fprintf(stderr, "relic-road: %s\n", engine::printable(note).c_str());
            ok = false;
        }
        return ok ? 0 : 1;
    }

    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!app->quitting()) {
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        frame(std::clamp(elapsed, 0.0, kLongestFrame));
        // Vsync paces most displays; this holds 60 frames a second where it does not (or at 144 Hz).
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
    }
    return 0;
}

} // namespace platform::sdl
