// The save store over real files: where files go, what a missing, foreign or damaged file does,
// and that nothing a player earned is overwritten without a copy being kept.
#include <gtest/gtest.h>

#include <fstream>

#include "persistence/save_store.h"
#include "stream_bytes.h"
#include "temp_dir.h"

using namespace persistence;
using testing_streams::Bytes;
using testing_streams::readFile;
using testing_streams::TempDir;

namespace {

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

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
        durables.push_back(durable);
        return DiskFiles::writeAtomic(path, data, size, durable);
    }
    std::vector<bool> durables;
};

class SaveStore : public ::testing::Test {
  protected:
    TempDir dir;
    RecordingFiles files{dir.path()};
    engine::Log log;
};

TEST_F(SaveStore, AMissingFileLogsItsPathAndCreatesNothing) {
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
    EXPECT_EQ(readFile(dir.file("/SaveVX.dat")), encodeRecord(second)) << "nothing appended";
    EXPECT_EQ(files.durables, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(filesIn(dir.path()), 1u) << "no temporary file left behind";
}

TEST_F(SaveStore, AnotherRecordsFileLoadsAsNothingSilentlyAndStaysInPlace) {
    ASSERT_TRUE(saveRecord(files, log, SaveData{}, Durability::Fast));
    std::filesystem::copy_file(dir.file("/SaveVX.dat"), dir.file("/SaveVXKillCount.dat"));
    EXPECT_FALSE(loadRecord<SaveKillCount>(files, log));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.file("/SaveVXKillCount.dat")));
}

TEST_F(SaveStore, AnUndecodableFileIsSetAsideWithItsReasonAndLoadsNothing) {
    SaveKillCount kills;
    kills.killCountScore = 5000;
    auto good = encodeRecord(kills);
    auto cut =
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    auto flipped = good;
    flipped[0] = 0x42;
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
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
        std::filesystem::remove(path + ".unreadable");
        writeFile(path, c.bytes);
        EXPECT_FALSE(loadRecord<SaveKillCount>(files, log)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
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
    EXPECT_EQ(readFile(path + ".unreadable.2"), (std::vector<uint8_t>{4, 5}));
}

TEST_F(SaveStore, ASaveThatCannotWriteLogsThePathAndTheReason) {
    // A directory where the temporary file would go makes the write fail.
    std::filesystem::create_directories(dir.file("/SaveVXLeader.dat.tmp"));
    EXPECT_FALSE(saveRecord(files, log, SaveLeaders{}));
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
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

} // namespace
