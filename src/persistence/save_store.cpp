#include "persistence/save_store.h"

namespace persistence {

std::filesystem::path savePath(const engine::Files& files, std::string_view fileName) {
    // Joined as text: the file names begin with "/", which a path join would take as a new root.
    std::string path = files.dataDir().string();
    path += fileName;
    return path;
}

bool saveBytes(engine::Files& files, engine::Log& log, std::string_view fileName,
               const std::vector<uint8_t>& bytes, Durability durability) {
    auto path = savePath(files, fileName);
    engine::WriteResult r = files.writeAtomic(path, bytes, durability == Durability::Durable);
    if (!r.ok) log.error("Save file not written to " + path.string() + ": " + r.error);
    return r.ok;
}

namespace {

// The first free name beside the file: <path>.unreadable, else <path>.unreadable.2, .3 …, so that a
// second bad file never replaces the first one set aside.
std::filesystem::path asideName(const engine::Files& files, const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".unreadable";
    for (int n = 2; files.exists(aside) && n < 1000; ++n) {
        aside = path;
        aside += ".unreadable." + std::to_string(n);
    }
    return aside;
}

} // namespace

bool loadInto(engine::Files& files, engine::Log& log, std::string_view fileName, const RecordLayout& layout,
              void* record) {
    auto path = savePath(files, fileName);
    if (!files.exists(path)) {
        log.error("Save file not found in " + path.string());
        return false;
    }
    auto bytes = files.read(path);
    if (!bytes) {
        // Present but not readable (permissions, a directory): leave it where it is for the player.
        log.error("Save file " + path.string() + " could not be read");
        return false;
    }
    DecodeOutcome o = layout.decode(*bytes, record);
    switch (o.status) {
    case DecodeOutcome::Status::Ok:
        return true;
    case DecodeOutcome::Status::WrongClass:
        return false;
    case DecodeOutcome::Status::Unreadable:
        break;
    }
    auto aside = asideName(files, path);
    if (files.moveAside(path, aside))
        log.error("Save file " + path.string() + " is unreadable (" + o.error.describe() +
                  "); moved aside to " + aside.string());
    else
        log.error("Save file " + path.string() + " is unreadable (" + o.error.describe() +
                  ") and could not be moved aside");
    return false;
}

} // namespace persistence
