/*
 * Fills the desktop front end's request from the parsed flags, choosing a clock-based seed when
 * none was given.
 */
#include "app/desktop_run.h"

#ifdef RELIC_HAVE_SDL

#include <chrono>

#include "scenes/game_scenes.h"

namespace app {

namespace {
// Without --seed every desktop session plays a new game.
uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
} // namespace

platform::sdl::DesktopRun desktopRunOf(const Options& options) {
    platform::sdl::DesktopRun run;
    run.config.width = options.windowWidth;
    run.config.height = options.windowHeight;
    run.config.fullscreen = options.fullscreen;
    run.config.mute = options.mute;
    run.config.dataDir = dataDirOf(options);
    run.config.seed = options.seed.value_or(clockSeed());
    // The developer flag is captured by value because the callback may be called after the options
    // reference has gone.
    run.config.registerScenes = [developer = options.developer](engine::World& w) {
        scenes::registerGameScenesWith(w, {.developer = developer});
    };
    run.screenshot = options.screenshot;
    run.after = options.after;
    return run;
}

} // namespace app

#endif
