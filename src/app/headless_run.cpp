#include "app/headless_run.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/script.h"
#include "app/state_dump.h"
#include "engine/headless.h"
#include "scenes/game_scenes.h"

namespace app {

int runHeadless(const Options& options) {
    Script script;
    if (options.script) {
        ScriptParse parsed = loadScript(*options.script);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "relic-road: script %s: %s\n", options.script->string().c_str(),
                         parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.script);
    }

    auto platform = engine::Platform::headless(dataDirOf(options), options.seed.value_or(1));
    platform.log->echo = true;
    engine::World world(std::move(platform));
    scenes::registerGameScenes(world);
    world.loadScene(scenes::kStartScene);
    engine::HeadlessRunner runner(world);
    auto reached = [&] { return options.untilScene && world.activeSceneName() == *options.untilScene; };

    ScriptOutcome outcome;
    if (options.script) {
        outcome = playScript(world, runner, script, std::max(options.seconds, script.lastTime()), reached);
    } else {
        while (world.time() < options.seconds - 1e-9) {
            runner.frame();
            if (reached()) break;
        }
    }
    // The end of a headless run is the application quitting: the save sweep runs.
    world.notifyQuit();

    int code = 0;
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "relic-road: script %s: %s\n", options.script->string().c_str(), outcome.error.c_str());
        code = 1;
    }
    if (options.dumpState) {
        std::ofstream out(*options.dumpState, std::ios::binary | std::ios::trunc);
        out << dumpState(world);
        out.close();
        if (!out) {
            std::fprintf(stderr, "relic-road: cannot write the state to %s\n", options.dumpState->string().c_str());
            return 1;
        }
    }
    std::printf("Ran %.2f simulated seconds headless; the active scene is \"%s\".\n", world.time(),
                world.activeSceneName().c_str());
    return code;
}

} // namespace app
