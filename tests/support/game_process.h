// For tests that run the built game as its own process: a fresh data directory, the game run with
// its arguments, the files it leaves read back, and one field picked out of its state dump.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace support {

// A file's bytes ("" when it cannot be read).
inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game with its arguments, its output thrown away; gives its exit status (-1 when it did
// not exit by itself).
inline int runGame(const std::string& args) {
    const std::string cmd = "'" + std::string(RELIC_BINARY) + "' " + args + " >/dev/null 2>&1";
    return exitCodeOf(std::system(cmd.c_str()));
}

// Runs the game with its arguments and gives its exit status and standard output.
inline std::pair<int, std::string> runGameOutput(const std::string& args) {
    const std::string cmd = "'" + std::string(RELIC_BINARY) + "' " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    size_t n = 0;
    while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0)
        out.append(buf, n);
    const int status = p ? pclose(p.release()) : -1;
    return {exitCodeOf(status), out};
}

// The game, headless from seed 5, started again over the data directory `dir`: seventeen seconds
// take it through the splash screens into the town, where it writes its state to dir/dump.json.
// Gives its exit status.
inline int restartIntoTown(const std::filesystem::path& dir) {
    return runGame("--headless --seed 5 --data-dir '" + dir.string() + "' --seconds 17 --dump-state '" +
                   (dir / "dump.json").string() + "'");
}

// The value of one field of one manager in a state dump, as its JSON text.
inline std::string dumped(const std::string& dump, const std::string& manager, const std::string& field) {
    size_t at = dump.find("\"" + manager + "\": {");
    if (at == std::string::npos) return "(no " + manager + ")";
    size_t end = dump.find('}', at);
    size_t f = dump.find("\"" + field + "\": ", at);
    if (f == std::string::npos || f > end) return "(no " + field + ")";
    f += field.size() + 4;
    return dump.substr(f, dump.find_first_of(",\n", f) - f);
}

} // namespace support
