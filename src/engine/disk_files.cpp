/*
 * Reads, replaces and moves files so that a crash or a second process does not leave a
 * half-written file under a real name. Reads are bounded and accept regular files only. Writes go
 * to a fresh temporary name beside the target and are renamed over it, either directly or from the
 * queue, which calls the same writeAtomic(). claim() takes the directory lock and only then clears
 * leftover temporaries, so it belongs before any write.
 */
#include "engine/disk_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <random>
#include <algorithm>

namespace engine {
namespace {

// Every temporary file carries this mark, so a start can tell its own leftovers from a player's files.
constexpr std::string_view kTempMark = ".relic-tmp-";

// Reads errno, so call it straight after the failing call, before anything else can change the
// value.
std::string errnoText(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

} // namespace

// The mark may stand anywhere in the name; the older form matches names such as "Save1.dat.tmp".
bool isTemporaryName(std::string_view name) {
    if (name.find(kTempMark) != std::string_view::npos) return true;
    // The single fixed name earlier versions used.
    return (name.starts_with("Save") && name.ends_with(".dat.tmp")) || name == "settings.txt.tmp";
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

// A failure to create the directory is not reported here; it shows when claim() or a write cannot
// create its file.
DiskFiles::DiskFiles(std::filesystem::path dataDir, bool createDir) : dir_(std::move(dataDir)) {
    std::error_code ec;
    if (createDir) std::filesystem::create_directories(dir_, ec);
    // Mixes a random value, the clock and the process id, so that two processes are unlikely to
    // try the same temporary names.
    salt_ = std::random_device{}() ^
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(::getpid()) << 32);
}

DiskFiles::~DiskFiles() {
    // The queue goes first: its writes call back into this object, and they must be over before
    // the lock is released.
    queue_.reset();
    if (lockFd_ >= 0) ::close(lockFd_);
}

// Call it once per object. flock() belongs to the open file, so a second call would open the lock
// file anew, collide with the lock already held and answer Busy. `message` is left untouched when
// the answer is Held.
DiskFiles::Claim DiskFiles::claim(std::string& message) {
    std::filesystem::path lock = dir_ / kLockName;
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that exists but cannot be written can still be locked through a read-only
    // descriptor.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        message = errnoText("The data directory cannot be locked: cannot open", lock) +
                  "; saves may not be written";
        return Claim::Unlocked;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close() may overwrite errno, so it is kept for the test and put back for errnoText().
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            message = "another copy of the game is already playing with the data directory " + dir_.string() +
                      " (it holds " + lock.string() + "); quit it first, or choose another --data-dir";
            return Claim::Busy;
        }
        errno = e;
        message = errnoText("The data directory cannot be locked:", lock) + "; saves may not be written";
        return Claim::Unlocked;
    }
    // Kept open on purpose: closing the descriptor would give up the lock.
    lockFd_ = fd;
    // Temporary files left by a game that was killed mid-save: nobody else can be writing them now.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        std::error_code fec;
        if (isTemporaryName(e.path().filename().string()) && e.is_regular_file(fec))
            std::filesystem::remove(e.path(), fec);
    }
    return Claim::Held;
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
    return readFileLimited(path, maxBytes);
}

WriteResult DiskFiles::writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                   bool durable) {
    // A name of our own, created exclusively: no other writer's half-written file is ever renamed in.
    std::filesystem::path tmp;
    int fd = -1;
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The counter is atomic so that writes running at once on different threads draw different
        // values. Only eight base-36 digits of x reach the name, so two names can still coincide;
        // O_EXCL then fails with EEXIST and the loop draws again.
        uint64_t x = salt_ + 0x9E3779B97F4A7C15ull * (temps_.fetch_add(1) + 1);
        x ^= x >> 31;
        std::string mark(kTempMark);
        for (int i = 0; i < 8; ++i, x /= 36) mark += digits[x % 36];
        // The mark is appended to the full path, giving "Save1.dat.relic-tmp-" and eight
        // characters in the same directory. rename() needs that, as it cannot cross file systems.
        tmp = path;
        tmp += mark;
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Any other error, such as a missing directory, would not go away with a new name.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, errnoText("cannot create", tmp)};
    auto failWith = [&](const char* what, const std::filesystem::path& p) {
        // The message is built before close() and unlink(), which may change errno.
        WriteResult r{false, errnoText(what, p)};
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
        // write() may take fewer bytes than asked, so the loop carries on from where it stopped.
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename does; otherwise a power cut could leave the
    // real name on an incomplete file.
    if (durable && ::fsync(fd) != 0) return failWith("cannot sync", tmp);
    int closed = ::close(fd);
    // Cleared even when close() failed, so that failWith() does not close the same number twice.
    fd = -1;
    if (closed != 0) return failWith("cannot close", tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return failWith("cannot replace", path);
    // Syncing the directory makes the rename itself last. The new file is already in place by now,
    // so a failure here does not turn the result into an error.
    if (durable) {
        std::filesystem::path dir = path.parent_path();
        // A bare file name has no parent path; it lives in the current directory.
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

// The queue is made on first use, so an object that only reads has none. Its callback holds
// `this`, so the queue must not outlive the object.
WriteQueue& DiskFiles::writer() {
    if (!queue_)
        queue_ = std::make_unique<WriteQueue>(
            [this](const std::string& p, const std::vector<uint8_t>& b, bool durable) {
                return writeAtomic(p, b.data(), b.size(), durable);
            });
    return *queue_;
}

void DiskFiles::submitWrite(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log) {
    writer().submit(std::move(path), std::move(bytes), durable, log);
}

// With no queue, nothing was ever handed over and so nothing can have failed.
bool DiskFiles::drainWrites() const { return queue_ ? queue_->drain() : true; }

} // namespace engine
