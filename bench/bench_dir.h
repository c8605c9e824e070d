// Where the benchmarks put their files: $RELIC_BENCH_DIR when set (bench/side-by-side points it at a
// folder on the real disk: /tmp may be a memory file system), else the temporary directory. Every
// folder made here is removed when the benchmark program ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchfiles {

inline std::filesystem::path root() {
    if (const char* d = std::getenv("RELIC_BENCH_DIR"); d && *d) return d;
    return std::filesystem::temp_directory_path();
}

// A fresh folder of that name (with the process id), removed again at exit.
class Folder {
  public:
    explicit Folder(const std::string& name)
        : path_(root() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace benchfiles
