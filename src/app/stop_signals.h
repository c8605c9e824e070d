// SIGTERM, SIGINT and SIGHUP ask the game to stop the way the player quitting does: the front end
// notices at its next frame, the quit save sweep runs, and the program exits.
#pragma once

namespace app {

// Installs the handlers (they only note the signal).
void installStopSignals();
// The stop signal received, or 0.
int stopSignal();
// Tests: forget a received signal.
void clearStopSignal();

} // namespace app
