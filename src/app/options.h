// The command line of relic-road: every flag, parsed into one set of options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    double seconds = 5.0;           // headless: simulated seconds to run
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;   // the world's random seed (default: 1 headless, the clock on the desktop)
    std::optional<std::filesystem::path> script;    // headless input script
    std::optional<std::filesystem::path> dumpState; // headless: write the state as JSON at the end
    std::optional<std::string> untilScene;          // headless: stop once this scene is active
    int windowWidth = 450, windowHeight = 800;
    bool fullscreen = false;
    bool mute = false;
    bool developer = false;                          // the credits show the developer panel's entrance
    std::optional<std::filesystem::path> screenshot; // render, write a PNG after `after` seconds, quit
    double after = 3.0;
    // `relic-road save ...`: the save tool's arguments, starting with "save".
    std::vector<std::string> saveTool;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string helpText();

// The data directory the options name, or the default one.
std::filesystem::path dataDirOf(const Options& o);

} // namespace app
