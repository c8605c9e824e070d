// Every recording in tests/replays/ is played twice by the game itself, headless: both runs end
// without an error and write the same state, byte for byte. A new recording needs no new code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

using support::slurp;

struct Played {
    int code = -1;
    std::string dump;
};

Played play(const fs::path& script, const std::string& tag) {
    support::ScratchDir scratch{"replay-" + script.stem().string() + "-" + tag};
    const std::filesystem::path dir = scratch.path;
    Played r;
    // Some recordings arm the party from the developer panel, which the credits offer only then.
    r.code = support::runGame("--headless --developer --seed 5 --data-dir '" + dir.string() +
                              "' --script '" + script.string() + "' --dump-state '" +
                              (dir / "dump.json").string() + "'");
    r.dump = slurp(dir / "dump.json");
    fs::remove_all(dir);
    return r;
}

std::vector<fs::path> recordings() {
    std::vector<fs::path> all;
    for (const auto& e : fs::directory_iterator(fs::path(RELIC_SOURCE_DIR) / "tests" / "replays"))
        if (e.path().extension() == ".txt") all.push_back(e.path());
    std::sort(all.begin(), all.end());
    return all;
}

TEST(Replays, EachRecordingPlaysTwiceToTheSameStateWithoutAnError) {
    auto all = recordings();
    ASSERT_FALSE(all.empty());
    for (const fs::path& script : all) {
        SCOPED_TRACE(script.filename().string());
        Played first = play(script, "a");
        Played second = play(script, "b");
        EXPECT_EQ(first.code, 0);
        EXPECT_EQ(second.code, 0);
        ASSERT_FALSE(first.dump.empty());
        EXPECT_EQ(first.dump, second.dump);
    }
}

} // namespace
