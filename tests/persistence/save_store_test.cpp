// The save store over real files: where files go, what a missing, foreign or damaged file does,
// and that nothing a player earned is overwritten without a copy being kept.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/disk_files.h"
#include "persistence/save_store.h"
#include "stream_bytes.h"
#include "temp_dir.h"

using namespace persistence;
using testing_streams::Bytes;
using testing_streams::readFile;
using testing_streams::TempDir;

namespace {

// Puts bytes on disk directly, without the store, so a test can set up a file the store knows
// nothing about. An existing file is replaced, and the stream is closed when the function returns.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Counts the entries of this directory alone; a subdirectory counts as one, whatever it holds.
size_t filesIn(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

// Disk files that remember whether each write asked to be durable.
class RecordingFiles : public engine::DiskFiles {
  public:
    using DiskFiles::DiskFiles;
    engine::WriteResult writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                    bool durable) override {
        // Noted before the write is tried, so a write that fails is counted too. The tests look at
        // the list only after a drain or a durable save has returned, when the queued writes have
        // arrived here.
        durables.push_back(durable);
        return DiskFiles::writeAtomic(path, data, size, durable);
    }
    std::vector<bool> durables;
};

class SaveStore : public ::testing::Test {
  protected:
    TempDir dir;
    // The log outlives the files: their writer may still log while it finishes.
    engine::Log log;
    RecordingFiles files{dir.path()};
};

TEST_F(SaveStore, AMissingFileLogsItsPathAndCreatesNothing) {
    // The first load takes the record's own file name and the second names it outright. Names
    // start with a slash and are appended to the directory, which is why the logged path is
    // dir.file with that name.
    EXPECT_FALSE(loadRecord<SaveData>(files, log));
    EXPECT_FALSE(loadRecord<SaveScene>(files, log, "/SaveVXScene.dat"));
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.entries()[0].text, "Save file not found in " + dir.file("/SaveVX.dat"));
    EXPECT_EQ(log.entries()[1].text, "Save file not found in " + dir.file("/SaveVXScene.dat"));
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

TEST_F(SaveStore, ASaveIsReadBackAndASecondSaveReplacesIt) {
    SaveData first;
    first.currentGold = 1234.5;
    first.goldScore = 99;
    ASSERT_TRUE(saveRecord(files, log, first));
    ASSERT_TRUE(files.drainWrites());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "SaveVX.dat"))
        << "the data directory followed by the name";

    SaveData second;
    second.currentRelic = 3;
    second.instagramRewardCollected = true;
    ASSERT_TRUE(saveRecord(files, log, second, Durability::Durable));
    auto back = loadRecord<SaveData>(files, log);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->currentGold, 0.0);
    EXPECT_EQ(back->goldScore, 0);
    EXPECT_EQ(back->currentRelic, 3.0);
    EXPECT_TRUE(back->instagramRewardCollected);
    ASSERT_TRUE(files.drainWrites());
    EXPECT_EQ(readFile(dir.file("/SaveVX.dat")), encodeRecord(second)) << "nothing appended";
    EXPECT_EQ(files.durables, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(filesIn(dir.path()), 1u) << "no temporary file left behind";
}

TEST_F(SaveStore, AnUndecodableFileIsSetAsideWithItsReasonAndLoadsNothing) {
    SaveKillCount kills;
    kills.killCountScore = 5000;
    auto good = encodeRecord(kills);
    auto cut =
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    auto flipped = good;
    // A stream has to begin with the header's record byte, 0, so changing this one byte is enough
    // for the file not to count as a save stream.
    flipped[0] = 0x42;
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Each reason comes from a different check. The random bytes do begin with 0, like a header,
    // but only four of the sixteen bytes that should follow are there, so the stream ends inside
    // it.
    const Bad cases[] = {
        {"empty", {}, "empty file"},
        {"cut short by an interrupted save", cut, "exceeds the bytes left"},
        {"not a stream", flipped, "not a save stream"},
        {"huge length prefix", Bytes().header().u8(12).i32(2).u8s({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).b,
         "exceeds"},
        {"random bytes", {0x00, 0x13, 0x77, 0x01, 0x99}, "stream ends inside"},
    };
    const std::string path = dir.file("/SaveVXKillCount.dat");
    for (const auto& c : cases) {
        log.clear();
        // The copy from the case before has to go, or this one would be set aside under a numbered
        // name and the checks below would look at the wrong file.
        std::filesystem::remove(path + ".unreadable");
        writeFile(path, c.bytes);
        EXPECT_FALSE(loadRecord<SaveKillCount>(files, log)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
        // Set aside means the same bytes under another name, not a repaired or shortened file.
        EXPECT_EQ(readFile(path + ".unreadable"), c.bytes) << c.name << ": the player's bytes are kept";
        ASSERT_EQ(log.entries().size(), 1u) << c.name;
        const std::string& text = log.entries()[0].text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": " << text;
        EXPECT_NE(text.find(".unreadable"), std::string::npos) << text;
    }
}

TEST_F(SaveStore, ASecondBadFileDoesNotReplaceTheFirstOneSetAside) {
    const std::string path = dir.file("/SaveVXArmorer.dat");
    writeFile(path, {1, 2, 3});
    EXPECT_FALSE(loadRecord<SaveArmorer>(files, log));
    // The game goes on and saves defaults; that file is then damaged too.
    writeFile(path, {4, 5});
    EXPECT_FALSE(loadRecord<SaveArmorer>(files, log));
    EXPECT_EQ(readFile(path + ".unreadable"), (std::vector<uint8_t>{1, 2, 3}));
    // The first copy has no number, so the second one gets 2.
    EXPECT_EQ(readFile(path + ".unreadable.2"), (std::vector<uint8_t>{4, 5}));
}

TEST_F(SaveStore, ASaveThatCannotWriteLogsThePathAndTheReason) {
    // The data directory vanished under the game: the write fails, and the game goes on.
    std::filesystem::remove_all(dir.path());
    EXPECT_TRUE(saveRecord(files, log, SaveLeaders{}, Durability::Durable)) << "handed over, the frame goes on";
    EXPECT_FALSE(files.drainWrites());
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
    const std::string& text = log.entries()[0].text;
    EXPECT_EQ(text.rfind("Save file not written to " + dir.file("/SaveVXLeader.dat") + ": ", 0), 0u) << text;
    EXPECT_GT(text.size(),
              std::string("Save file not written to ").size() + dir.file("/SaveVXLeader.dat").size() + 2);
}

TEST_F(SaveStore, VendorFilesAreIndependent) {
    SaveRescuedVendors2 second;
    second.prisoner2Saved = true;
    ASSERT_TRUE(saveRecord(files, log, second));
    EXPECT_TRUE(loadRecord<SaveRescuedVendors2>(files, log)->prisoner2Saved);
    EXPECT_FALSE(loadRecord<SaveRescuedVendors>(files, log));
    EXPECT_FALSE(loadRecord<SaveRescuedVendors3>(files, log));
    ASSERT_TRUE(files.drainWrites());
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

} // namespace

namespace {

// Disk files that cannot move anything aside (a file system that refuses the rename).
class StuckFiles : public engine::DiskFiles {
  public:
    using DiskFiles::DiskFiles;
    // Everything else is still the real disk, so files can be read and written as usual and only
    // the rename fails.
    bool moveAside(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
};

// The effective user decides what may be opened, so that is the id to ask for.
bool runningAsRoot() { return ::geteuid() == 0; }

// A kill-count file the game wrote, with one byte changed where `find` first stands.
std::vector<uint8_t> patched(std::string_view find, std::string_view with) {
    SaveKillCount k;
    k.killCountScore = 40;
    auto bytes = encodeRecord(k);
    std::string text(bytes.begin(), bytes.end());
    size_t at = text.find(find);
    // Exactly as many bytes are replaced as are put in, so the length stays the same and the
    // length prefixes stay true. "Save\xFF" overwrites "SaveK" and leaves "Save\xFFillCount",
    // still 13 bytes, so the damage is found in the text and not in the framing. `find` has to
    // occur in the record, or replace throws.
    text.replace(at, with.size(), with);
    return {text.begin(), text.end()};
}

} // namespace

// Whatever stands where a save file belongs and is not that file's record (a file that cannot be read
// is the next test): it is set aside (or, where
// it cannot be moved, left alone and not written this session), logged with its path and reason, and
// nothing loads from it.
TEST_F(SaveStore, DamagedInputsAreSetAsideOrLeftAloneAndNothingLoadsFromThem) {
    SaveKillCount earned;
    earned.killCountScore = 40;
    const auto good = encodeRecord(earned);
    auto twoByte = good;
    twoByte[twoByte.size() - 2] = 2; // the last Boolean
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make; // puts the damage in place
        const char* reason;
    };
    const Case cases[] = {
        {"a file of another record", [&](const std::string& p) { writeFile(p, encodeRecord(SaveData{})); },
         "the stream holds SaveData, not SaveKillCount"},
        {"a directory", [&](const std::string& p) { std::filesystem::create_directories(p + "/inside"); },
         "it is a directory, not a file"},
        {"a named pipe", [&](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "it is a named pipe, not a file"},
        {"a file far too large",
         [&](const std::string& p) {
             writeFile(p, good);
             std::filesystem::resize_file(p, 3'000'000'000ull); // sparse: takes no room
         },
         "it holds 3000000000 bytes, over the limit of 65536"},
        {"a damaged member name",
         [&](const std::string& p) { writeFile(p, patched("killCountScore", "killCountScorf")); },
         "member killCountScore is missing"},
        {"a Boolean byte of 2", [&](const std::string& p) { writeFile(p, twoByte); }, "bad Boolean byte 2"},
        {"text that is not UTF-8", [&](const std::string& p) { writeFile(p, patched("SaveKillCount", "Save\xFF")); },
         "invalid UTF-8 in a class name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        RecordingFiles f{d.path()};
        log.clear();
        const std::string p = d.file("/SaveVXKillCount.dat");
        c.make(p);
        EXPECT_FALSE(loadRecord<SaveKillCount>(f, log));
        ASSERT_EQ(log.entries().size(), 1u);
        const std::string& text = log.entries()[0].text;
        EXPECT_EQ(text.rfind("Save file " + p + " is unreadable (" + c.reason, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with("; moved aside to " + p + ".unreadable")) << text;
        EXPECT_FALSE(f.present(p));
        EXPECT_TRUE(f.present(p + ".unreadable"));
        // The name is free again: the game's next save goes in, and the copy stays.
        EXPECT_TRUE(saveRecord(f, log, earned, Durability::Durable));
        ASSERT_TRUE(f.drainWrites());
        EXPECT_EQ(readFile(p), good);
        EXPECT_TRUE(f.present(p + ".unreadable"));
    }
}

// Root reads every file whatever its permissions, so the case is only seen as another user.
TEST_F(SaveStore, AFileThatCannotBeReadIsSetAsideWithTheSystemsReason) {
    if (runningAsRoot()) GTEST_SKIP() << "running as root: permissions do not stop a read";
    const std::string path = dir.file("/SaveVX.dat");
    writeFile(path, encodeRecord(SaveData{}));
    // Taking away all permissions stops the read but not the move: a rename needs write access to
    // the directory, not to the file.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(loadRecord<SaveData>(files, log));
    EXPECT_TRUE(log.contains("Save file " + path + " is unreadable (Permission denied"));
    EXPECT_TRUE(files.present(path + ".unreadable"));
}

TEST_F(SaveStore, WhatCannotBeMovedIsLeftAloneAndNotWrittenThisSession) {
    StuckFiles stuck{dir.path()};
    const std::string path = dir.file("/SaveVX.dat");
    // A perfectly readable record, only of the wrong class, so the file is worth keeping although
    // it cannot be loaded here.
    const auto foreign = encodeRecord(SaveKillCount{});
    writeFile(path, foreign);
    EXPECT_FALSE(loadRecord<SaveData>(stuck, log));
    ASSERT_EQ(log.entries().size(), 1u);
    const std::string& text = log.entries()[0].text;
    EXPECT_EQ(text.rfind("Save file " + path + " is unreadable (the stream holds SaveKillCount, not SaveData", 0), 0u)
        << text;
    EXPECT_TRUE(text.ends_with(" and could not be moved aside; it is left alone and not written this session"))
        << text;
    // The failed move is remembered for this name. Both kinds of save are refused at once, and
    // nothing is queued that could fail later, so the drain still reports success.
    EXPECT_FALSE(saveRecord(stuck, log, SaveData{}, Durability::Durable));
    EXPECT_FALSE(saveRecord(stuck, log, SaveData{}));
    EXPECT_TRUE(stuck.drainWrites());
    EXPECT_EQ(readFile(path), foreign) << "the file the game did not load is untouched";
}

// The quit sweep writes files the session may never have loaded: the first write of such a name
// looks first, so another record's file is set aside rather than replaced.
TEST_F(SaveStore, TheFirstWriteOfANameNeverLoadedKeepsWhatWasThere) {
    const std::string path = dir.file("/SaveVXKillCount.dat");
    const auto foreign = encodeRecord(SaveData{});
    writeFile(path, foreign);
    SaveKillCount kills;
    kills.tapScore = 7;
    EXPECT_TRUE(saveRecord(files, log, kills, Durability::Durable));
    ASSERT_TRUE(files.drainWrites());
    EXPECT_EQ(readFile(path), encodeRecord(kills));
    EXPECT_EQ(readFile(path + ".unreadable"), foreign);
    EXPECT_TRUE(log.contains("moved aside to " + path + ".unreadable"));
    // Written once, the name is the game's: later saves do not look again.
    log.clear();
    EXPECT_TRUE(saveRecord(files, log, kills, Durability::Durable));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SaveStore, TheThousandthCopyGetsItsOwnNameAndNoOlderOneIsReplaced) {
    const std::string path = dir.file("/SaveVXArmorer.dat");
    writeFile(path + ".unreadable", {0});
    // The unnumbered copy and numbers 2 to 999 make 999 copies, so the next free number is 1000.
    // Each holds its own number cut to one byte, 999 becoming 231, which shows below that the last
    // one was not replaced.
    for (int n = 2; n <= 999; ++n) writeFile(path + ".unreadable." + std::to_string(n), {static_cast<uint8_t>(n)});
    writeFile(path, {9, 9, 9});
    EXPECT_FALSE(loadRecord<SaveArmorer>(files, log));
    EXPECT_EQ(readFile(path + ".unreadable.999"), std::vector<uint8_t>{static_cast<uint8_t>(999 & 0xFF)});
    EXPECT_EQ(readFile(path + ".unreadable.1000"), (std::vector<uint8_t>{9, 9, 9}));
    EXPECT_TRUE(log.contains("moved aside to " + path + ".unreadable.1000"));
}

TEST_F(SaveStore, TheWritesOfOneFileCoalesceAndTheLastOneWins) {
    if (!engine::WriteQueue::kThreaded) GTEST_SKIP() << "saves are written at once in this build";
    const std::string path = dir.file("/SaveVX.dat");
    // Looked at once (missing), as the load sweep does; a first write would look and wait.
    EXPECT_FALSE(loadRecord<SaveData>(files, log));
    EXPECT_FALSE(loadRecord<SaveKillCount>(files, log));
    // Holding the writer keeps the saves waiting, so the queue can be looked at in a settled
    // state.
    files.writer().hold(true);
    for (int gold = 1; gold <= 50; ++gold) {
        SaveData d;
        d.currentGold = gold;
        ASSERT_TRUE(saveRecord(files, log, d));
    }
    ASSERT_TRUE(saveRecord(files, log, SaveKillCount{}));
    // Fifty saves of one file and one of another leave two entries, because a newer save takes the
    // place of the one still waiting for the same path.
    EXPECT_EQ(files.writer().waiting(), 2u) << "one write per file waits, however many saves";
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written while the writer is held";
    files.writer().hold(false);
    ASSERT_TRUE(files.drainWrites());
    EXPECT_EQ(loadRecord<SaveData>(files, log)->currentGold, 50.0);
    // Two writes reached the disk for 51 saves, so the 49 older gold values were dropped and not
    // written one after the other.
    EXPECT_EQ(files.durables, (std::vector<bool>{false, false}));
}

// No frame waits on the disk: a durable save (a purchase, a stage entered) is queued like any other
// and synced when its turn comes; a read in the meantime sees it, and quitting waits for it.
TEST_F(SaveStore, ADurableSaveWaitsForNothingAndIsReadBackBeforeItIsWritten) {
    if (!engine::WriteQueue::kThreaded) GTEST_SKIP() << "saves are written at once in this build";
    EXPECT_FALSE(loadRecord<SaveData>(files, log));
    EXPECT_FALSE(loadRecord<SaveKillCount>(files, log));
    files.writer().hold(true);
    ASSERT_TRUE(saveRecord(files, log, SaveKillCount{}));
    SaveData d;
    d.goldScore = 3;
    EXPECT_TRUE(saveRecord(files, log, d, Durability::Durable)) << "returned with the writer held";
    EXPECT_FALSE(std::filesystem::exists(dir.file("/SaveVX.dat")));
    auto back = loadRecord<SaveData>(files, log);
    ASSERT_TRUE(back) << "the queued bytes are what was last saved";
    EXPECT_EQ(back->goldScore, 3);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        files.writer().hold(false);
    });
    EXPECT_TRUE(files.drainWrites()) << "quitting waits for both";
    EXPECT_TRUE(std::filesystem::exists(dir.file("/SaveVXKillCount.dat")));
    EXPECT_EQ(readFile(dir.file("/SaveVX.dat")), encodeRecord(d));
    release.join();
    EXPECT_EQ(files.durables, (std::vector<bool>{false, true}));
}

TEST_F(SaveStore, AFailedQueuedWriteIsLoggedWithItsPathAndTheGameGoesOn) {
    std::filesystem::remove_all(dir.path());
    // True means only that the save was accepted. The directory is already gone, but that shows
    // when the write is carried out, so a caller who needs the outcome must drain or save durably.
    EXPECT_TRUE(saveRecord(files, log, SaveData{})) << "a fast save is handed over";
    EXPECT_FALSE(files.drainWrites()) << "the drain reports it";
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.entries()[0].text.rfind("Save file not written to " + dir.file("/SaveVX.dat") + ": ", 0), 0u);
    std::filesystem::create_directories(dir.path());
    // A failed write does not block its name, unlike a file that could not be moved aside: once
    // the directory is back, the same file can be saved again.
    EXPECT_TRUE(saveRecord(files, log, SaveData{}, Durability::Durable)) << "the next save works again";
}
