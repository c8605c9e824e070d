#include "app/headless_run.h"

#include <cstdio>

#include "engine/headless.h"
#include "scenes/game_scenes.h"

namespace app {

int runHeadless(const Options& options) {
    auto platform = engine::Platform::headless(dataDirOf(options), options.seed.value_or(1));
    platform.log->echo = true;
    engine::World world(std::move(platform));
    scenes::registerGameScenes(world);
    world.loadScene(scenes::kStartScene);
    engine::HeadlessRunner runner(world);
    double end = options.seconds;
    while (world.time() < end - 1e-9) {
        runner.frame();
        if (options.untilScene && world.activeSceneName() == *options.untilScene) break;
    }
    // The end of a headless run is the application quitting: the save sweep runs.
    world.notifyQuit();
    std::printf("Ran %.2f simulated seconds headless; the active scene is \"%s\".\n", world.time(),
                world.activeSceneName().c_str());
    return 0;
}

} // namespace app
