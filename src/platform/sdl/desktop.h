// The desktop front end's entry point: the game in a window until the player closes it.
#pragma once

#include <functional>

#include "app/options.h"
#include "engine/services.h"
#include "engine/world.h"

namespace platform::sdl {

// Plays a screenshot session: given the world, its input, one fixed frame of the window and whether
// the game is quitting (the window closed, a stop signal), it runs the frames it wants and returns an
// exit code (0 to go on and take the picture).
using ScreenshotDriver = std::function<int(engine::World& world, engine::QueuedInput& input,
                                           const std::function<void()>& frame, const std::function<bool()>& quitting)>;

// Runs the game in a window as the options say; returns the process exit code. With --screenshot,
// `driver` (when given) plays the frames before the picture instead of --after seconds of nothing.
// `stop`, checked every frame, quits the game as the player quitting does (the save sweep runs).
int runDesktop(const app::Options& options, const ScreenshotDriver& driver = {},
               const std::function<bool()>& stop = {});

} // namespace platform::sdl
