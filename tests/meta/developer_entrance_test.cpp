// The developer panel in the real town: a player's game offers no way to it, a game started for a
// developer opens it from the credits; its actions are bound either way.
#include <algorithm>

#include "town/town_fixture.h"

using towntest::TownFixture;

TEST_F(TownFixture, TheDeveloperPanelOpensFromTheCreditsOnlyInADevelopersGame) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "started for a developer" : "a player's game");
        developer = dev;
        restart();
        ASSERT_TRUE(press("OpenSettings"));
        ASSERT_TRUE(press("OpenCredits"));
        EXPECT_TRUE(w().findButton("CloseCredits"));
        EXPECT_EQ(w().findButton("DBugOpen") != nullptr, dev);
        const auto buttons = w().buttons();
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](engine::Button* b) {
            return b->handler == "DebugGold";
        })) << "the actions stay bound";
        if (!dev) {
            EXPECT_FALSE(w().findButton("DebugGold")) << "nothing of the panel shows";
            continue;
        }
        ASSERT_TRUE(press("DBugOpen"));
        const double gold = cm().wallet().currentGold;
        ASSERT_TRUE(press("DebugGold"));
        EXPECT_GT(cm().wallet().currentGold, gold);
        ASSERT_TRUE(press("DBugClose"));
        EXPECT_TRUE(w().findButton("CloseCredits"));
    }
}
