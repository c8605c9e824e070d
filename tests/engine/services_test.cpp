#include "fixture.h"

using namespace engine;

TEST(Settings, SurviveARestartAndAMissingKeyReadsZero) {
    auto dir = enginetest::freshDir("settings");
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
    auto dir = enginetest::freshDir("settings-bad");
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

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    auto dir = enginetest::freshDir("files");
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
