// The desktop front end's entry point: the game in a window until the player closes it.
#pragma once

#include <functional>

#include "app/options.h"
#include "engine/services.h"
#include "engine/world.h"

namespace platform::sdl {

// Plays a screenshot session: given the world, its input and one fixed frame of the window, it runs
// the frames it wants and returns an exit code (0 to go on and take the picture).
using ScreenshotDriver =
    std::function<int(engine::World& world, engine::QueuedInput& input, const std::function<void()>& frame)>;

// Runs the game in a window as the options say; returns the process exit code. With --screenshot,
// `driver` (when given) plays the frames before the picture instead of --after seconds of nothing.
int runDesktop(const app::Options& options, const ScreenshotDriver& driver = {});

} // namespace platform::sdl
