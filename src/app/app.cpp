/*
 * Turns the command line into one of several ways to run and returns the process exit code.
 * Parsing comes first, then help, the save tool and the headless run are tried in that order; what
 * remains goes to the desktop window, or to a headless run when SDL is not built in. Code 2 means
 * bad flags or an unreadable script, and 1 a script that failed while playing.
 */
#include "app/app.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/options.h"
#include "app/save_command.h"
#include "app/script.h"
#include "app/stop_signals.h"
#include "engine/services.h"

#ifdef RELIC_HAVE_SDL
#include "app/desktop_run.h"
#include "platform/sdl/desktop.h"
#endif

namespace app {

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "relic-road: %s\nTry 'relic-road --help'.\n", engine::printable(parsed.error).c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (!o.saveTool.empty()) {
        // A nonzero result is already an exit code, so the save command does not start.
        if (int stopped = exitOnStopSignals()) return stopped;
        return runSaveCommand(o.saveTool);
    }
    if (o.headless) return runHeadless(o);
#ifdef RELIC_HAVE_SDL
    if (o.screenshot && o.script) {
        // A picture of a moment of play: the script drives the window's frames up to --after seconds.
        ScriptParse script = loadScript(*o.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "relic-road: script %s: %s\n", engine::printable(o.script->string()).c_str(),
                         engine::printable(script.error).c_str());
            return 2;
        }
        installStopSignals();
        int rc = platform::sdl::runDesktop(
            desktopRunOf(o),
            [&](engine::World& world, engine::QueuedInput& input, const std::function<void()>& frame,
                const std::function<bool()>& quitting) {
                // Play ends at --after or when the window is quitting. The 1e-9 absorbs rounding
                // in the summed frame times, which could otherwise cost an extra frame.
                ScriptOutcome out = playScript(world, input, frame, script.script, o.after,
                                               [&] { return world.time() >= o.after - 1e-9 || quitting(); });
                if (!out.error.empty()) {
                    std::fprintf(stderr, "relic-road: script %s: %s\n",
                                 engine::printable(o.script->string()).c_str(), engine::printable(out.error).c_str());
                    return 1;
                }
                return 0;
            },
            [] { return stopSignal() != 0; });
        // A stop signal outranks the run's own code, by the shell convention of 128 plus its
        // number: SIGTERM, 15, gives 143.
        return stopSignal() ? 128 + stopSignal() : rc;
    }
    installStopSignals();
    int rc = platform::sdl::runDesktop(desktopRunOf(o), {}, [] { return stopSignal() != 0; });
    return stopSignal() ? 128 + stopSignal() : rc;
#else
    std::fprintf(stderr, "relic-road: this build has no window (SDL2 was not found); running headless.\n");
    return runHeadless(o);
#endif
}

} // namespace app
