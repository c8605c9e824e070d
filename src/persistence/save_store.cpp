#include "persistence/save_store.h"

#include <functional>

namespace persistence {

std::filesystem::path savePath(const engine::Files& files, std::string_view fileName) {
    // Joined as text: the file names begin with "/", which a path join would take as a new root.
    std::string path = files.dataDir().string();
    path += fileName;
    return path;
}

namespace {

// The save file the game keeps under that name, or null for a name outside the save table.
const SaveFileInfo* saveFileNamed(std::string_view fileName) {
    for (const auto& f : saveFiles())
        if (f.fileName == fileName) return &f;
    return nullptr;
}

using Decode = std::function<DecodeOutcome(std::span<const uint8_t>)>;

// Reads and decodes the file; sets aside whatever is there and does not decode. True when it
// decoded; `missing` tells a missing file from one set aside. Without `decode` any readable file passes.
bool readRecord(engine::Files& files, engine::Log& log, const std::filesystem::path& path, const Decode& decode,
                bool& missing) {
    missing = false;
    // A write of this file still waiting is read from the writer's queue: what is read is what was
    // last saved, and the frame does not wait for the disk.
    engine::FileRead r = files.readLimited(path, kMaxSaveFileBytes);
    if (r.status == engine::FileRead::Status::Missing) {
        missing = true;
        files.markChecked(path);
        return false;
    }
    std::string reason = r.reason;
    if (r.ok()) {
        DecodeOutcome o = decode ? decode(r.bytes) : DecodeOutcome{};
        if (o.ok()) {
            files.markChecked(path);
            return true;
        }
        reason = o.error.describe();
    }
    files.setAside(path, "Save file", reason, log);
    return false;
}

} // namespace

bool saveBytes(engine::Files& files, engine::Log& log, std::string_view fileName,
               const std::vector<uint8_t>& bytes, Durability durability) {
    return saveBytes(files, log, fileName, std::vector<uint8_t>(bytes), durability);
}

bool saveBytes(engine::Files& files, engine::Log& log, std::string_view fileName, std::vector<uint8_t>&& bytes,
               Durability durability) {
    // Plain text on the way in: a save on every kill builds no path object.
    const std::string& dir = files.dataDir().native();
    std::string path;
    path.reserve(dir.size() + fileName.size());
    path.append(dir).append(fileName);
    if (!files.checked(path) && files.writable(path)) {
        // Never loaded this session: look before replacing, so a file the game did not read is kept.
        Decode decode;
        if (const SaveFileInfo* f = saveFileNamed(fileName))
            decode = [f](std::span<const uint8_t> b) {
                std::vector<FieldValue> values;
                return f->decode(b, values);
            };
        bool missing = false;
        readRecord(files, log, path, decode, missing);
    }
    if (!files.writable(path)) return false;
    // Durable or not, the frame goes on: the writer syncs a durable one when its turn comes, and
    // quitting waits for the queue.
    files.submitWrite(std::move(path), std::move(bytes), durability == Durability::Durable, log);
    return true;
}

bool loadInto(engine::Files& files, engine::Log& log, std::string_view fileName, const RecordLayout& layout,
              void* record) {
    auto path = savePath(files, fileName);
    if (!files.writable(path)) {
        log.error("Save file " + path.string() + " is left alone this session");
        return false;
    }
    bool missing = false;
    Decode decode = [&](std::span<const uint8_t> b) { return layout.decode(b, record); };
    if (readRecord(files, log, path, decode, missing)) return true;
    if (missing) log.error("Save file not found in " + path.string());
    return false;
}

} // namespace persistence
