#include "engine/files.h"

#include "engine/log.h"

namespace engine {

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

void Files::submitWrite(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log) {
    WriteResult r = writeAtomic(path, bytes.data(), bytes.size(), durable);
    if (!r.ok) {
        failedSinceDrain_ = true;
        log.error("Save file not written to " + path + ": " + r.error);
    }
}

bool Files::drainWrites() const {
    bool ok = !failedSinceDrain_;
    failedSinceDrain_ = false;
    return ok;
}

Files::SetAside Files::setAside(const std::filesystem::path& path, std::string_view what, const std::string& reason,
                                Log& log) {
    SetAside out;
    std::string head = std::string(what) + " " + path.string() + " is unreadable (" + reason + ")";
    // The first free name: nothing set aside before is ever replaced, however many copies there are.
    for (uint64_t n = 1;; ++n) {
        std::filesystem::path to = path;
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
