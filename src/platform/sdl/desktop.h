// The desktop front end's entry point: the game in a window until the player closes it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/services.h"
#include "engine/world.h"
#include "platform/sdl/desktop_app.h"

namespace platform::sdl {

// What a desktop session is asked for: the window and the world, and with `screenshot` a picture of
// the frame after `after` seconds on a fixed step, after which the session ends.
struct DesktopRun {
    DesktopConfig config;
    std::optional<std::filesystem::path> screenshot;
    double after = 3.0;
};

// Plays a screenshot session: given the world, its input, one fixed frame of the window and whether
// the game is quitting (the window closed, a stop signal), it runs the frames it wants and returns an
// exit code (0 to go on and take the picture).
using ScreenshotDriver = std::function<int(engine::World& world, engine::QueuedInput& input,
                                           const std::function<void()>& frame, const std::function<bool()>& quitting)>;

// Runs the game in a window; returns the process exit code. With a screenshot, `driver` (when given)
// plays the frames before the picture instead of `after` seconds of nothing. `stop`, checked every
// frame, quits the game as the player quitting does (the save sweep runs).
int runDesktop(const DesktopRun& run, const ScreenshotDriver& driver = {}, const std::function<bool()>& stop = {});

} // namespace platform::sdl
