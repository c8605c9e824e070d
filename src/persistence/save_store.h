// The common save and load of any record to its file in the data directory. Every save replaces the
// whole file atomically, off the frame (the game thread encodes, the files' writer writes); a load
// gives the record or nothing. Nothing is replaced that was not loaded: a file the game cannot read
// as its record (another record, damaged, too large, unreadable, a directory or anything that is not
// a file) is set aside and logged, or, where it cannot be moved, left alone and not written again this
// session, so nothing a player earned disappears without a trace.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/services.h"
#include "persistence/save_records.h"

namespace persistence {

// Every save is handed to the writer and the game goes on. Per-kill saves are fast; the sweeps,
// purchases, stage entries, freed prisoners and the end of the road ask for durable ones, which the
// writer syncs to the storage (file, then directory) when their turn comes. No frame waits on the
// disk: quitting (and the page's end in the browser) waits for the queue.
enum class Durability { Fast, Durable };

// No save record comes near this size (the largest is about a kilobyte, a long scene name adds a
// few); a file above it is set aside without being read.
inline constexpr size_t kMaxSaveFileBytes = 64 * 1024;

// The data directory followed directly by the file name ("/SaveVX.dat"); nothing is inserted between.
std::filesystem::path savePath(const engine::Files& files, std::string_view fileName);

// Hands bytes to the writer to replace the file atomically. The first write of a name this session
// that was never loaded looks at what is there first, and sets it aside if it is not this game's
// record. Returns true once queued; a failure is logged with the path when the writer meets it, and
// shows in the top bar until a write succeeds (the files' write health). A name left alone this
// session is not written (false).
bool saveBytes(engine::Files& files, engine::Log& log, std::string_view fileName,
               const std::vector<uint8_t>& bytes, Durability durability);
// The same, handing over bytes that are not needed any more (no copy).
bool saveBytes(engine::Files& files, engine::Log& log, std::string_view fileName, std::vector<uint8_t>&& bytes,
               Durability durability);

// Reads the file and decodes it as the layout's record into `record`. A missing file logs
// "Save file not found in <path>"; anything else that does not decode as this record is set aside
// to <path>.unreadable (or .unreadable.2 …) and logged with the reason. All of these return false.
bool loadInto(engine::Files& files, engine::Log& log, std::string_view fileName, const RecordLayout& layout,
              void* record);

template <class R>
bool saveRecord(engine::Files& files, engine::Log& log, std::string_view fileName, const R& record,
                Durability durability = Durability::Fast) {
    return saveBytes(files, log, fileName, encodeRecord(record), durability);
}

template <class R>
std::optional<R> loadRecord(engine::Files& files, engine::Log& log, std::string_view fileName) {
    R record{};
    if (!loadInto(files, log, fileName, RecordTraits<R>::layout(), &record)) return std::nullopt;
    return record;
}

// The same, to and from the record's own file of the save table.
template <class R>
bool saveRecord(engine::Files& files, engine::Log& log, const R& record,
                Durability durability = Durability::Fast) {
    return saveRecord(files, log, RecordTraits<R>::fileName, record, durability);
}
template <class R> std::optional<R> loadRecord(engine::Files& files, engine::Log& log) {
    return loadRecord<R>(files, log, RecordTraits<R>::fileName);
}

} // namespace persistence
