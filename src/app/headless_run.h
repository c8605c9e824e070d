// The headless front end: the whole game on a fixed step, without a window.
#pragma once

#include <filesystem>
#include <optional>

#include "app/options.h"
#include "engine/world.h"

namespace app {

// Runs the game headless as the options say; returns the process exit code.
int runHeadless(const Options& options);

// How a headless run ends, however it stopped: the state is written to `dumpFile` (when given) as it
// stood at that moment, then the game quits (the save sweep runs) and every write reaches the disk.
// False when the state could not be written.
bool endHeadlessRun(engine::World& world, const std::optional<std::filesystem::path>& dumpFile);

// After the run: when a write failed at any moment of it, says so on standard error (the reason in
// words) and gives true, so the run ends with a failure.
bool reportUnsavedProgress(const engine::World& world);

} // namespace app
