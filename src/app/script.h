// Headless input scripts: one event a line, at a simulated time in seconds.
//
//   12.5 tap 360 900        a tap at canvas coordinates (x right, y down, 720x1280)
//   20 tap 360 900 every 0.25 until 60   a tap every quarter second from 20 to 60
//   20 press PlayGame       a press of the shown button bound to that game operation
//   30 key T                a key going down
//   40 pause / 41 resume    the application goes to the background and comes back
//   90 quit                 the application quits
//
// `#` starts a comment; blank lines are allowed; times never go back and stay within one simulated
// week (604800 s).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless.h"
#include "engine/math.h"

namespace app {

struct ScriptEvent {
    enum class Kind { Tap, Press, Key, Pause, Resume, Quit };
    double time = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 position{}; // taps
    std::string name;        // presses and keys
    int line = 0;
};

struct Script {
    std::vector<ScriptEvent> events;
    // The time of the last event, or 0 for an empty script.
    double lastTime() const { return events.empty() ? 0.0 : events.back().time; }
};

// A script holds at most this many events, taps of every run counted one by one, and is at most
// this many bytes long.
inline constexpr size_t kMaxScriptEvents = 250000;
inline constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

struct ScriptParse {
    Script script;
    std::string error; // "line N: ..." when a line is bad; empty when the script is good
};

ScriptParse parseScript(std::string_view text);
// Reads and parses a script file; a file that cannot be read is an error too.
ScriptParse loadScript(const std::filesystem::path& path);

// How a played script ended.
struct ScriptOutcome {
    bool quit = false;    // a quit line was played
    bool stopped = false; // the stop condition held
    std::string error;    // "line N: ..." when an event could not be played
};

// Plays the events on the world, one frame at a time. While the application is in the background
// the world does not run; the script's clock moves on to the resume. After the last event the
// world runs on until `endTime` (of the script's clock) unless it quit. `stop` is checked after
// every frame.
ScriptOutcome playScript(engine::World& world, engine::HeadlessRunner& runner, const Script& script,
                         double endTime, const std::function<bool()>& stop);
// The same on any front end: `frame` runs one frame of the world, taps and keys go to `input`.
ScriptOutcome playScript(engine::World& world, engine::QueuedInput& input, const std::function<void()>& frame,
                         const Script& script, double endTime, const std::function<bool()>& stop);

} // namespace app
