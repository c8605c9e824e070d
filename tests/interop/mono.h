// Runs small C# programs under Mono, the reference peer for the save format and number formatting.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace interop {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// True when mcs and mono are installed.
bool monoAvailable();

// Compiles tests/interop/<csFile> (relative to the source tree) into the build folder's interop-programs when the
// source is newer than the program; returns the program's path, or nothing if it did not compile.
std::optional<std::filesystem::path> compileCs(const std::string& csFile);

// Runs a compiled program with arguments (each passed as its own argument, no shell), feeding
// `input` on standard input and collecting standard output.
RunResult runMono(const std::filesystem::path& exe, const std::vector<std::string>& args,
                  const std::string& input = "");

} // namespace interop
