// The desktop front end's entry point: the game in a window until the player closes it.
#pragma once

#include "app/options.h"

namespace platform::sdl {

// Runs the game in a window as the options say; returns the process exit code.
int runDesktop(const app::Options& options);

} // namespace platform::sdl
