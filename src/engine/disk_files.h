// Real files under a data directory on disk, with the lock that keeps one game per directory and
// the writer thread that takes save writes off the frame.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/files.h"
#include "engine/write_queue.h"

namespace engine {

class DiskFiles : public Files {
  public:
    // The data directory is created when missing, unless `createDir` is false.
    explicit DiskFiles(std::filesystem::path dataDir, bool createDir = true);
    // Finishes the writes still waiting, then lets go of the lock.
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    // The lock file every game holds for its whole life, so that two never write one directory.
    static constexpr const char* kLockName = "relic-road.lock";
    enum class Claim {
        Held,     // this game alone writes the directory; stale temporary files were removed
        Busy,     // another game holds it: `message` says so
        Unlocked, // no lock could be taken (a read-only directory): `message` says why
    };
    Claim claim(std::string& message);

    using Files::writeAtomic;
    const std::filesystem::path& dataDir() const override { return dir_; }
    bool exists(const std::filesystem::path& path) const override;
    bool present(const std::filesystem::path& path) const override;
    std::optional<std::vector<uint8_t>> read(const std::filesystem::path& path) const override;
    FileRead readLimited(const std::filesystem::path& path, size_t maxBytes) const override;
    WriteResult writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                            bool durable) override;
    bool moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void submitWrite(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log) override;
    bool drainWrites() const override;
    // The writer, once a write has been handed over (tests hold it to see writes wait).
    WriteQueue& writer();

  private:
    std::filesystem::path dir_;
    int lockFd_ = -1;
    uint64_t salt_ = 0;
    std::atomic<uint64_t> temps_{0};
    std::unique_ptr<WriteQueue> queue_;
};

// Reads a regular file of at most `maxBytes` (the save tool's and the store's one way of reading).
FileRead readFileLimited(const std::filesystem::path& path, size_t maxBytes);

// True for the name of a temporary file a save write makes (and a killed game may leave behind).
bool isTemporaryName(std::string_view fileName);

} // namespace engine
