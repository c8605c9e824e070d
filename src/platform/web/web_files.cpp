#include "platform/web/web_files.h"

#include <emscripten.h>

// The page keeps one sync running at a time and runs another after it when asked meanwhile.
EM_JS(void, relic_js_sync_storage, (), { Module.relicStorage.sync(); });

namespace platform::web {

void syncStorage() { relic_js_sync_storage(); }

engine::WriteResult WebFiles::writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                          bool durable) {
    engine::WriteResult r = DiskFiles::writeAtomic(path, data, size, durable);
    if (r.ok) syncStorage();
    return r;
}

bool WebFiles::moveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    bool ok = DiskFiles::moveAside(from, to);
    if (ok) syncStorage();
    return ok;
}

} // namespace platform::web
