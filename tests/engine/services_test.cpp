#include "fixture.h"

#include <algorithm>
#include <fstream>

#include "engine/disk_files.h"

using namespace engine;

TEST(Settings, SurviveARestartAndAMissingKeyReadsZero) {
    enginetest::ScratchDir scratch{"settings"};
    const std::filesystem::path dir = scratch.path;
    {
        Log log;
        DiskFiles files(dir);
        FileSettings s(files, log);
        EXPECT_EQ(s.getFloat("musicLvl"), 0.0f);
        EXPECT_EQ(s.getInt("ScreenShot"), 0);
        s.setFloat("musicLvl", -80.0f);
        s.setInt("ScreenShot", 12);
        s.flush();
    }
    Log log;
    DiskFiles files(dir);
    FileSettings s(files, log);
    EXPECT_EQ(s.getFloat("musicLvl"), -80.0f);
    EXPECT_EQ(s.getInt("ScreenShot"), 12);
    EXPECT_FALSE(s.hasKey("sfxLvl"));
    std::filesystem::remove_all(dir);
}

TEST(Settings, ADamagedFileIsSetAsideAndLogged) {
    enginetest::ScratchDir scratch{"settings-bad"};
    const std::filesystem::path dir = scratch.path;
    {
        DiskFiles files(dir);
        std::string junk = "f musicLvl banana\n";
        files.writeAtomic(dir / "settings.txt", std::vector<uint8_t>(junk.begin(), junk.end()));
    }
    Log log;
    DiskFiles files(dir);
    FileSettings s(files, log);
    EXPECT_FALSE(s.hasKey("musicLvl"));
    EXPECT_TRUE(files.exists(dir / "settings.txt.unreadable"));
    EXPECT_TRUE(log.contains((dir / "settings.txt").string()));
    std::filesystem::remove_all(dir);
}

// Every damaged settings file is kept, each under its own name, and so is anything else in its place.
TEST(Settings, EveryDamagedFileIsKeptUnderItsOwnName) {
    enginetest::ScratchDir scratch{"settings-twice"};
    const std::filesystem::path dir = scratch.path;
    for (int round = 1; round <= 2; ++round) {
        std::ofstream(dir / "settings.txt") << "garbage " << round << "\n";
        Log log;
        DiskFiles files(dir);
        FileSettings s(files, log);
        EXPECT_TRUE(log.contains("moved aside to " + (dir / "settings.txt.unreadable").string() +
                                 (round == 2 ? ".2" : "")));
    }
    std::filesystem::create_directory(dir / "settings.txt");
    Log log;
    DiskFiles files(dir);
    FileSettings s(files, log);
    EXPECT_TRUE(log.contains("it is a directory, not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.txt.unreadable.3"));
    s.setInt("ScreenShot", 1);
    s.flush();
    files.drainWrites();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "settings.txt"));
    std::filesystem::remove_all(dir);
}

TEST(Files, OneGameHoldsADirectoryAndClearsTheTemporaryFilesOfAKilledOne) {
    enginetest::ScratchDir scratch{"claim"};
    const std::filesystem::path dir = scratch.path;
    for (const char* name : {"SaveVX.dat.relic-tmp-abc123", "SaveVX.dat.tmp", "settings.txt.tmp", "notes.tmp"})
        std::ofstream(dir / name) << "x";
    DiskFiles first(dir);
    std::string message;
    ASSERT_EQ(first.claim(message), DiskFiles::Claim::Held) << message;
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveVX.dat.relic-tmp-abc123"));
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveVX.dat.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.txt.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.tmp")) << "not a file of the game's";
    {
        DiskFiles second(dir);
        EXPECT_EQ(second.claim(message), DiskFiles::Claim::Busy);
        EXPECT_NE(message.find("another copy of the game is already playing"), std::string::npos) << message;
    }
    ASSERT_TRUE(first.writeAtomic(dir / "SaveVX.dat", std::vector<uint8_t>(3, 1)).ok);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SaveVX.dat", "notes.tmp", "relic-road.lock"}));
    std::filesystem::remove_all(dir);
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    enginetest::ScratchDir scratch{"files"};
    const std::filesystem::path dir = scratch.path;
    DiskFiles files(dir);
    auto path = dir / "SaveVX.dat";
    ASSERT_TRUE(files.writeAtomic(path, std::vector<uint8_t>(100, 1)).ok);
    ASSERT_TRUE(files.writeAtomic(path, std::vector<uint8_t>(3, 2), true).ok);
    EXPECT_EQ(*files.read(path), std::vector<uint8_t>(3, 2));
    EXPECT_FALSE(files.exists(dir / "SaveVX.dat.tmp"));
    auto bad = files.writeAtomic(dir / "no-such-dir" / "x.dat", std::vector<uint8_t>(1, 0));
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("no-such-dir"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Random, IsSeededInclusiveAndCanBeForced) {
    Random a(5), b(5);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.rangeInt(0, 100);
        EXPECT_EQ(v, b.rangeInt(0, 100));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        sawLo |= v == 0;
        sawHi |= v == 100;
        float f = a.rangeFloat(-2.0f, 2.0f);
        b.rangeFloat(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLo && sawHi);
    a.forceInts({0, 250});
    EXPECT_EQ(a.rangeInt(0, 100), 0);
    EXPECT_EQ(a.rangeInt(0, 100), 100) << "a forced value is kept inside the range";
}

TEST(Urls, OnlyWebAddressesAreOpened) {
    RecordingUrlOpener urls;
    EXPECT_TRUE(urls.open("https://example.org/game"));
    EXPECT_FALSE(urls.open("file:///etc/passwd"));
    EXPECT_FALSE(urls.open("https://example.org/$(reboot) x"));
    EXPECT_FALSE(urls.open("-https://x"));
    EXPECT_EQ(urls.opened.size(), 1u);
}
