// Folders of a test's own in the temporary directory.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace support {

namespace detail {
// Every folder the test program made, removed when the program ends, whichever way its tests went.
struct MadeDirs {
    std::mutex lock;
    std::vector<std::filesystem::path> dirs;
    ~MadeDirs() {
        for (const auto& d : dirs) {
            std::error_code ec;
            std::filesystem::remove_all(d, ec);
        }
    }
};
inline MadeDirs& madeDirs() {
    static MadeDirs made;
    return made;
}
} // namespace detail

// An empty folder, new for each call ("relic-<name>-<pid>-<n>"). It goes when the test program ends
// at the latest; a ScratchDir removes it as soon as the test is done with it.
// A parameterised test's name ("Phones/Panels") stays one folder.
inline std::filesystem::path freshDir(std::string name) {
    static std::atomic<int> counter{0};
    std::replace(name.begin(), name.end(), '/', '-');
    auto dir = std::filesystem::temp_directory_path() /
               ("relic-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    detail::MadeDirs& made = detail::madeDirs();
    std::lock_guard<std::mutex> hold(made.lock);
    made.dirs.push_back(dir);
    return dir;
}

// A fresh folder that is removed when it goes, also when the test fails on the way: declared before
// the world that writes in it, it goes after the world (and its save writer) has stopped.
struct ScratchDir {
    std::filesystem::path path;
    explicit ScratchDir(const std::string& name) : path(freshDir(name)) {}
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

} // namespace support
