/*
 * Checks the engine's services against a real file system, process environment and text. The
 * settings and file tests each work in a scratch directory of their own, and build DiskFiles on it
 * first, then FileSettings on top with a Log. Writes handed over with submitWrite are judged after
 * drainWrites, which waits for them and tells whether they went through. The remaining tests cover
 * the seeded random source, the filter on web addresses, the choice of data directory and the
 * escaping of printed text.
 */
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
        // The settings refer to files and log, so they are declared last and destroyed first. The
        // block ends before the second set is built, which can then learn the values from the disk
        // alone.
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
    // A missing key and a stored zero both read as zero; hasKey tells them apart.
    EXPECT_FALSE(s.hasKey("sfxLvl"));
    std::filesystem::remove_all(dir);
}

TEST(Settings, ADamagedFileIsSetAsideAndLogged) {
    enginetest::ScratchDir scratch{"settings-bad"};
    const std::filesystem::path dir = scratch.path;
    {
        DiskFiles files(dir);
        // The line has a key and a value, but the value is no number, so the file as a whole
        // counts as damaged.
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
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before FileSettings reads it.
        std::ofstream(dir / "settings.txt") << "garbage " << round << "\n";
        Log log;
        DiskFiles files(dir);
        FileSettings s(files, log);
        // Round 1 moves the file to settings.txt.unreadable. Round 2 finds that name taken and
        // uses settings.txt.unreadable.2, so the first copy is not overwritten.
        EXPECT_TRUE(log.contains("moved aside to " + (dir / "settings.txt.unreadable").string() +
                                 (round == 2 ? ".2" : "")));
    }
    // Round 2 moved the file away, so the name is free for a directory, which becomes number 3 in
    // the same series.
    std::filesystem::create_directory(dir / "settings.txt");
    Log log;
    DiskFiles files(dir);
    FileSettings s(files, log);
    EXPECT_TRUE(log.contains("it is a directory, not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.txt.unreadable.3"));
    // With the directory out of the way a save must work again and leave a regular file under the
    // usual name.
    s.setInt("ScreenShot", 1);
    s.flush();
    files.drainWrites();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "settings.txt"));
    std::filesystem::remove_all(dir);
}

TEST(Files, OneGameHoldsADirectoryAndClearsOnlyItsOwnTemporaryFiles) {
    enginetest::ScratchDir scratch{"claim"};
    const std::filesystem::path dir = scratch.path;
    // A killed game's leftovers go; names that only look like them are a player's and stay.
    const std::vector<std::string> ours = {"SaveVX.dat.relic-tmp-abc12345", "SaveMob3NewDmg.dat.relic-tmp-0000zzzz",
                                           "settings.txt.relic-tmp-k2j4l6m8"};
    // Each name misses the pattern somewhere: abc123 has six characters instead of eight, ABCDEFGH
    // is upper case, notes.dat and Save.dat are not the game's file names, and a plain .tmp lacks
    // the marker.
    const std::vector<std::string> foreign = {"holiday.relic-tmp-photos.txt", "SaveVX.dat.relic-tmp-abc123",
                                              "SaveVX.dat.relic-tmp-ABCDEFGH", "notes.dat.relic-tmp-abc12345",
                                              "SaveVX.dat.tmp", "settings.txt.tmp", "Save.dat.relic-tmp-abc12345"};
    for (const auto& name : ours) std::ofstream(dir / name) << "x";
    for (const auto& name : foreign) std::ofstream(dir / name) << "x";
    // A link with the game's pattern is taken away, never what it points at.
    std::ofstream(dir / "target.txt") << "kept";
    std::filesystem::create_symlink(dir / "target.txt", dir / "SaveVX.dat.relic-tmp-linklink");
    DiskFiles first(dir);
    std::string message;
    // The claim does the sweep as well, so the leftovers are gone as soon as it returns Held.
    ASSERT_EQ(first.claim(message), DiskFiles::Claim::Held) << message;
    for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const auto& name : foreign) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name << " is not the game's";
    EXPECT_TRUE(std::filesystem::exists(dir / "target.txt"));
    {
        // Both holders live in one process here, so the lock has to belong to the DiskFiles object
        // and not to the process.
        DiskFiles second(dir);
        EXPECT_EQ(second.claim(message), DiskFiles::Claim::Busy);
        EXPECT_NE(message.find("another copy of the game is already playing"), std::string::npos) << message;
    }
    // The lock file gone: the directory itself is still held.
    std::filesystem::remove(dir / DiskFiles::kLockName);
    {
        DiskFiles second(dir);
        EXPECT_EQ(second.claim(message), DiskFiles::Claim::Busy) << message;
    }
    Log log;
    // Confirming puts back the lock file removed above, as the directory is still the one first
    // claimed.
    EXPECT_TRUE(first.confirmClaim(log));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / DiskFiles::kLockName)) << "taken again before a sweep";
    std::filesystem::remove_all(dir);
}

TEST(Files, ADirectoryMovedFromUnderTheGameIsNoLongerWritten) {
    enginetest::ScratchDir scratch{"moved"};
    const std::filesystem::path dir = scratch.path;
    DiskFiles files(dir);
    std::string message;
    ASSERT_EQ(files.claim(message), DiskFiles::Claim::Held) << message;
    auto away = dir;
    // This appends to the last path element and gives a sibling directory; the /= operator would
    // name a place inside the directory being moved.
    away += "-away";
    std::filesystem::rename(dir, away);
    // The path now leads to a new, empty directory. The claim belongs to the one that was renamed,
    // so comparing paths would not show the change.
    std::filesystem::create_directories(dir);
    Log log;
    EXPECT_FALSE(files.confirmClaim(log));
    EXPECT_TRUE(log.contains("is no longer the one this game locked")) << log.entries().back().text;
    files.submitWrite((dir / "SaveVX.dat").string(), {1, 2, 3}, true, log);
    files.drainWrites();
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveVX.dat")) << "another game may hold the new one";
    // A write that is refused counts as a failure, just like one the disk turns down.
    EXPECT_TRUE(files.writeHealth().state().failing);
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(away);
}

TEST(Files, WriteHealthShowsAFailureUntilAWriteSucceeds) {
    enginetest::ScratchDir scratch{"health"};
    const std::filesystem::path dir = scratch.path;
    Log log;
    DiskFiles files(dir);
    // The folder goes after DiskFiles was built on it, so the writes below have nowhere to land.
    std::filesystem::remove_all(dir);
    files.submitWrite((dir / "SaveVX.dat").string(), {1}, false, log);
    files.submitWrite((dir / "SaveVXKillCount.dat").string(), {1}, false, log);
    EXPECT_FALSE(files.drainWrites());
    auto s = files.writeHealth().state();
    EXPECT_TRUE(s.failing);
    EXPECT_EQ(s.reason, "the data folder is gone");
    // Each failing file is logged once, with its path, however often it is saved.
    files.submitWrite((dir / "SaveVX.dat").string(), {2}, false, log);
    files.drainWrites();
    // Three writes failed, but two of them were for SaveVX.dat, which leaves one error for each of
    // the two paths.
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("Save file not written to " + (dir / "SaveVX.dat").string() + ": "));
    std::filesystem::create_directories(dir);
    files.submitWrite((dir / "SaveVX.dat").string(), {3}, false, log);
    // One success is enough to clear the failing state, though SaveVXKillCount.dat has not been
    // submitted again since it failed.
    EXPECT_TRUE(files.drainWrites());
    s = files.writeHealth().state();
    EXPECT_FALSE(s.failing) << "the notice goes once a write succeeds";
    EXPECT_TRUE(s.everFailed) << "the run still ends as a failure";
    EXPECT_TRUE(log.contains("Save file written again to " + (dir / "SaveVX.dat").string()));
    std::filesystem::remove_all(dir);
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    enginetest::ScratchDir scratch{"files"};
    const std::filesystem::path dir = scratch.path;
    DiskFiles files(dir);
    auto path = dir / "SaveVX.dat";
    ASSERT_TRUE(files.writeAtomic(path, std::vector<uint8_t>(100, 1)).ok);
    // The second content is shorter on purpose: writing 3 bytes over the old 100 in place would
    // leave 97 stale bytes behind them.
    ASSERT_TRUE(files.writeAtomic(path, std::vector<uint8_t>(3, 2), true).ok);
    EXPECT_EQ(*files.read(path), std::vector<uint8_t>(3, 2));
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "SaveVX.dat") << "no temporary file is left";
    // A missing parent directory comes back as a result with an error text that names the path,
    // not as an exception.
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
        // Both generators have the same seed, so they agree as long as they make the same draws in
        // the same order.
        EXPECT_EQ(v, b.rangeInt(0, 100));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        sawLo |= v == 0;
        sawHi |= v == 100;
        float f = a.rangeFloat(-2.0f, 2.0f);
        // The result is dropped; the draw keeps b in step with a for the next round.
        b.rangeFloat(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    // Each of the 101 values is expected about 20 times in 2000 draws, and the fixed seed makes
    // the outcome the same on every run.
    EXPECT_TRUE(sawLo && sawHi);
    a.forceInts({0, 250});
    EXPECT_EQ(a.rangeInt(0, 100), 0);
    // 250 is clamped to 100. Wrapping it into the range would give 48 instead.
    EXPECT_EQ(a.rangeInt(0, 100), 100) << "a forced value is kept inside the range";
}

TEST(Urls, OnlyWebAddressesAreOpened) {
    RecordingUrlOpener urls;
    EXPECT_TRUE(urls.open("https://example.org/game"));
    EXPECT_FALSE(urls.open("file:///etc/passwd"));
    EXPECT_FALSE(urls.open("https://example.org/$(reboot) x"));
    EXPECT_FALSE(urls.open("-https://x"));
    // Refused addresses are not recorded, so the one entry is the first call's.
    EXPECT_EQ(urls.opened.size(), 1u);
}

TEST(Paths, TheDataDirectoryFollowsAnAbsoluteXdgDataHomeOnly) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // A copy is needed because setenv may invalidate the text that getenv returned. Afterwards
    // oldXdg serves just to tell whether the variable was set.
    std::string keep = oldXdg ? oldXdg : "";
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/player", 1);
    const std::filesystem::path home = std::getenv("HOME");
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultDataDir(), std::filesystem::path("/srv/data/relic-road"));
    // The XDG rule: a relative value is ignored, as if unset.
    ::setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(defaultDataDir(), home / ".local/share/relic-road");
    // The environment is shared by the whole process, so the old value is put back for later
    // tests, and a variable that was unset is unset again.
    if (oldXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

TEST(Log, PrintedTextShowsControlCharactersEscaped) {
    // The tick mark contains the bytes 9c and 93, which alone would be control codes, so text must
    // be decoded as UTF-8 before it is judged. In the last case c2 9b is one control character and
    // prints as \x9b. Its literal is split because the 2 would otherwise be read as part of the
    // hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, é and ✓", "plain text, é and ✓"},
        {"\x1b]0;owned\x07title", "\\x1b]0;owned\\x07title"},
        {"line\nbreak\r\t", "line\\x0abreak\\x0d\\x09"},
        {"del\x7f", "del\\x7f"},
        {"csi\xc2\x9b" "2J", "csi\\x9b2J"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(printable(in), out);
}
