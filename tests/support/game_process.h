// For tests that run the built game as its own process: a fresh data directory, the game run with
// its arguments, the files it leaves read back, and one field picked out of its state dump.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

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

// The game started in the background, its output (both streams) going to a file; killed at the end
// of the test when it still runs.
struct Background {
    pid_t pid = -1;
    std::filesystem::path out;
    Background(const std::vector<std::string>& args, std::filesystem::path output) : out(std::move(output)) {
        std::vector<std::string> argv{RELIC_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargs;
        for (auto& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        ::posix_spawn(&pid, RELIC_BINARY, &actions, nullptr, cargs.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    // The exit status, or 1000 + the signal that killed it.
    int wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }
    ~Background() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            wait();
        }
    }
};

// Waits (up to half a minute) until the condition holds.
inline bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

} // namespace support
