#include "engine/disk_files.h"

#include "engine/log.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <new>
#include <random>
#include <algorithm>

namespace engine {
namespace {

// Every temporary file carries this mark and eight letters or digits after it, so a start can tell
// its own leftovers from a player's files.
constexpr std::string_view kTempMark = ".relic-tmp-";
constexpr size_t kTempLetters = 8;
// The file a start makes and removes again to see that the directory can hold files.
constexpr std::string_view kProbeName = "relic-road.probe";
// The longest name the game puts after the data directory: a save's temporary file, or a copy set
// aside ("/SaveVXEquippedWeapons.dat.unreadable.12").
constexpr size_t kLongestName = 64;

// Reads errno, so call it straight after the failing call, before anything else can change the
// value.
std::string errnoText(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// A failed write, from errno: the log's text with the path, and the player's words.
WriteResult failure(const std::string& what, const std::filesystem::path& p) {
    int e = errno;
    WriteResult r{false, errnoText(what, p), writeFailureWords(e)};
    return r;
}

// A temporary name of this game's own: `base` + the mark + eight letters or digits from `x`.
std::string temporaryName(std::string_view base, uint64_t x) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name(base);
    name += kTempMark;
    for (size_t i = 0; i < kTempLetters; ++i, x /= 36) name += digits[x % 36];
    return name;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

} // namespace

bool isTemporaryName(std::string_view name) {
    size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos) return false;
    std::string_view base = name.substr(0, mark), tail = name.substr(mark + kTempMark.size());
    if (tail.size() != kTempLetters) return false;
    for (char c : tail)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    // The game's own names: the save files ("SaveVX.dat", "SaveMob3NewDmg.dat" …), the settings and
    // the look a start takes at whether the directory can hold files.
    if (base == "settings.txt" || base == kProbeName) return true;
    if (!base.starts_with("Save") || !base.ends_with(".dat") || base.size() <= 8) return false;
    for (char c : base.substr(4, base.size() - 8))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

FileRead readFileLimited(const std::filesystem::path& path, size_t maxBytes) {
    FileRead r;
    struct stat st {};
    // stat() follows links, so a dangling link also ends in ENOENT. The lstat() below tells it
    // from a name that is really absent, since only the latter counts as Missing.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            struct stat lst {};
            if (::lstat(path.c_str(), &lst) == 0) {
                r.status = FileRead::Status::NotRegular;
                r.reason = "it is a link to nothing";
            } else {
                r.status = FileRead::Status::Missing;
            }
        } else {
            r.status = FileRead::Status::Failed;
            r.reason = std::strerror(errno);
        }
        return r;
    }
    // Checked before opening because opening a pipe or a device can block or have side effects.
    if (!S_ISREG(st.st_mode)) {
        r.status = FileRead::Status::NotRegular;
        r.reason = kindOf(st.st_mode);
        return r;
    }
    auto tooLarge = [&](uint64_t size) {
        r.status = FileRead::Status::TooLarge;
        r.reason = "it holds " + std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes);
        return r;
    };
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge(static_cast<uint64_t>(st.st_size));
    // Opened without waiting, in case something else took the name since the look above.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.status = FileRead::Status::Failed;
        r.reason = std::strerror(errno);
        return r;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The name may have been given to another file since stat(); from here on the answers concern
    // the file actually open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = FileRead::Status::NotRegular;
        r.reason = kindOf(st.st_mode);
        return r;
    }
    // Room for the size the file has, and a little more to notice one that grows while it is read.
    size_t expected = static_cast<size_t>(st.st_size);
    size_t got = 0;
    try {
        // The one byte past the limit is what reveals a file that is too long. With a limit of 100
        // and a 10-byte file the buffer starts at 11; if the file grows and fills it, the next
        // size is min(101, 11 * 2 + 4096) = 101, and reading stops there.
        r.bytes.resize(std::min(maxBytes + 1, expected + 1));
        while (got < maxBytes + 1) {
            if (got == r.bytes.size()) r.bytes.resize(std::min(maxBytes + 1, r.bytes.size() * 2 + 4096));
            ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                r.status = FileRead::Status::Failed;
                r.reason = std::strerror(errno);
                r.bytes.clear();
                return r;
            }
            // Only a read of zero bytes means the end; a short read just goes round again.
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        r.status = FileRead::Status::Failed;
        r.reason = "out of memory";
        r.bytes.clear();
        return r;
    }
    if (got > maxBytes) { // it grew while being read
        r.bytes.clear();
        return tooLarge(got);
    }
    // Cuts off the spare room, and also fits the result to a file that shrank after its size was
    // taken.
    r.bytes.resize(got);
    return r;
}

DiskFiles::DiskFiles(std::filesystem::path dataDir, bool createDir) : dir_(std::move(dataDir)) {
    std::error_code ec;
    if (createDir && !std::filesystem::create_directories(dir_, ec) && ec) createError_ = ec.message();
    salt_ = std::random_device{}() ^
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(::getpid()) << 32);
}

DiskFiles::~DiskFiles() {
    queue_.reset();
    if (lockFd_ >= 0) ::close(lockFd_);
    if (dirFd_ >= 0) ::close(dirFd_);
}

DiskFiles::Claim DiskFiles::claim(std::string& message) {
    const std::string dir = dir_.string();
    auto refuse = [&](const std::string& why) {
        message = "the data directory " + dir + " " + why;
        return Claim::Refused;
    };
    // Nothing can be written there: the game plays, and says so in the log and the top bar.
    auto readOnly = [&](const std::string& why) {
        writesOff_ = true;
        health().standing("the data folder is read-only");
        message = "The data directory " + dir + " is read-only" + why + ": the game plays, but nothing is saved";
        return Claim::ReadOnly;
    };
    if (dir.size() + kLongestName >= PATH_MAX)
        return refuse("cannot hold the game's files: its path is too long (" + std::to_string(dir.size()) +
                      " characters)");
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        int e = errno;
        if (e == ENOTDIR) return refuse("is not a directory");
        if (e == ENOENT && !createError_.empty()) return refuse("cannot be created: " + createError_);
        return refuse(std::string("cannot be opened: ") + std::strerror(e));
    }
    int dirLockError = 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        dirLockError = errno;
        if (dirLockError == EWOULDBLOCK) {
            ::close(fd);
            message = "another copy of the game is already playing with the data directory " + dir +
                      "; quit it first, or choose another --data-dir";
            return Claim::Busy;
        }
    }
    dirFd_ = fd;
    dirLocked_ = dirLockError == 0;
    LockFile file = holdLockFile();
    if (file == LockFile::Busy) {
        message = "another copy of the game is already playing with the data directory " + dir + " (it holds " +
                  (dir_ / kLockName).string() + "); quit it first, or choose another --data-dir";
        return Claim::Busy;
    }
    // Where a directory cannot be locked (some network file systems), the lock file alone keeps other
    // games out; without either, the game does not play a directory it could write.
    if (!dirLocked_ && file != LockFile::Held) {
        if (::access(dir_.c_str(), W_OK) != 0) return readOnly("");
        return refuse(std::string("cannot be locked (") + std::strerror(dirLockError) + ", and " +
                      (dir_ / kLockName).string() +
                      " cannot be held either); the game does not play a directory it cannot lock, so that two "
                      "copies never write it");
    }
    // Can the directory hold a file? A file is made and removed again, under a name the sweep knows.
    std::string probe = temporaryName(kProbeName, salt_);
    int pfd = ::openat(dirFd_, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (pfd < 0) {
        int e = errno;
        if (e == EROFS || e == EACCES || e == EPERM) return readOnly(std::string(" (") + std::strerror(e) + ")");
        if (e == ENOSPC || e == EDQUOT) {
            // A full disk may have room again soon: the game plays, and the top bar says so until then.
            health().record({false, errnoText("cannot create a file in", dir_), writeFailureWords(e)});
            message = "The data directory " + dir + " has no room for a file (" + std::strerror(e) + ")";
        } else {
            return refuse(std::string("cannot hold files: creating one there failed (") + std::strerror(e) + ")");
        }
    } else {
        ::close(pfd);
        ::unlinkat(dirFd_, probe.c_str(), 0);
    }
    removeStaleTemporaries();
    return Claim::Held;
}

DiskFiles::LockFile DiskFiles::holdLockFile() {
    // Never through a link, never waiting on a pipe; anything that is not a plain file is left alone.
    int fd = ::openat(dirFd_, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return LockFile::Unavailable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return LockFile::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? LockFile::Busy : LockFile::Unavailable;
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = fd;
    return LockFile::Held;
}

void DiskFiles::removeStaleTemporaries() {
    // Temporary files left by a game that was killed mid-save: nobody else can be writing them now.
    // Only the game's own names, and only plain files (a link is never followed).
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        std::error_code fec;
        if (isTemporaryName(e.path().filename().string()) && e.is_regular_file(fec) && !e.is_symlink(fec))
            std::filesystem::remove(e.path(), fec);
    }
}

bool DiskFiles::confirmClaim(Log& log) {
    if (dirFd_ < 0 || writesOff_) return !writesOff_;
    struct stat held {}, named {};
    if (::fstat(dirFd_, &held) != 0 || ::stat(dir_.c_str(), &named) != 0 || !sameFile(held, named)) {
        writesOff_ = true;
        health().standing("the data folder was moved or replaced");
        log.error("The data directory " + dir_.string() +
                  " is no longer the one this game locked (it was moved, deleted or replaced); nothing more is "
                  "written this session");
        return false;
    }
    // The lock file deleted or replaced under the game: it is taken again (for older copies' sake, and
    // where the directory itself could not be locked, as the one lock there is).
    struct stat mine {}, there {};
    bool ours = lockFd_ >= 0 && ::fstat(lockFd_, &mine) == 0 &&
                ::fstatat(dirFd_, kLockName, &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(mine, there);
    LockFile file = ours ? LockFile::Held : holdLockFile();
    if (file == LockFile::Busy || (!dirLocked_ && file != LockFile::Held)) {
        writesOff_ = true;
        health().standing("another copy of the game took the data folder");
        log.error((file == LockFile::Busy ? "Another copy of the game holds " : "The game can no longer hold ") +
                  (dir_ / kLockName).string() + "; nothing more is written this session");
        return false;
    }
    return true;
}

// Follows links, so a link to a regular file counts, while a directory or a dangling link does
// not.
bool DiskFiles::exists(const std::filesystem::path& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// True for whatever occupies the name, even a directory or a dangling link, because lstat() does
// not follow links.
bool DiskFiles::present(const std::filesystem::path& path) const {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The limit is 2^30 bytes; a larger file gives nullopt like any other failure, and the reason is
// dropped. Use readLimited() where the reason matters.
std::optional<std::vector<uint8_t>> DiskFiles::read(const std::filesystem::path& path) const {
    // Whole files of any size, for the few callers that read other things than saves.
    FileRead r = readFileLimited(path, size_t{1} << 30);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

FileRead DiskFiles::readLimited(const std::filesystem::path& path, size_t maxBytes) const {
    // A write of the file still waiting is what was last saved: read without waiting for the disk.
    if (queue_)
        if (auto bytes = queue_->latest(path.native()); bytes && bytes->size() <= maxBytes) {
            FileRead r;
            r.bytes = std::move(*bytes);
            return r;
        }
    return readFileLimited(path, maxBytes);
}

WriteResult DiskFiles::writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                   bool durable) {
    // A name of our own, created exclusively: no other writer's half-written file is ever renamed in.
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        uint64_t x = salt_ + 0x9E3779B97F4A7C15ull * (temps_.fetch_add(1) + 1);
        x ^= x >> 31;
        tmp = path.native() + temporaryName("", x);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return failure("cannot create", tmp);
    auto failWith = [&](const char* what, const std::filesystem::path& p) {
        WriteResult r = failure(what, p);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return r;
    };
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failWith("cannot write", tmp);
        }
        done += static_cast<size_t>(n);
    }
    if (durable && ::fsync(fd) != 0) return failWith("cannot sync", tmp);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return failWith("cannot close", tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return failWith("cannot replace", path);
    if (durable) {
        std::filesystem::path dir = path.parent_path();
        if (dir.empty()) dir = ".";
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return {};
}

bool DiskFiles::moveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    // The kernel checks and renames in one step, so a file appearing at `to` is not overwritten.
    // Only EINVAL and ENOSYS, meaning the flag or the call is unsupported, lead to the fallback.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // Where the file system cannot refuse to replace, look first (the lock keeps other games out).
    if (present(to)) {
        // Reports a taken name with the same errno as renameat2() would.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

WriteQueue& DiskFiles::writer() {
    if (!queue_)
        queue_ = std::make_unique<WriteQueue>(
            [this](const std::string& p, const std::vector<uint8_t>& b, bool durable) {
                WriteResult r = writeAtomic(p, b.data(), b.size(), durable);
                health().record(r);
                return r;
            });
    return *queue_;
}

void DiskFiles::submitWrite(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log) {
    // A read-only directory, or one that is no longer this game's: nothing is written (the top bar
    // says so for the whole session).
    if (writesOff_) return;
    writer().submit(std::move(path), std::move(bytes), durable, log);
}

// With no queue, nothing was ever handed over and so nothing can have failed.
bool DiskFiles::drainWrites() const { return queue_ ? queue_->drain() : true; }

} // namespace engine
