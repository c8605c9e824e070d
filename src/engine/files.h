// The file services the save store and the settings stand on: the data directory, bounded reads that
// say what stands in the way, atomic whole-file writes handed to a writer, and the session's record
// of names that were checked (so may be written) or must be left alone.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

struct WriteResult {
    bool ok = true;
    std::string error; // why the write failed, for the log (with the path)
    std::string why;   // the same in a player's words ("the disk is full"), for the top bar
};

// The player's words for what an errno says about a write ("the disk is full").
std::string writeFailureWords(int errnoValue);

// How the session's saves are going, shared by the writer (which records every write's outcome) and
// the game thread (the top bar's notice reads it every frame, the exit status at the end). A standing
// reason (a read-only data directory) holds for the whole session.
class WriteHealth {
  public:
    struct State {
        bool failing = false; // the last write failed, or nothing can be written at all
        std::string reason;   // in the player's words
        bool everFailed = false; // a write failed at some moment of this session
    };
    void record(const WriteResult& r);
    void standing(std::string reason);
    State state() const;
    // Changes whenever the state does: a frame that sees the same number has nothing new to show.
    uint64_t version() const { return version_.load(std::memory_order_acquire); }

  private:
    mutable std::mutex m_;
    State state_;
    std::string standing_;
    std::atomic<uint64_t> version_{0};
};

// What a bounded read of one file found.
struct FileRead {
    enum class Status {
        Ok,         // `bytes` holds the whole file
        Missing,    // nothing at all at that name
        NotRegular, // a directory, a pipe, a device, a broken link: never opened
        TooLarge,   // larger than the bound: not read
        Failed,     // present but could not be read (permissions, an I/O error, no memory)
    };
    Status status = Status::Ok;
    std::vector<uint8_t> bytes;
    std::string reason; // for the log: "it is a directory, not a file", "Permission denied" …
    bool ok() const { return status == Status::Ok; }
};

class Files {
  public:
    virtual ~Files() = default;
    virtual const std::filesystem::path& dataDir() const = 0;
    // A regular file stands at the path.
    virtual bool exists(const std::filesystem::path& path) const = 0;
    virtual std::optional<std::vector<uint8_t>> read(const std::filesystem::path& path) const = 0;
    // Writes a temporary file of its own in the same directory, then renames it over `path`, so a
    // crash leaves either the old file or the new one whole. `durable` also syncs the file before
    // the rename and the directory after it. Safe to call from the writer thread.
    virtual WriteResult writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                    bool durable) = 0;
    // Moves a file (or whatever stands there) to `to`, never replacing anything already at `to`;
    // false when it could not be moved.
    virtual bool moveAside(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    // Anything at all at the path: a file, a directory, a pipe, a broken link.
    virtual bool present(const std::filesystem::path& path) const { return exists(path); }
    // Reads a regular file of at most `maxBytes`; anything else is reported, not read.
    virtual FileRead readLimited(const std::filesystem::path& path, size_t maxBytes) const;
    // Hands a whole-file write to the writer. On disk one writer thread owns the writes and does
    // them in order, each atomic; a newer write of a file still waiting replaces the older one.
    // A failure is logged to `log` with the path, as "Save file not written to PATH: reason".
    // The path comes as plain text: a frame's save builds no path object.
    virtual void submitWrite(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log);
    // Returns once every write handed over so far is done (durable ones on the storage); false when
    // a write failed since the last drain. Anything that reads the directory itself (an export, a
    // listing) drains first.
    virtual bool drainWrites() const;
    // Before a sweep: makes sure this game still holds the data directory it claimed (on disk, that
    // the directory at its name is the one locked). False, logged and shown, when it does not: from
    // then on nothing is written.
    virtual bool confirmClaim(Log&) { return true; }
    // How the session's writes are going (the top bar's notice, the exit status).
    const WriteHealth& writeHealth() const { return health_; }

    WriteResult writeAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                            bool durable = false) {
        return writeAtomic(path, bytes.data(), bytes.size(), durable);
    }

    // ---- what this session knows about names (game thread only) ----
    struct SetAside {
        bool moved = false;
        std::filesystem::path to; // where it went, when moved
    };
    // Moves what stands at `path` to the first free "<path>.unreadable", "<path>.unreadable.2" … (an
    // older copy is never replaced) and logs "<what> <path> is unreadable (<reason>); moved aside to
    // <to>". Where it cannot be moved it is left alone, logged, and the name is not written again
    // this session.
    SetAside setAside(const std::filesystem::path& path, std::string_view what, const std::string& reason,
                      Log& log);
    // False for a name that is left alone this session.
    bool writable(const std::string& path) const { return !(flags(path) & kLeftAlone); }
    bool writable(const std::filesystem::path& path) const { return writable(path.string()); }
    void leaveAlone(const std::filesystem::path& path) { names_[path.string()] |= kLeftAlone; }
    // A name whose file was loaded, checked or found missing this session; only such names are written.
    bool checked(const std::string& path) const { return flags(path) & kChecked; }
    bool checked(const std::filesystem::path& path) const { return checked(path.string()); }
    void markChecked(const std::filesystem::path& path) { names_[path.string()] |= kChecked; }

  protected:
    WriteHealth& health() const { return health_; }

  private:
    static constexpr uint8_t kChecked = 1, kLeftAlone = 2;
    uint8_t flags(const std::string& path) const {
        auto it = names_.find(path);
        return it == names_.end() ? 0 : it->second;
    }
    std::unordered_map<std::string, uint8_t> names_;
    mutable bool failedSinceDrain_ = false;
    mutable WriteHealth health_;
};

// For the end of a run: "progress was not saved: the disk is full (…)" when a write of this session
// failed, else "".
std::string unsavedProgressNote(const Files& files);

} // namespace engine
