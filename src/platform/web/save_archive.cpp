/*
 * Packs the game's data directory into a tar archive and restores it from one. exportDataDir
 * gathers the saves and settings and passes them to writeArchive; importDataDir sends the bytes
 * through readArchive and checks each entry according to its kind. kindOf sorts files by name
 * alone and serves both directions, as do the octal and checksum conventions of the headers. One
 * bad entry rejects the whole archive, so an import replaces nothing until every entry has passed.
 */
#include "platform/web/save_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/disk_files.h"
#include "persistence/save_records.h"

namespace platform::web {

namespace {

constexpr size_t kBlock = 512;
constexpr const char* kSettings = "settings.txt";
// A save or the settings is never larger; a bigger entry is not one of ours.
constexpr uint64_t kLargestFile = persistence::kMaxSaveFileBytes;

// Fills from the right, so unused places stay zero: 0644 in a field of 8 gives 0000644 and a NUL.
// Digits that do not fit are dropped from the top, so the caller must pick a width large enough
// for the value.
void putOctal(uint8_t* field, size_t width, uint64_t value) {
    // width - 1 octal digits and a NUL, as tar writes them.
    std::string digits(width - 1, '0');
    for (size_t i = width - 1; i-- > 0 && value;) {
        digits[i] = static_cast<char>('0' + (value & 7));
        value >>= 3;
    }
    std::memcpy(field, digits.data(), width - 1);
    field[width - 1] = 0;
}

// Accepts leading spaces, then octal digits, then only NULs or spaces; a field without a digit is
// an error and not zero. The digits 644 build up as 6, 52, 420.
std::optional<uint64_t> readOctal(const uint8_t* field, size_t width) {
    uint64_t v = 0;
    size_t i = 0;
    while (i < width && field[i] == ' ') ++i;
    bool any = false;
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (v > (UINT64_MAX >> 3)) return std::nullopt;
        v = (v << 3) | static_cast<uint64_t>(field[i] - '0');
        any = true;
    }
    for (; i < width; ++i)
        if (field[i] != 0 && field[i] != ' ') return std::nullopt;
    if (!any) return std::nullopt;
    return v;
}

// The checksum's own eight bytes count as spaces, so the sum is the same before that field is
// filled in and after, which lets writer and reader share this function.
uint64_t checksum(const uint8_t* header) {
    uint64_t sum = 0;
    for (size_t i = 0; i < kBlock; ++i) sum += (i >= 148 && i < 156) ? ' ' : header[i];
    return sum;
}

// Import joins the name to the data directory, so separators and the dot names must not pass. The
// cast to unsigned lets bytes from 0x80 up, as in UTF-8, through where char is signed.
bool plainName(std::string_view n) {
    if (n.empty() || n.size() > 99 || n == "." || n == "..") return false;
    return std::all_of(n.begin(), n.end(), [](char c) { return c != '/' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; });
}

// "<file>.unreadable", "<file>.unreadable.2", ...: a copy set aside, kept for a person to look at.
bool setAsideOf(std::string_view name, std::string_view file) {
    const std::string aside = std::string(file) + ".unreadable";
    if (name == aside) return true;
    return name.size() > aside.size() + 1 && name.substr(0, aside.size() + 1) == aside + "." &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(aside.size()) + 1, name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// What a file of the data directory is to the game.
enum class Kind { Save, Settings, SetAside, Other };
// Sets *save only for Kind::Save; for the other kinds the caller's pointer stays as it was. Names
// in the save list may start with a slash, which is removed before comparing.
Kind kindOf(std::string_view name, const persistence::SaveFileInfo** save) {
    if (name == kSettings) return Kind::Settings;
    if (setAsideOf(name, kSettings)) return Kind::SetAside;
    for (const auto& f : persistence::saveFiles()) {
        std::string_view file = f.fileName;
        if (!file.empty() && file.front() == '/') file.remove_prefix(1);
        if (name == file) {
            *save = &f;
            return Kind::Save;
        }
        if (setAsideOf(name, file)) return Kind::SetAside;
    }
    return Kind::Other;
}

// The settings reader sets a damaged file aside; a file it keeps is a good one.
bool settingsRead(const std::vector<uint8_t>& bytes, std::string& why) {
    std::error_code ec;
    // Each call in a run gets its own directory name, and the remove_all below clears what an
    // earlier run may have left under it.
    static int serial = 0;
    auto dir = std::filesystem::temp_directory_path(ec) / ("relic-import-check-" + std::to_string(++serial));
    std::filesystem::remove_all(dir, ec);
    bool good = false;
    {
        // The inner block ends the life of the settings and scratch objects before their directory
        // is removed.
        engine::DiskFiles scratch(dir);
        engine::Log quiet;
        if (scratch.writeAtomic(dir / kSettings, bytes).ok) {
            engine::FileSettings settings(scratch, quiet, kSettings);
            // Good needs both signs: the file is still in its place after reading, and no error
            // was logged.
            good = scratch.exists(dir / kSettings) && quiet.count(engine::LogLevel::Error) == 0;
            if (!good) why = quiet.entries().empty() ? "the settings cannot be read" : quiet.entries().back().text;
        } else {
            why = "the settings could not be checked";
        }
    }
    std::filesystem::remove_all(dir, ec);
    return good;
}

} // namespace

// Room for each save file and the settings at their largest, with a header each, plus the two
// closing blocks. importDataDir refuses anything larger before parsing it.
size_t maxArchiveBytes() {
    return (persistence::saveFiles().size() + 1) * (kBlock + persistence::kMaxSaveFileBytes) + 2 * kBlock;
}

std::vector<uint8_t> writeArchive(const std::vector<ArchiveEntry>& entries, int64_t mtime) {
    std::vector<uint8_t> out;
    for (const ArchiveEntry& e : entries) {
        uint8_t h[kBlock] = {};
        std::memcpy(h, e.name.data(), std::min<size_t>(e.name.size(), 99));
        putOctal(h + 100, 8, 0644);
        putOctal(h + 108, 8, 0);
        putOctal(h + 116, 8, 0);
        putOctal(h + 124, 12, e.bytes.size());
        putOctal(h + 136, 12, static_cast<uint64_t>(std::max<int64_t>(0, mtime)));
        h[156] = '0';
        std::memcpy(h + 257, "ustar", 6);
        std::memcpy(h + 263, "00", 2);
        // The checksum comes last because it covers all the other fields. Its sum is at most 512 *
        // 255 = 130560, octal 377000, so six digits, a NUL and a space fill the eight bytes.
        putOctal(h + 148, 7, checksum(h));
        h[155] = ' ';
        out.insert(out.end(), h, h + kBlock);
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
        // Pads to a full block: 1000 bytes get 24 more, while 1024 get none thanks to the outer
        // remainder.
        out.resize(out.size() + (kBlock - e.bytes.size() % kBlock) % kBlock, 0);
    }
    out.resize(out.size() + 2 * kBlock, 0);
    return out;
}

ArchiveRead readArchive(std::span<const uint8_t> bytes) {
    ArchiveRead r;
    size_t at = 0;
    auto fail = [&](const std::string& why) {
        r.entries.clear();
        r.error = why + " (at byte " + std::to_string(at) + ")";
        return r;
    };
    while (true) {
        // The check at the end of the loop keeps at within bytes.size(), so this subtraction
        // cannot wrap.
        if (bytes.size() - at < kBlock) return fail("the archive ends without its closing blocks");
        const uint8_t* h = bytes.data() + at;
        // One zero block ends the reading; what follows it is not looked at.
        if (std::all_of(h, h + kBlock, [](uint8_t b) { return b == 0; })) break;
        if (std::memcmp(h + 257, "ustar", 5) != 0) return fail("not a tar archive");
        auto sum = readOctal(h + 148, 8);
        if (!sum || *sum != checksum(h)) return fail("a damaged header");
        if (h[156] != '0' && h[156] != 0) return fail("an entry that is not a plain file");
        if (h[345] != 0) return fail("a file inside a folder");
        // A name that fills all 100 bytes has no NUL, so strnlen bounds the scan; plainName then
        // refuses it as longer than 99.
        std::string name(reinterpret_cast<const char*>(h), strnlen(reinterpret_cast<const char*>(h), 100));
        if (!plainName(name)) return fail("a file name with a folder or odd characters");
        auto size = readOctal(h + 124, 12);
        if (!size || *size > kLargestFile) return fail("a file of a size no save has");
        at += kBlock;
        if (bytes.size() - at < *size) return fail("the archive is cut short inside " + name);
        for (const ArchiveEntry& e : r.entries)
            if (e.name == name) return fail(name + " is in the archive twice");
        r.entries.push_back({name, std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                        bytes.begin() + static_cast<std::ptrdiff_t>(at + *size))});
        at += static_cast<size_t>((*size + kBlock - 1) / kBlock * kBlock);
        if (at > bytes.size()) return fail("the archive is cut short inside " + name);
    }
    return r;
}

std::vector<uint8_t> exportDataDir(const engine::Files& files, int64_t mtime) {
    // Saves still on their way to the disk belong in the archive.
    files.drainWrites();
    std::vector<ArchiveEntry> entries;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(files.dataDir(), ec)) {
        std::string name = f.path().filename().string();
        // Only the saves and the settings: temporary files of a save in progress are not part of what
        // was saved, and copies set aside are not saves (an archive holding one would not import).
        const persistence::SaveFileInfo* save = nullptr;
        const Kind kind = kindOf(name, &save);
        if (!f.is_regular_file(ec) || (kind != Kind::Save && kind != Kind::Settings)) continue;
        if (auto bytes = files.read(f.path())) entries.push_back({name, std::move(*bytes)});
    }
    // Directory order is unspecified; sorting makes the same files and mtime give the same
    // archive.
    std::sort(entries.begin(), entries.end(), [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.name < b.name; });
    return writeArchive(entries, mtime);
}

ImportResult importDataDir(engine::Files& files, engine::Log& log, std::span<const uint8_t> archive) {
    ImportResult result;
    if (archive.size() > maxArchiveBytes()) {
        result.message = "Nothing was imported: the file is larger than any set of saves";
        log.error(result.message);
        return result;
    }
    ArchiveRead read = readArchive(archive);
    if (!read.error.empty()) {
        result.message = "Nothing was imported: " + read.error;
        log.error(result.message);
        return result;
    }
    int saves = 0;
    for (const ArchiveEntry& e : read.entries) {
        const persistence::SaveFileInfo* save = nullptr;
        switch (kindOf(e.name, &save)) {
        case Kind::Save: {
            std::vector<persistence::FieldValue> values;
            // The decoded values are thrown away; decoding serves only as the check.
            persistence::DecodeOutcome o = save->decode(e.bytes, values);
            if (!o.ok()) {
                result.message = "Nothing was imported: " + e.name + " cannot be read: " + o.error.describe();
                log.error(result.message);
                return result;
            }
            ++saves;
            break;
        }
        case Kind::Settings: {
            std::string why;
            if (!settingsRead(e.bytes, why)) {
                result.message = "Nothing was imported: " + e.name + ": " + why;
                log.error(result.message);
                return result;
            }
            break;
        }
        // Accepted undecoded and not counted as a save, but written with the rest below.
        case Kind::SetAside: break;
        case Kind::Other:
            result.message = "Nothing was imported: " + e.name + " is not a file of this game";
            log.error(result.message);
            return result;
        }
    }
    // Without this check an archive of settings alone would pass, and the clean-up at the end
    // would delete the current saves.
    if (saves == 0) {
        result.message = "Nothing was imported: the archive holds no save file";
        log.error(result.message);
        return result;
    }
    // Every file is good. A save of the game's still on its way to the disk must not land over an
    // imported file: it lands first.
    files.drainWrites();
    // The archive's files replace the game's, one atomic write each; then the
    // game files the archive does not hold go, so nothing of the old progress mixes with the new.
    for (const ArchiveEntry& e : read.entries) {
        // A failure here returns before the clean-up, so no old file is removed; result.files then
        // tells how many entries were already written.
        engine::WriteResult w = files.writeAtomic(files.dataDir() / e.name, e.bytes, true);
        if (!w.ok) {
            result.message = "Import stopped: " + w.error;
            log.error(result.message);
            return result;
        }
        ++result.files;
    }
    std::error_code ec;
    // The paths are collected first and removed afterwards, so the directory does not change while
    // it is being walked.
    std::vector<std::filesystem::path> stale;
    for (const auto& f : std::filesystem::directory_iterator(files.dataDir(), ec)) {
        std::string name = f.path().filename().string();
        const persistence::SaveFileInfo* save = nullptr;
        bool inArchive = std::any_of(read.entries.begin(), read.entries.end(), [&](const ArchiveEntry& e) { return e.name == name; });
        const Kind kind = kindOf(name, &save);
        if (!inArchive && (kind == Kind::Save || kind == Kind::Settings)) stale.push_back(f.path());
    }
    for (const auto& p : stale) std::filesystem::remove(p, ec);
    result.ok = true;
    // The first number counts every entry, the second only the decoded saves: three saves and the
    // settings give 4 files (3 saves).
    result.message = "Imported " + std::to_string(result.files) + " files (" + std::to_string(saves) + " saves)";
    log.info(result.message + " into " + files.dataDir().string());
    return result;
}

} // namespace platform::web
