// The recording tests/replays/goblin_advert_achievement_social_music.txt played by the game itself,
// then the game started again over the same data directory: the advert's relics and its counted
// goblin, the collected achievement step, the Facebook reward and the music switched off are all
// still there in the state it dumps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

int game(const std::string& args) {
    std::string cmd = "'" + std::string(RELIC_BINARY) + "' --headless --seed 5 " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value of one field of one manager in a state dump, as its JSON text.
std::string dumped(const std::string& dump, const std::string& manager, const std::string& field) {
    size_t at = dump.find("\"" + manager + "\": {");
    if (at == std::string::npos) return "(no " + manager + ")";
    size_t end = dump.find('}', at);
    size_t f = dump.find("\"" + field + "\": ", at);
    if (f == std::string::npos || f > end) return "(no " + field + ")";
    f += field.size() + 4;
    return dump.substr(f, dump.find_first_of(",\n", f) - f);
}

} // namespace

TEST(MetaSession, TheAdvertTheAchievementTheSocialRewardAndTheMusicSwitchOutliveARestart) {
    const fs::path dir = fs::temp_directory_path() / ("relic-meta-session-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script =
        fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "goblin_advert_achievement_social_music.txt";
    ASSERT_EQ(game("--data-dir '" + dir.string() + "' --script '" + script.string() + "'"), 0);
    // Started again: through the splash screens into the town, then the state.
    ASSERT_EQ(game("--data-dir '" + dir.string() + "' --seconds 17 --dump-state '" +
                   (dir / "dump.json").string() + "'"),
              0);
    const std::string dump = slurp(dir / "dump.json");
    struct Field {
        const char *manager, *field, *value;
    };
    const Field fields[] = {
        {"CurrencyManager", "relicGoblinScore", "1"}, // the advert watched counts as a relic goblin
        {"AcheivementManager", "ach5level", "2"},     // its achievement's first step collected
        {"AcheivementManager", "ach5_1Collected", "true"},
        {"AcheivementManager", "ach5_1Earned", "true"}, // earned again from the counter
        {"CurrencyManager", "facebookRewardCollected", "true"},
        {"CurrencyManager", "ratingRewardCollected", "false"},
        {"MixLevels", "musicVol", "-80"},
        {"MixLevels", "sfxVol", "0"},
        // The meta managers are all in the dump.
        {"AdManager", "rewardedVideoAd", "\"rewardedVideo\""},
        {"RatingManager", "socialMenuOpened", "false"},
        {"ScreenCapture", "fileName", "\"filename\""},
    };
    for (const Field& f : fields)
        EXPECT_EQ(dumped(dump, f.manager, f.field), f.value) << f.manager << "." << f.field;
    // Ten for the advert, one for the step, 25 for the follow, and the run's own relics.
    const int relics = std::stoi(dumped(dump, "CurrencyManager", "currentRelic"));
    EXPECT_GE(relics, 36);
    EXPECT_EQ(dumped(dump, "CurrencyManager", "relicScore"), std::to_string(relics));
    fs::remove_all(dir);
}
