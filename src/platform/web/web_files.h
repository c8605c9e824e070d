// The data directory in the browser: files in emscripten's file system under a folder kept in
// IndexedDB. Every save is written atomically as on the desktop (temporary file, rename), then the
// folder is synced to IndexedDB at once, so a reload or a closed tab keeps what was saved.
#pragma once

#include "engine/disk_files.h"
#include "engine/services.h"

namespace platform::web {

class WebFiles : public engine::DiskFiles {
  public:
    using DiskFiles::DiskFiles;
    using Files::writeAtomic;
    engine::WriteResult writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                    bool durable) override;
    bool moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

// Starts a sync of the data folder to IndexedDB; while one runs, another follows it, so the last
// write always reaches the storage.
void syncStorage();

} // namespace platform::web
