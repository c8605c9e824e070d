// The flags of a desktop session turned into what the desktop front end is asked for: the window, the
// data directory, the seed and the screenshot. Only with the desktop front end built.
#pragma once

#ifdef RELIC_HAVE_SDL

#include "app/options.h"
#include "platform/sdl/desktop.h"

namespace app {

platform::sdl::DesktopRun desktopRunOf(const Options& options);

} // namespace app

#endif
