/*
 * Turns write errors into words for the player, keeps the running health of saving, and supplies
 * the default file operations built on the virtual read, write and move calls. Each submitted
 * write passes its result to the health record, which later feeds the note about unsaved progress.
 * An unreadable file is renamed out of the way, or left alone when that fails.
 */
#include "engine/files.h"

#include <cerrno>
#include <cstring>

#include "engine/log.h"

namespace engine {

std::string writeFailureWords(int e) {
    switch (e) {
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "the data folder may not be written";
    case ENOENT:
    case ENOTDIR: return "the data folder is gone";
    case ENAMETOOLONG: return "the data folder's path is too long";
    case EIO: return "the disk reported an error";
    case EFBIG: return "the files have grown too large for the disk";
    case EMFILE:
    case ENFILE: return "too many files are open";
    default: return std::strerror(e);
    }
}

// A standing reason outranks single results: once one is set, later successes and failures change
// nothing here.
void WriteHealth::record(const WriteResult& r) {
    std::lock_guard lk(m_);
    State next = state_;
    if (!standing_.empty()) return;
    next.failing = !r.ok;
    next.reason = r.ok ? std::string() : (r.why.empty() ? r.error : r.why);
    // Sticky: a later success clears failing and reason but not this, since progress was lost at
    // some point.
    next.everFailed = state_.everFailed || !r.ok;
    // Repeated identical results leave version_ alone, so it moves only when there is something
    // new to show.
    if (next.failing == state_.failing && next.reason == state_.reason && next.everFailed == state_.everFailed) return;
    state_ = std::move(next);
    version_.fetch_add(1, std::memory_order_release);
}

void WriteHealth::standing(std::string reason) {
    std::lock_guard lk(m_);
    standing_ = reason;
    state_.failing = true;
    state_.reason = std::move(reason);
    version_.fetch_add(1, std::memory_order_release);
}

WriteHealth::State WriteHealth::state() const {
    std::lock_guard lk(m_);
    return state_;
}

// Checks the size after reading the whole file, so maxBytes limits what is returned, not the
// memory used; a file of exactly maxBytes is accepted.
FileRead Files::readLimited(const std::filesystem::path& path, size_t maxBytes) const {
    FileRead r;
    if (!exists(path)) {
        r.status = present(path) ? FileRead::Status::NotRegular : FileRead::Status::Missing;
        if (r.status == FileRead::Status::NotRegular) r.reason = "it is not a regular file";
        return r;
    }
    auto bytes = read(path);
    if (!bytes) {
        r.status = FileRead::Status::Failed;
        r.reason = "it cannot be read";
    } else if (bytes->size() > maxBytes) {
        r.status = FileRead::Status::TooLarge;
        r.reason = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        r.bytes = std::move(*bytes);
    }
    return r;
}

// Writes before returning, on the caller's thread; a failure reaches the caller only through
// health_, the log and the next drainWrites.
void Files::submitWrite(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log) {
    WriteResult r = writeAtomic(path, bytes.data(), bytes.size(), durable);
    health_.record(r);
    if (!r.ok) {
        failedSinceDrain_ = true;
        log.error("Save file not written to " + path + ": " + r.error);
    }
}

// Nothing waits here, so this only reports failures since the previous call and resets the flag:
// after one failed write it returns false, then true.
bool Files::drainWrites() const {
    bool ok = !failedSinceDrain_;
    failedSinceDrain_ = false;
    return ok;
}

std::string unsavedProgressNote(const Files& files) {
    WriteHealth::State s = files.writeHealth().state();
    if (!s.everFailed) return {};
    // The reason is empty when a write failed and a later one succeeded, hence the fallback words.
    return "progress was not saved: " + (s.reason.empty() ? std::string("a write failed") : s.reason) +
           " (the log names each file)";
}

Files::SetAside Files::setAside(const std::filesystem::path& path, std::string_view what, const std::string& reason,
                                Log& log) {
    SetAside out;
    std::string head = std::string(what) + " " + path.string() + " is unreadable (" + reason + ")";
    // The first free name: nothing set aside before is ever replaced, however many copies there are.
    for (uint64_t n = 1;; ++n) {
        std::filesystem::path to = path;
        // With "a.sav.unreadable" already present, n = 2 gives "a.sav.unreadable.2".
        to += n == 1 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
        if (present(to)) continue;
        if (moveAside(path, to)) {
            out.moved = true;
            out.to = to;
            break;
        }
        // Taken in the meantime: try the next name; anything else means it cannot be moved.
        if (!present(to)) break;
    }
    if (out.moved) {
        log.error(head + "; moved aside to " + out.to.string());
        markChecked(path);
    } else {
        leaveAlone(path);
        log.error(head + " and could not be moved aside; it is left alone and not written this session");
    }
    return out;
}

} // namespace engine
