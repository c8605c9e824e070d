// The web page's export and import of the data directory: what goes out comes back byte for byte
// and always imports, and an archive with anything wrong in it changes nothing.
#include "platform/web/save_archive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/disk_files.h"
#include "persistence/save_store.h"
#include "support/temp_dir.h"

namespace platform::web {
namespace {

// A scratch data directory for one side of an import or export, with its own DiskFiles and Log, so
// two of them in a test share no state through these members. The directory is deleted when the
// object goes out of scope.
class Dir {
  public:
    Dir() {
        path_ = support::freshDir("archive");
        files = std::make_unique<engine::DiskFiles>(path_);
    }
    ~Dir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Writes past DiskFiles, so any name and any bytes can be planted. The temporary stream closes
    // at the end of the statement, so nothing needs draining.
    void put(const std::string& name, const std::string& text) { std::ofstream(path_ / name, std::ios::binary) << text; }
    // Keyed by file name, so comparing two results ignores listing order and catches missing,
    // extra and altered files alike.
    std::map<std::string, std::vector<uint8_t>> contents() const {
        std::map<std::string, std::vector<uint8_t>> out;
        for (const auto& f : std::filesystem::directory_iterator(path_))
            out[f.path().filename().string()] = *files->read(f.path());
        return out;
    }
    std::filesystem::path path_;
    std::unique_ptr<engine::DiskFiles> files;
    engine::Log log;
};

// ASSERT_TRUE needs a void function, and a failure leaves this helper only, not the test that
// called it.
void saveGold(Dir& d, double gold) {
    ::SaveData data;
    data.currentGold = gold;
    ASSERT_TRUE(persistence::saveRecord(*d.files, d.log, data));
    d.files->drainWrites(); // on the disk before the test lists the directory
}

TEST(SaveArchive, WhatIsExportedImportsBackTheSame) {
    Dir from;
    saveGold(from, 1234.5);
    ::SaveWeapon weapons;
    weapons.Sword[6] = true;
    ASSERT_TRUE(persistence::saveRecord(*from.files, from.log, weapons));
    from.files->drainWrites();
    from.put("settings.txt", "f musicVol -80\ni tutorial 1\n");
    // Copies set aside and a save in progress stay behind: an archive holding them would not import.
    from.put("SaveVX.dat.unreadable", "kept for support");
    from.put("settings.txt.unreadable", "a damaged settings file");
    from.put("SaveVX.dat.tmp", "a save in progress");

    std::vector<uint8_t> archive = exportDataDir(*from.files, 1767225600);
    // Six files are on the disk; only the two records and settings.txt may go out.
    ASSERT_EQ(readArchive(archive).entries.size(), 3u);
    Dir to;
    saveGold(to, 7); // older progress in the other browser is replaced
    // The archive carries its own SaveVXWeapons.dat, so this text must be overwritten, while the
    // set-aside copy below must survive.
    to.put("SaveVXWeapons.dat", "older weapons the archive does not have");
    to.put("SaveVXWeapons.dat.unreadable.2", "a copy set aside here, kept for a person to look at");
    ImportResult r = importDataDir(*to.files, to.log, archive);
    ASSERT_TRUE(r.ok) << r.message;
    auto expected = from.contents();
    for (const char* left : {"SaveVX.dat.tmp", "SaveVX.dat.unreadable", "settings.txt.unreadable"})
        expected.erase(left);
    // If the import had deleted this copy, [] would add an empty entry to expected alone, and the
    // comparison would fail.
    expected["SaveVXWeapons.dat.unreadable.2"] = to.contents()["SaveVXWeapons.dat.unreadable.2"];
    EXPECT_EQ(to.contents(), expected);
    EXPECT_EQ(persistence::loadRecord<::SaveData>(*to.files, to.log)->currentGold, 1234.5);
}

TEST(SaveArchive, AnArchiveWithAnythingWrongChangesNothing) {
    Dir good;
    saveGold(good, 99);
    good.put("settings.txt", "f sfxVol 0\n");
    const std::vector<uint8_t> archive = exportDataDir(*good.files);
    auto entries = readArchive(archive).entries;
    // The cases below index entry 0 as the save and entry 1 as the settings.
    ASSERT_EQ(entries.size(), 2u);

    auto with = [&](std::vector<ArchiveEntry> e) { return writeArchive(e); };
    std::vector<ArchiveEntry> damagedSave = entries, badSettings = entries, stranger = entries, foreignRecord = entries;
    // Repacked by with(), so the archive itself is well formed and only the record inside is
    // broken.
    damagedSave[0].bytes.resize(damagedSave[0].bytes.size() / 2);
    badSettings[1].bytes = {'x', ' ', 'y'};
    stranger.push_back({"notes.txt", {'h', 'i'}});
    foreignRecord[0].name = "SaveVXWeapons.dat"; // the currency record where the weapons belong
    // Ends 188 bytes past the first 512-byte tar header.
    std::vector<uint8_t> cut(archive.begin(), archive.begin() + 700);
    std::vector<uint8_t> noise(2048, 'x');
    std::vector<uint8_t> path = with({{"../SaveVX.dat", entries[0].bytes}});
    std::vector<uint8_t> huge(maxArchiveBytes() + 1, 0);
    std::vector<ArchiveEntry> bigEntry = entries;
    // One byte over the limit for a single file.
    bigEntry[0].bytes.resize(persistence::kMaxSaveFileBytes + 1);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // A fragment of the expected message, which shows the archive was refused for the intended
        // reason.
        const char* says;
    } cases[] = {
        {"a damaged save", with(damagedSave), "SaveVX.dat cannot be read"},
        {"unreadable settings", with(badSettings), "settings.txt"},
        {"a file of no save", with(stranger), "notes.txt is not a file of this game"},
        {"a record of another file", with(foreignRecord), "SaveVXWeapons.dat cannot be read"},
        {"a cut-short archive", cut, "cut short"},
        {"not an archive", noise, "not a tar archive"},
        {"a path in a name", path, "a file name with a folder"},
        {"no save at all", with({}), "no save file"},
        {"larger than a save set", huge, "larger than any set of saves"},
        {"a file larger than a save", with(bigEntry), "a file of a size no save has"},
    };
    for (const Case& c : cases) {
        Dir to;
        saveGold(to, 5);
        auto before = to.contents();
        ImportResult r = importDataDir(*to.files, to.log, c.bytes);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << c.what << ": " << r.message;
        // Bad settings come after a good save of 99 gold, so an import that wrote entries while
        // still checking them would have replaced the 5 here.
        EXPECT_EQ(to.contents(), before) << c.what;
    }
}

} // namespace
} // namespace platform::web
