// The common save and load of any record to its file in the data directory. Every save replaces the
// whole file atomically; a load gives the record or nothing, and a file it cannot read is set aside
// rather than left to be overwritten, so nothing a player earned disappears without a trace.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/services.h"
#include "persistence/save_records.h"

namespace persistence {

// Per-kill saves stay fast; the pause and quit sweeps and purchases ask for durable ones, which
// reach the storage (file, then directory) before the save returns.
enum class Durability { Fast, Durable };

// The data directory followed directly by the file name ("/SaveVX.dat"); nothing is inserted between.
std::filesystem::path savePath(const engine::Files& files, std::string_view fileName);

// Writes bytes over the file atomically; on failure logs the path and the reason and returns false.
bool saveBytes(engine::Files& files, engine::Log& log, std::string_view fileName,
               const std::vector<uint8_t>& bytes, Durability durability);

// Reads the file and decodes it as the layout's record into `record`. A missing file logs
// "Save file not found in <path>"; a file of another record class is left alone silently; a file
// that cannot be decoded is moved aside to <path>.unreadable and logged. All three return false.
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
