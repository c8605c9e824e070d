#include "platform/web/web_files.h"

#include <emscripten.h>

// The page's store (store.js) keeps each file of the data folder as one IndexedDB record.
EM_JS(void, relic_js_store_put, (const char* name, const uint8_t* bytes, int size),
      { relicStore.put(UTF8ToString(name), HEAPU8.subarray(bytes, bytes + size)); });
EM_JS(void, relic_js_store_move, (const char* from, const char* to, const uint8_t* bytes, int size), {
    relicStore.move(UTF8ToString(from), UTF8ToString(to),
                    size >= 0 ? HEAPU8.subarray(bytes, bytes + size) : null);
});
EM_JS(void, relic_js_store_mirror, (), { relicStore.mirror(); });

namespace platform::web {

namespace {

// Only the data folder's own files are stored; anything else the game writes stays in memory.
bool stored(const engine::Files& files, const std::filesystem::path& path) {
    return path.parent_path() == files.dataDir();
}

} // namespace

void mirrorStore() {
    relic_js_store_mirror();
}

engine::WriteResult WebFiles::writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                          bool durable) {
    engine::WriteResult r = DiskFiles::writeAtomic(path, data, size, durable);
    if (r.ok && stored(*this, path))
        relic_js_store_put(path.filename().c_str(), data, static_cast<int>(size));
    return r;
}

bool WebFiles::moveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!DiskFiles::moveAside(from, to)) return false;
    if (stored(*this, from)) {
        // What was set aside is kept under its new name, for a person to look at.
        auto bytes = read(to);
        relic_js_store_move(from.filename().c_str(), to.filename().c_str(), bytes ? bytes->data() : nullptr,
                            bytes ? static_cast<int>(bytes->size()) : -1);
    }
    return true;
}

} // namespace platform::web
