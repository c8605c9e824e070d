// The data directory as the built game meets it: one writer whatever stands at the lock file's
// name, directories that cannot hold files refused, and a full disk that is seen and never passes
// for a success.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;
using support::Background;
using support::eventually;
using support::freshDir;
using support::slurp;

// The game's exit status and its whole output (both streams), run through the shell as given.
std::pair<int, std::string> runCommand(const std::string& cmd) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen((cmd + " 2>&1").c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p.get())) > 0;) out.append(buf, n);
    const int status = p ? pclose(p.release()) : -1;
    return {support::exitCodeOf(status), out};
}
std::pair<int, std::string> runAll(const std::string& args) {
    return runCommand("'" + std::string(RELIC_BINARY) + "' " + args);
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A small memory file system of the test's own, where the machine lets it mount one (as root).
struct SmallDisk {
    fs::path at;
    bool mounted = false;
    SmallDisk(fs::path where, const std::string& options) : at(std::move(where)) {
        fs::create_directories(at);
        mounted = std::system(("mount -t tmpfs -o " + options + " tmpfs " + quoted(at) + " 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() { unmount(); }
    void unmount() {
        if (mounted) std::system(("umount " + quoted(at) + " 2>/dev/null").c_str());
        mounted = false;
    }
    // Fills it until nothing more fits: a file of all the room, then empty files for the inodes.
    void fill() const {
        std::system(("dd if=/dev/zero of=" + quoted(at / "filler") + " bs=4k 2>/dev/null").c_str());
        for (int i = 0; i < 100000; ++i) {
            std::ofstream f(at / ("inode" + std::to_string(i)));
            if (!f) break;
        }
    }
};

// Into the road, then striking every fifth of a second for as long as the game runs.
constexpr const char* kRoad = "18 press OpenLeaderSelection\n19 press Mob1Selection\n20 press PlayGame\n";
constexpr const char* kStrikes = "23 tap 360 700 every 0.2 until 20000\n";

// The saves in a directory, by name with their bytes.
std::map<std::string, std::string> savesIn(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.starts_with("Save") && name.ends_with(".dat")) out[name] = slurp(e.path());
    }
    return out;
}

} // namespace

// Whatever stands at the lock file's name, and whatever happens to it while a game plays, a second
// game on the directory is refused with the reason and the first goes on alone.
TEST(DataDir, NoSecondGameEverWritesADirectoryAGameHolds) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& data, const fs::path& outside)> before, whilePlaying;
        bool asUserOnly = false; // root reads and writes whatever the permissions
        std::string mountOptions; // the directory on a small disk of its own
    };
    const fs::path lock = "relic-road.lock";
    const Case cases[] = {
        {"the name is a directory", [&](auto& d, auto&) { fs::create_directories(d / lock); }, {}, false, ""},
        {"the lock file is mode 000",
         [&](auto& d, auto&) {
             std::ofstream(d / lock).put('x');
             fs::permissions(d / lock, fs::perms::none);
         },
         {}, true, ""},
        {"a link to a file outside", [&](auto& d, auto& out) { fs::create_symlink(out / "elsewhere", d / lock); }, {},
         false, ""},
        {"a link loop", [&](auto& d, auto&) { fs::create_symlink(lock, d / lock); }, {}, false, ""},
        {"the file deleted under the game", {}, [&](auto& d, auto&) { fs::remove(d / lock); }, false, ""},
        {"the file swapped under the game", {},
         [&](auto& d, auto&) {
             fs::remove(d / lock);
             std::ofstream(d / lock).put('y');
         },
         false, ""},
        {"no inodes left", {}, {}, false, "size=1m,nr_inodes=8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asUserOnly && ::geteuid() == 0) {
            std::printf("(skipped as root: %s)\n", c.name.c_str());
            continue;
        }
        auto dir = freshDir("lock");
        auto data = dir / "data", outside = dir / "outside";
        fs::create_directories(outside);
        std::optional<SmallDisk> disk;
        if (!c.mountOptions.empty()) {
            disk.emplace(data, c.mountOptions);
            if (!disk->mounted) {
                std::printf("(skipped: no small disk can be mounted here for %s)\n", c.name.c_str());
                continue;
            }
            disk->fill();
        }
        fs::create_directories(data);
        if (c.before) c.before(data, outside);
        std::ofstream(dir / "road.txt") << kRoad << kStrikes;
        Background first({"--headless", "--seconds", "600000", "--data-dir", data.string(), "--script",
                          (dir / "road.txt").string()},
                         dir / "first.txt");
        // Playing once its load sweep has looked for the saves.
        ASSERT_TRUE(eventually([&] { return slurp(dir / "first.txt").find("Save file not found in") != std::string::npos; }))
            << slurp(dir / "first.txt");
        if (c.whilePlaying) c.whilePlaying(data, outside);
        auto [code, out] = runAll("--headless --seconds 1 --data-dir " + quoted(data));
        EXPECT_EQ(code, 1) << out;
        EXPECT_NE(out.find("another copy of the game is already playing with the data directory " + data.string()),
                  std::string::npos)
            << out;
        EXPECT_FALSE(fs::exists(outside / "elsewhere")) << "nothing is made through a link";
        ::kill(first.pid, SIGTERM);
        EXPECT_EQ(first.wait(), 128 + SIGTERM) << slurp(dir / "first.txt");
        if (!disk) {
            auto check = runAll("save check " + quoted(data));
            EXPECT_EQ(check.first, 0) << check.second;
            EXPECT_TRUE(fs::exists(data / "SaveVXLeader.dat")) << "the first game saved";
        }
        disk.reset();
        fs::remove_all(dir);
    }
}

// A directory that can never hold a save is refused before anything is played, with the reason.
TEST(DataDir, ADirectoryThatCannotHoldFilesIsRefusedAtStart) {
    auto dir = freshDir("refused");
    std::ofstream(dir / "a-file") << "x";
    std::string deep = dir.string();
    while (deep.size() < 4100) deep += "/" + std::string(200, 'd');
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "a-file").string(), "is not a directory"},
        {"/dev/null", "is not a directory"},
        {"/proc", "cannot hold files"},
        {deep, "its path is too long"},
    };
    for (const auto& [data, reason] : cases) {
        auto [code, out] = runAll("--headless --seconds 1 --data-dir " + quoted(fs::path(data)));
        EXPECT_EQ(code, 1) << data.substr(0, 80) << ": " << out.substr(0, 400);
        EXPECT_NE(out.find(reason), std::string::npos) << out.substr(0, 400);
        EXPECT_EQ(out.find("Ran "), std::string::npos) << "nothing is played";
    }
    fs::remove_all(dir);
}

// A flag right after --data-dir is not a directory.
TEST(DataDir, AFlagIsNeverTakenForAFlagsValue) {
    auto [code, out] = runAll("--data-dir --headless --seconds 1");
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("--data-dir needs a value"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists("--headless"));
}

// A full disk: the top bar says so while the game plays on, the run fails, and every save written
// before stays whole.
TEST(DataDir, AFullDiskIsSeenAndTheOlderSavesStayWhole) {
    auto dir = freshDir("full");
    auto data = dir / "data";
    SmallDisk disk(data, "size=256k");
    std::ofstream(dir / "road.txt") << kRoad << "23 tap 360 700 every 0.2 until 58\n60 quit\n";
    if (disk.mounted) {
        ASSERT_EQ(runAll("--headless --seconds 17 --data-dir " + quoted(data)).first, 0);
        const auto before = savesIn(data);
        ASSERT_EQ(before.size(), 18u);
        disk.fill();
        auto [code, out] = runAll("--headless --data-dir " + quoted(data) + " --script " + quoted(dir / "road.txt") +
                                  " --dump-state " + quoted(dir / "dump.json"));
        EXPECT_EQ(code, 1) << out.substr(0, 2000);
        EXPECT_NE(out.find("progress was not saved: the disk is full"), std::string::npos) << out.substr(0, 2000);
        EXPECT_NE(out.find("Save file not written to " + (data / "SaveVX.dat").string() + ": "), std::string::npos);
        const std::string dump = slurp(dir / "dump.json");
        EXPECT_NE(dump.find("\"text\": \"Progress is not being saved: the disk is full\", \"shown\": true"),
                  std::string::npos)
            << "the top bar's notice";
        EXPECT_EQ(savesIn(data), before) << "every older save is whole and unchanged";
        EXPECT_EQ(runAll("save check " + quoted(data)).first, 0);
    } else {
        // No disk of our own: the file size limit makes every save fail instead (its signal ignored,
        // as a write then only fails).
        fs::create_directories(data);
        ASSERT_EQ(runAll("--headless --seconds 17 --data-dir " + quoted(data)).first, 0);
        const auto before = savesIn(data);
        auto [code, out] = runCommand("sh -c \"trap '' XFSZ; ulimit -f 0; exec '" + std::string(RELIC_BINARY) +
                                      "' --headless --data-dir " + quoted(data) + " --script " +
                                      quoted(dir / "road.txt") + "\"");
        EXPECT_EQ(code, 1) << out.substr(0, 2000);
        EXPECT_NE(out.find("progress was not saved"), std::string::npos) << out.substr(0, 2000);
        EXPECT_EQ(savesIn(data), before);
    }
    disk.unmount();
    fs::remove_all(dir);
}

// A read-only directory plays, saves nothing, and says so, in the log and in the top bar.
TEST(DataDir, AReadOnlyDirectoryPlaysAndSaysNothingIsSaved) {
    auto dir = freshDir("read-only");
    auto data = dir / "data";
    fs::create_directories(data);
    ASSERT_EQ(runAll("--headless --seconds 17 --data-dir " + quoted(data)).first, 0);
    const auto before = savesIn(data);
    std::optional<SmallDisk> disk;
    if (::geteuid() == 0) {
        // Root writes whatever the permissions: the directory is mounted read-only instead.
        std::system(("mount --bind " + quoted(data) + " " + quoted(data) + " && mount -o remount,ro,bind " +
                     quoted(data) + " " + quoted(data) + " 2>/dev/null").c_str());
        if (::access(data.c_str(), W_OK) == 0 || std::system(("touch " + quoted(data / "probe") + " 2>/dev/null").c_str()) == 0) {
            std::system(("umount " + quoted(data) + " 2>/dev/null").c_str());
            fs::remove_all(dir);
            GTEST_SKIP() << "no read-only mount can be made here";
        }
    } else {
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    }
    auto [code, out] = runAll("--headless --seconds 20 --data-dir " + quoted(data) + " --dump-state " +
                              quoted(dir / "dump.json"));
    EXPECT_EQ(code, 0) << out.substr(0, 2000);
    EXPECT_NE(out.find("is read-only"), std::string::npos) << out.substr(0, 2000);
    EXPECT_NE(out.find("nothing is saved"), std::string::npos);
    EXPECT_EQ(out.find("Save file not written"), std::string::npos) << "nothing is tried";
    EXPECT_NE(slurp(dir / "dump.json").find("Progress is not being saved: the data folder is read-only"),
              std::string::npos);
    EXPECT_EQ(savesIn(data), before);
    if (::geteuid() == 0) std::system(("umount " + quoted(data) + " 2>/dev/null").c_str());
    else fs::permissions(data, fs::perms::owner_all);
    fs::remove_all(dir);
}
