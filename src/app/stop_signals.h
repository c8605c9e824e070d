// SIGTERM, SIGINT and SIGHUP ask the game to stop the way the player quitting does: the front end
// notices at its next frame, the quit save sweep runs, and the program exits with 128 + the signal.
// The handlers are in place from the first instruction of main, so a signal that comes before
// anything is loaded still ends the program that way.
#pragma once

namespace app {

// Installs the handlers (they only note the signal).
void installStopSignals();
// For the save tool, which has no frames to notice a signal at: from now on a stop signal ends the
// program at once with 128 + the signal (its writes are atomic, so nothing is left torn). 0, or
// 128 + the signal when one came already.
int exitOnStopSignals();
// The stop signal received, or 0.
int stopSignal();
// Tests: forget a received signal.
void clearStopSignal();

} // namespace app
