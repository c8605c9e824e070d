// The built program, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>
#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

// The code is the exit status, or -1 when the shell could not be started or did not exit normally;
// out holds both output streams in one text.
struct Ran {
    int code;
    std::string out;
};

// The command goes through the shell, so the caller puts single quotes around each path in args.
// The call blocks until the program ends; a game that must keep running while the test acts on it
// goes through Background instead.
Ran runBinary(const std::string& args) {
    std::string cmd = std::string("'") + RELIC_BINARY + "' " + args + " 2>&1";
    // If popen fails, the -1 stands and matches no status a test expects.
    Ran r{-1, {}};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // The pipe is read to its end before pclose: a program still writing to a closed pipe would be
    // stopped by SIGPIPE, and its status would not be its own.
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = ::pclose(p);
    // pclose gives a wait status, not the exit code: an exit with 2 arrives as 512 on Linux, and
    // WEXITSTATUS turns it back into 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(Binary, HelpListsTheFlagsAndABadFlagExitsWithTwo) {
    auto help = runBinary("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* flag :
         {"--headless", "--seconds", "--data-dir", "--seed", "--script", "--dump-state", "--developer"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    auto bad = runBinary("--frobnicate");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("--frobnicate"), std::string::npos);
}

TEST(Binary, HeadlessRunsTheWorldForTheSimulatedSeconds) {
    auto dir = support::freshDir("binary");
    auto r = runBinary("--headless --seconds 2 --seed 3 --data-dir '" + dir.string() + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("2.00 simulated seconds"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) { return support::freshDir("binary-" + name); }

// The stream is a temporary, so it is flushed and closed when the statement ends, and a game
// started on the next line reads the whole text. An existing file is replaced.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A file that cannot be opened reads as an empty string, so a missing dump or log fails the search
// that follows instead of throwing.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using support::Background;
using support::eventually;

// Into the first stage of the road, then on and on until stopped.
const char* kToTheRoad = "18 press OpenLeaderSelection\n19 press Mob1Selection\n20 press PlayGame\n";

} // namespace

TEST(Binary, OnlyAGameStartedWithDeveloperOffersTheDeveloperPanel) {
    const fs::path dir = freshDir("developer");
    // The press of DBugOpen is the script's third line, the one a run without --developer must
    // stop at and name. With the flag the script goes on through DebugGold to its quit.
    writeText(dir / "script.txt", "17 press OpenSettings\n17.5 press OpenCredits\n18 press DBugOpen\n"
                                  "18.5 press DebugGold\n19 quit\n");
    // The text ends at --data-dir so that each run appends a folder of its own and neither starts
    // from the other's saves. Both name the same dump file; it is read only after the developer
    // run.
    const std::string run = "--headless --seed 3 --script '" + (dir / "script.txt").string() +
                            "' --dump-state '" + (dir / "dump.json").string() + "' --data-dir ";
    auto player = runBinary(run + "'" + (dir / "player").string() + "'");
    EXPECT_EQ(player.code, 1) << player.out;
    EXPECT_NE(player.out.find("line 3"), std::string::npos) << "the entrance is absent: " << player.out;
    auto dev = runBinary(run + "'" + (dir / "developer").string() + "' --developer");
    EXPECT_EQ(dev.code, 0) << dev.out;
    EXPECT_NE(readText(dir / "dump.json").find("\"currentGold\": 20000"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Binary, ASecondGameOnTheSameDirectorySaysSoAndTheFirstsFilesStayGood) {
    auto dir = freshDir("two");
    // This script has no quit, so with 600000 simulated seconds to go the first game is still
    // playing when the second one starts.
    writeText(dir / "road.txt", kToTheRoad);
    auto data = dir / "data";
    Background first({"--headless", "--seconds", "600000", "--data-dir", data.string(), "--script",
                      (dir / "road.txt").string()},
                     dir / "first.txt");
    // The leader's save on disk shows that the first game is up and using the directory. Without
    // this wait the second could get there first and play.
    ASSERT_TRUE(eventually([&] { return fs::exists(data / "SaveVXLeader.dat"); })) << readText(dir / "first.txt");
    auto second = runBinary("--headless --seconds 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.out.find("another copy of the game is already playing with the data directory " + data.string()),
              std::string::npos)
        << second.out;
    ::kill(first.pid, SIGTERM);
    // Here the game handles the signal and exits by itself, with 128 + 15 = 143 for SIGTERM. A
    // game ended by the signal itself is told apart by 1000 plus its number, as in the SIGKILL
    // test below.
    EXPECT_EQ(first.wait(), 128 + SIGTERM);
    auto check = runBinary("save check '" + data.string() + "'");
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_EQ(check.out.find("set aside"), std::string::npos) << check.out;
    fs::remove_all(dir);
}

// A stop signal is the player quitting: the quit save sweep runs, then the game exits.
TEST(Binary, StopSignalsRunTheQuitSweep) {
    // Each signal gets a fresh directory, so the files one sweep wrote cannot pass for the next
    // one's. The statuses expected are 143, 130 and 129.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        auto dir = freshDir("signal-" + std::to_string(sig));
        writeText(dir / "road.txt", kToTheRoad);
        auto data = dir / "data";
        Background game({"--headless", "--seconds", "600000", "--data-dir", data.string(), "--script",
                         (dir / "road.txt").string()},
                        dir / "out.txt");
        ASSERT_TRUE(eventually([&] { return fs::exists(data / "SaveVXLeader.dat"); }));
        // On the road only a save sweep writes the fourth member's file.
        fs::remove(data / "SaveMob4Dmg.dat");
        ::kill(game.pid, sig);
        EXPECT_EQ(game.wait(), 128 + sig) << readText(dir / "out.txt");
        // The file was deleted just before the signal, so finding it again shows that the sweep
        // wrote it.
        EXPECT_TRUE(fs::exists(data / "SaveMob4Dmg.dat")) << readText(dir / "out.txt");
        EXPECT_NE(readText(dir / "out.txt").find("the game saved as on quitting"), std::string::npos);
        EXPECT_EQ(runBinary("save check '" + data.string() + "'").code, 0);
        fs::remove_all(dir);
    }
}

TEST(Binary, FlagsNamingWhatTheGameLacksExitWithTwo) {
    auto dir = freshDir("flags");
    auto data = dir / "data";
    auto scene = runBinary("--headless --until-scene Nowhere --data-dir '" + data.string() + "'");
    EXPECT_EQ(scene.code, 2);
    EXPECT_NE(scene.out.find("no scene \"Nowhere\""), std::string::npos) << scene.out;
    EXPECT_NE(scene.out.find("InTown"), std::string::npos) << "the message lists the scenes: " << scene.out;
    auto script = runBinary("--headless --script '" + dir.string() + "' --data-dir '" + data.string() + "'");
    EXPECT_EQ(script.code, 2);
    EXPECT_NE(script.out.find("it is a directory, not a file"), std::string::npos) << script.out;
    // The first two are valid doubles, refused all the same for their size. 0x10 is 16 to strtod,
    // so a parser that only asked whether strtod took the whole text would let it through.
    for (const char* seconds : {"1e12", "1e308", "0x10"}) {
        auto r = runBinary(std::string("--headless --seconds ") + seconds + " --data-dir '" + data.string() + "'");
        EXPECT_EQ(r.code, 2) << seconds;
    }
    // The literal is split because a hex escape takes every hex digit after it: joined, \xBF and
    // the 1 would be read as one escape, too large for a char. The script must run as if the byte
    // order mark were not there.
    writeText(dir / "bom.txt", "\xEF\xBB\xBF" "1 quit\n");
    auto bom = runBinary("--headless --script '" + (dir / "bom.txt").string() + "' --data-dir '" + data.string() + "'");
    EXPECT_EQ(bom.code, 0) << bom.out;
    writeText(dir / "far.txt", "1e300 quit\n");
    EXPECT_EQ(runBinary("--headless --script '" + (dir / "far.txt").string() + "' --data-dir '" + data.string() + "'").code, 2);
    fs::remove_all(dir);
}

TEST(Binary, ADamagedSettingsFileIsSetAsideAndSaidSo) {
    auto dir = freshDir("settings");
    auto data = dir / "data";
    // The folder has to exist before the game's first run, or the damaged file could not be put in
    // it.
    fs::create_directories(data);
    writeText(data / "settings.txt", "f musicLvl banana\n");
    auto r = runBinary("--headless --seconds 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Settings file " + (data / "settings.txt").string() + " is unreadable"), std::string::npos)
        << r.out;
    EXPECT_TRUE(fs::exists(data / "settings.txt.unreadable"));
    fs::remove_all(dir);
}

// A return to town is on the disk once the party is home: a game killed right after it (SIGKILL,
// a power cut, the system ending the app) starts again with the return's relics and cleared counters.
TEST(Binary, AGameKilledRightAfterAReturnToTownKeepsTheReturn) {
    auto dir = freshDir("killed-return");
    // Both runs play this same text with the same seed, so their states in town can be compared.
    // Only the clean one gets a quit, at 90; the other plays on until it is killed.
    const std::string play = std::string(kToTheRoad) +
                             "23 tap 360 700 every 0.2 until 80\n81 press OpenRTTMenu\n82 press ReturntoTown\n";
    writeText(dir / "return.txt", play);
    writeText(dir / "clean.txt", play + "90 quit\n");
    // What the same play holds in town when it stops as a player quits.
    auto clean = runBinary("--headless --seed 5 --data-dir '" + (dir / "clean").string() + "' --script '" +
                           (dir / "clean.txt").string() + "' --dump-state '" + (dir / "clean.json").string() + "'");
    ASSERT_EQ(clean.code, 0) << clean.out;
    auto data = dir / "data";
    Background game({"--headless", "--seed", "5", "--seconds", "600000", "--data-dir", data.string(), "--script",
                     (dir / "return.txt").string()},
                    dir / "out.txt");
    // The scene record is the return's last file: the moment it counts the return, the game is killed.
    ASSERT_TRUE(eventually([&] {
        // A separate process reads the record while the game plays; until the file is there with
        // the right count, the search fails and the wait goes on. The newline in the pattern keeps
        // 1 from matching 10 or 12.
        return runBinary("save dump '" + (data / "SaveVXScene.dat").string() + "'").out.find("RTTScore=1\n") !=
               std::string::npos;
    })) << readText(dir / "out.txt");
    ::kill(game.pid, SIGKILL);
    // SIGKILL cannot be caught, so no quit sweep ran, and what the restart finds was saved before
    // the kill.
    EXPECT_EQ(game.wait(), 1000 + SIGKILL);
    ASSERT_EQ(support::restartIntoTown(data), 0);
    const std::string kept = readText(data / "dump.json"), quit = readText(dir / "clean.json");
    const std::pair<const char*, const char*> fields[] = {
        {"CurrencyManager", "currentRelic"}, {"CurrencyManager", "relicScore"},  {"KillCountManager", "killCount"},
        {"StageManager", "stageNum"},        {"StageManager", "highestStage"},   {"SceneChange", "sceneName"},
        {"SceneChange", "RTTScore"},         {"LeaderManager", "leaderSaved"},
    };
    for (auto [manager, field] : fields)
        EXPECT_EQ(support::dumped(kept, manager, field), support::dumped(quit, manager, field)) << manager << "." << field;
    // Equality alone would also hold if both runs had earned nothing, so the relics must not be
    // zero.
    EXPECT_NE(support::dumped(kept, "CurrencyManager", "currentRelic"), "0") << "the run paid relics";
    fs::remove_all(dir);
}
