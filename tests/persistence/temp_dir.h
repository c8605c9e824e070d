// A fresh directory for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testing_streams {

class TempDir {
  public:
    TempDir() {
        // The counter separates directories within a process and the process id separates
        // processes running at once.
        static std::atomic<int> n{0};
        path_ = std::filesystem::temp_directory_path() /
                ("relic-persistence-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form doesn't throw on a failed removal, which would end the program from
        // a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Plain joining: the name must bring its own leading slash.
    std::string file(std::string_view name) const { return path_.string() + std::string(name); }

  private:
    std::filesystem::path path_;
};

} // namespace testing_streams
