// The statistics panel in the real town reads every total from where it is kept, so a total raised
// without its owner's help (the developer's additions) shows there too.
#include <string>

#include "meta/game_stats_manager.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

TEST_F(TownFixture, TheStatisticsShowTheTotalsTheDeveloperAdds) {
    developer = true;
    restart();
    ASSERT_TRUE(press("OpenSettings"));
    ASSERT_TRUE(press("OpenCredits"));
    ASSERT_TRUE(press("DBugOpen"));
    const struct {
        const char* button;
        engine::Ref<engine::Text> GameStatsManager::*label;
        const char* shown;
    } cases[] = {
        {"DebugAddWeaponScore", &GameStatsManager::weaponsPurScore, "50"},
        {"DebugUpgradeScore", &GameStatsManager::mobUpgradesScore, "20"},
        {"DebugAddRelicScore", &GameStatsManager::relicsUpgradeScore, "1"},
        {"DebugWaveScore", &GameStatsManager::wavesCompScore, "800"},
    };
    GameStatsManager& gsm = the<GameStatsManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ((gsm.*c.label)->text, "0");
        ASSERT_TRUE(press(c.button));
        EXPECT_EQ((gsm.*c.label)->text, c.shown);
    }
}
