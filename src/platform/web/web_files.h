// The data directory in the browser: files in the page's memory, each also stored in IndexedDB the
// moment it is written (a transaction of its own), so a reload, a closed tab or a phone that ends
// the page keeps what was saved. Every save is still written atomically as on the desktop
// (temporary file, rename); only the finished file goes to the store. The page (store.js) reads
// the store into the folder before the game starts, and writes nothing in a tab that does not hold
// the game.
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

// The store takes the data folder as it stands now, in one transaction: an import's files, and no
// file the import removed.
void mirrorStore();

} // namespace platform::web
