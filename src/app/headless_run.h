// The headless front end: the whole game on a fixed step, without a window.
#pragma once

#include "app/options.h"

namespace app {

// Runs the game headless as the options say; returns the process exit code.
int runHeadless(const Options& options);

} // namespace app
