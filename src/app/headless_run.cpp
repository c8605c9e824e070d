/*
 * Runs the game without a window until its time is up, a wanted scene is active or a stop signal
 * arrives. The script is loaded and the data directory claimed before the world exists, so those
 * failures leave no game to close. Once the run has started, each way of stopping passes through
 * the same ending: state dump, quit, drained writes, then the check for failed saves. The exit
 * code is settled last.
 */
#include "app/headless_run.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/script.h"
#include "app/state_dump.h"
#include "app/stop_signals.h"
#include "engine/headless.h"
#include "scenes/game_scenes.h"

namespace app {

namespace {
// Joins the names with a comma and a space, with none before the first, for the message about an
// unknown scene.
std::string sceneList(const engine::World& world) {
    std::string list;
    for (const auto& name : world.sceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}
} // namespace

bool endHeadlessRun(engine::World& world, const std::optional<std::filesystem::path>& dumpFile) {
    bool ok = true;
    // The state as the run stopped, before quitting touches anything.
    if (dumpFile) {
        std::ofstream out(*dumpFile, std::ios::binary | std::ios::trunc);
        out << dumpState(world);
        // Buffered output may fail only when flushed, so the stream is closed before it is tested.
        out.close();
        if (!out) {
            std::fprintf(stderr, "relic-road: cannot write the state to %s\n",
                         engine::printable(dumpFile->string()).c_str());
            ok = false;
        }
    }
    // The end of a headless run is the application quitting: the save sweep runs, and every write
    // reaches the disk before the program ends.
    world.notifyQuit();
    // Has to follow the quit notice, since the save sweep queues writes of its own.
    world.files().drainWrites();
    return ok;
}

bool reportUnsavedProgress(const engine::World& world) {
    std::string note = engine::unsavedProgressNote(world.files());
    if (note.empty()) return false;
    std::fprintf(stderr, "relic-road: %s\n", engine::printable(note).c_str());
    return true;
}

int runHeadless(const Options& options) {
    Script script;
    if (options.script) {
        ScriptParse parsed = loadScript(*options.script);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "relic-road: script %s: %s\n", engine::printable(options.script->string()).c_str(),
                         engine::printable(parsed.error).c_str());
            return 2;
        }
        script = std::move(parsed.script);
    }

    // One game per data directory: the lock comes before any file is read.
    std::string busy;
    // Without --seed a headless run uses 1, so repeated runs start from the same seed. On failure,
    // busy holds the reason to print.
    auto platform = engine::Platform::claimHeadless(dataDirOf(options), options.seed.value_or(1), busy);
    if (!platform) {
        std::fprintf(stderr, "relic-road: %s\n", engine::printable(busy).c_str());
        return 1;
    }
    engine::World world(std::move(*platform));
    scenes::registerGameScenesWith(world, {.developer = options.developer});
    // Checked before the first scene loads; a misspelt name would otherwise never match and the
    // run would use its full time.
    if (options.untilScene && !world.hasScene(*options.untilScene)) {
        std::fprintf(stderr, "relic-road: --until-scene: the game has no scene \"%s\" (it has %s)\n",
                     engine::printable(*options.untilScene).c_str(), sceneList(world).c_str());
        return 2;
    }
    installStopSignals();
    world.loadScene(scenes::kStartScene);
    engine::HeadlessRunner runner(world);
    auto reached = [&] { return options.untilScene && world.activeSceneName() == *options.untilScene; };
    auto stop = [&] { return reached() || stopSignal() != 0; };

    ScriptOutcome outcome;
    if (options.script) {
        // A script is never cut short by --seconds: with 5 seconds asked and a last step at 12,
        // the limit is 12.
        outcome = playScript(world, runner, script, std::max(options.seconds, script.lastTime()), stop);
    } else {
        // The small tolerance keeps rounding in the summed steps from adding a frame. The stop
        // test follows each frame, so a scene reached in that frame ends the run at once.
        while (world.time() < options.seconds - 1e-9) {
            runner.frame();
            if (stop()) break;
        }
    }

    // Failures only raise this to 1, and none skips the steps after it, so a failed script still
    // gets its dump and its saves.
    int code = 0;
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "relic-road: script %s: %s\n", engine::printable(options.script->string()).c_str(),
                     engine::printable(outcome.error).c_str());
        code = 1;
    }
    if (!endHeadlessRun(world, options.dumpState)) code = 1;
    // A run whose saves failed never ends as a success.
    if (reportUnsavedProgress(world) && code == 0) code = 1;
    // Replaces whatever code was set above: an interrupt, signal 2, returns 130 even after a
    // failed dump.
    if (int sig = stopSignal()) {
        std::printf("Stopped by signal %d after %.2f simulated seconds; the game saved as on quitting.\n", sig,
                    world.time());
        return 128 + sig;
    }
    std::printf("Ran %.2f simulated seconds headless; the active scene is \"%s\".\n", world.time(),
                world.activeSceneName().c_str());
    return code;
}

} // namespace app
