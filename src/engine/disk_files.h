// Real files under a data directory on disk, with the lock that keeps one game per directory and
// the writer thread that takes save writes off the frame.
//
// The lock is held on the data directory itself, which no one can delete or swap while the game has
// it open; the lock file "relic-road.lock" beside the saves is held too, for older copies of the game
// that look only at it, but deleting or replacing it lets no second game in.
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

    // The lock file, held beside the directory's own lock for older copies of the game.
    static constexpr const char* kLockName = "relic-road.lock";
    enum class Claim {
        Held,     // this game alone writes the directory; stale temporary files were removed
        Busy,     // another game holds it: `message` says so
        ReadOnly, // the directory cannot be written: the game plays and saves nothing; `message` says so
        Refused,  // the directory cannot hold the game's files, or cannot be locked: `message` says why
    };
    Claim claim(std::string& message);
    // The directory at the data directory's name is still the one locked, and the lock file is ours
    // (taken again when it was deleted). When the directory was moved, deleted or replaced, nothing
    // more is written this session.
    bool confirmClaim(Log& log) override;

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
    // Takes the lock file beside the directory's lock.
    enum class LockFile { Held, Busy, Unavailable };
    LockFile holdLockFile();
    void removeStaleTemporaries();

    std::filesystem::path dir_;
    std::string createError_; // why the directory could not be created, when it could not
    int dirFd_ = -1;          // the data directory
    bool dirLocked_ = false;  // and its lock held (a few network file systems cannot lock a directory)
    int lockFd_ = -1;         // the lock file, locked
    // Set when nothing may be written: a read-only directory, or one that is no longer ours.
    std::atomic<bool> writesOff_{false};
    uint64_t salt_ = 0;
    std::atomic<uint64_t> temps_{0};
    std::unique_ptr<WriteQueue> queue_;
};

// Reads a regular file of at most `maxBytes` (the save tool's and the store's one way of reading).
FileRead readFileLimited(const std::filesystem::path& path, size_t maxBytes);

// True for the name of a temporary file a save write makes (and a killed game may leave behind):
// one of the game's own file names, ".relic-tmp-" and eight letters or digits, nothing else.
bool isTemporaryName(std::string_view fileName);

} // namespace engine
