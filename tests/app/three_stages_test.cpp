// A whole session from a committed script: the splash screens, the town, three stages of the road
// and back, with the run's relics paid; replayed, it gives the same dump byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/game_process.h"

namespace {

using support::slurp;

// The dump, then every save file by name with its bytes (the lock file aside).
struct Session {
    std::string dump;
    std::map<std::string, std::string> files;
};

Session session(const std::string& name) {
    support::ScratchDir scratch{"script-" + name};
    const std::filesystem::path dir = scratch.path;
    std::string script = std::string(RELIC_SOURCE_DIR) + "/tests/app/scripts/three_stages.txt";
    int code = support::runGame("--headless --data-dir '" + dir.string() + "' --script '" + script +
                                "' --dump-state '" + (dir / "dump.json").string() + "'");
    EXPECT_EQ(code, 0);
    Session out;
    out.dump = slurp(dir / "dump.json");
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (n != "dump.json" && n != "relic-road.lock") out.files[n] = slurp(e.path());
    }
    std::filesystem::remove_all(dir);
    return out;
}

std::string field(const std::string& dump, const std::string& manager, const std::string& name) {
    size_t at = dump.find("\"" + manager + "\": {");
    if (at == std::string::npos) return "";
    size_t f = dump.find("\"" + name + "\": ", at);
    if (f == std::string::npos) return "";
    f += name.size() + 4;
    return dump.substr(f, dump.find_first_of(",\n", f) - f);
}

TEST(ThreeStages, WalksTheRoadAndBackAndReplaysTheSame) {
    Session a = session("a");
    const std::string& first = a.dump;
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("\"scene\": \"InTown\""), std::string::npos);
    EXPECT_GE(std::stoi(field(first, "SceneChange", "waveScore")), 3);
    EXPECT_EQ(field(first, "SceneChange", "RTTScore"), "1");
    EXPECT_EQ(field(first, "SceneChange", "mob5Score"), "1");
    // Back in town: the run's kills were turned into relics and the kill count cleared.
    EXPECT_GT(std::stod(field(first, "CurrencyManager", "currentRelic")), 0);
    EXPECT_EQ(field(first, "CurrencyManager", "currentRelic"), field(first, "CurrencyManager", "relicScore"));
    EXPECT_EQ(field(first, "KillCountManager", "killCount"), "0");
    EXPECT_EQ(field(first, "StageManager", "stageNum"), "0");
    EXPECT_GE(std::stoi(field(first, "StageManager", "highestStage")), 4);

    // The same script and seed give the same dump and, written by the save thread, the same files.
    Session b = session("b");
    EXPECT_EQ(first, b.dump);
    EXPECT_GE(a.files.size(), 10u);
    EXPECT_TRUE(a.files == b.files);
    for (const auto& [n, bytes] : a.files)
        EXPECT_EQ(bytes, b.files[n]) << n;
}

TEST(ThreeStages, ABadScriptLineOrAMissingButtonStopsWithItsLine) {
    support::ScratchDir scratch{"badscript"};
    const std::filesystem::path& dir = scratch.path;
    {
        std::ofstream(dir / "bad.txt") << "# fine\n1 tap 10 10\n2 hop\n";
        std::ofstream(dir / "absent.txt") << "1 press PlayGame\n";
    }
    std::string base = "--headless --data-dir '" + dir.string() + "' --script '";
    EXPECT_EQ(support::runGame(base + (dir / "bad.txt").string() + "'"), 2);
    // At one second the splash screen holds no buttons.
    EXPECT_EQ(support::runGame(base + (dir / "absent.txt").string() + "'"), 1);
}

} // namespace
