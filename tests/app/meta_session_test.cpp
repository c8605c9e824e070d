// The recording tests/replays/goblin_advert_achievement_social_music.txt played by the game itself,
// then the game started again over the same data directory: the advert's relics and its counted
// goblin, the collected achievement step, the Facebook reward and the music switched off are all
// still there in the state it dumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"

namespace fs = std::filesystem;

using support::dumped;

namespace {

// Played headless from seed 5, its output thrown away.
int game(const std::string& args) {
    return support::runGame("--headless --seed 5 " + args);
}

} // namespace

TEST(MetaSession, TheAdvertTheAchievementTheSocialRewardAndTheMusicSwitchOutliveARestart) {
    support::ScratchDir scratch{"meta-session"};
    const std::filesystem::path dir = scratch.path;
    const fs::path script =
        fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "goblin_advert_achievement_social_music.txt";
    ASSERT_EQ(game("--data-dir '" + dir.string() + "' --script '" + script.string() + "'"), 0);
    // Started again: through the splash screens into the town, then the state.
    ASSERT_EQ(support::restartIntoTown(dir), 0);
    const std::string dump = support::slurp(dir / "dump.json");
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
