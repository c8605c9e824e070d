// The player's data directory as one file to keep or move to another browser: a plain tar archive
// of the save files and the settings (copies the game set aside stay behind: they are not saves, and
// an export must always import). Importing checks every save with the game's own strict reader
// before anything is replaced.
// Standard library only, so the desktop's tests hold it too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/services.h"
#include "persistence/save_store.h"

namespace platform::web {

// The largest archive of a whole save set: every save file and the settings at their largest
// (64 KiB each), each with its header, and the closing blocks. Anything larger is not one.
size_t maxArchiveBytes();

struct ArchiveEntry {
    std::string name; // a plain file name, no folders
    std::vector<uint8_t> bytes;
};

// A ustar archive of the entries, in the order given.
std::vector<uint8_t> writeArchive(const std::vector<ArchiveEntry>& entries, int64_t mtime = 0);

struct ArchiveRead {
    std::vector<ArchiveEntry> entries;
    std::string error; // empty when the archive is good
};
// Reads an archive of plain files; anything else in it (folders, links, names with a path, a bad
// header or a cut-short file) is an error.
ArchiveRead readArchive(std::span<const uint8_t> bytes);

// Every save and the settings in the data directory, by name; set-aside copies and temporary files
// stay out.
std::vector<uint8_t> exportDataDir(const engine::Files& files, int64_t mtime = 0);

struct ImportResult {
    bool ok = false;
    std::string message; // what was done, or why nothing was
    int files = 0;       // files written
};
// Replaces the game's files in the data directory with the archive's: the 22 saves and the settings
// (set-aside copies in an archive of an older page are kept too). Nothing changes unless the archive
// is no larger than a save set, every save in it decodes, the settings read and no other file is in
// it. Saves and settings the archive does not hold are removed, so the game starts as the archive
// was made; the copies set aside here stay for a person to look at.
ImportResult importDataDir(engine::Files& files, engine::Log& log, std::span<const uint8_t> archive);

} // namespace platform::web
