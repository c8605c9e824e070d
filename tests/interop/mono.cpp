#include "interop/mono.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace interop {
namespace {

bool onPath(const char* tool) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string p(path);
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::filesystem::path candidate = std::filesystem::path(p.substr(start, end - start)) / tool;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

RunResult runProcess(const std::vector<std::string>& argv, const std::string& input) {
    RunResult r;
    int inPipe[2], outPipe[2];
    if (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0) return r;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(inPipe[0], 0);
        ::dup2(outPipe[1], 1);
        ::close(inPipe[1]);
        ::close(outPipe[0]);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    // Feed the input while reading the output, so neither side blocks on a full pipe.
    size_t written = 0;
    ::fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
    char buf[65536];
    bool inOpen = true;
    if (input.empty()) {
        ::close(inPipe[1]);
        inOpen = false;
    }
    // Wait for whichever side is ready: a child that reads all its input before printing anything
    // would otherwise block on a full input pipe while we block reading its output.
    for (;;) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {inOpen ? inPipe[1] : -1, POLLOUT, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (inOpen && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t w = ::write(inPipe[1], input.data() + written, input.size() - written);
            if (w > 0) written += static_cast<size_t>(w);
            if (written == input.size() || (w < 0 && errno != EAGAIN && errno != EINTR)) {
                ::close(inPipe[1]);
                inOpen = false;
            }
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        ssize_t n = ::read(outPipe[0], buf, sizeof buf);
        if (n > 0) {
            r.out.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) break;
        if (errno != EINTR) break;
    }
    if (inOpen) ::close(inPipe[1]);
    ::close(outPipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

bool monoAvailable() {
    return onPath("mcs") && onPath("mono");
}

std::optional<std::filesystem::path> compileCs(const std::string& csFile) {
    namespace fs = std::filesystem;
    fs::path src = fs::path(RELIC_SOURCE_DIR) / "tests" / "interop" / csFile;
    fs::path outDir = RELIC_INTEROP_DIR;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    fs::path exe = outDir / fs::path(csFile).replace_extension(".exe");
    if (fs::exists(exe, ec) && fs::last_write_time(exe, ec) >= fs::last_write_time(src, ec)) return exe;
    // Several test processes may compile at once: each writes its own file and renames it into place.
    fs::path tmp = exe;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "." + std::string at -O3.
    tmp += ".";
    tmp += std::to_string(::getpid());
    tmp += ".exe";
    RunResult r = runProcess({"mcs", "-nologo", "-optimize+", "-out:" + tmp.string(), src.string()}, "");
    if (r.exitCode != 0) return std::nullopt;
    fs::rename(tmp, exe, ec);
    if (ec) return std::nullopt;
    return exe;
}

RunResult runMono(const std::filesystem::path& exe, const std::vector<std::string>& args,
                  const std::string& input) {
    std::vector<std::string> argv{"mono", exe.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv, input);
}

} // namespace interop
