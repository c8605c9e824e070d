// The event grants the achievements, the adverts, the goblin and the rating and follow rewards call,
// in the real town: each pays its relics with its pop-up, shows the balance in full, adds to the
// lifetime relics, sets its flag and writes the currency record (the goblin's after the winter
// record); the winter objectives pay at the stage they are collected at.
#include <algorithm>
#include <functional>

#include "meta/game_stats_manager.h"
#include "economy/stage_manager.h"
#include "runs/modes_fixture.h"

using modestest::ModesFixture;

TEST_F(ModesFixture, EachFixedGrantPaysItsRelicsWithItsPopUpAndSetsItsFlag) {
    struct Case {
        const char* name;
        std::function<void(CurrencyManager&)> grant;
        int32_t relics;
        bool Wallet::*flag;
    };
    const Case cases[] = {
        {"AdRelics", [](CurrencyManager& c) { c.AdRelics(); }, 10, nullptr},
        {"RatingRelics", [](CurrencyManager& c) { c.RatingRelics(); }, 25,
         &Wallet::ratingRewardCollected},
        {"FacebookRelics", [](CurrencyManager& c) { c.FacebookRelics(); }, 25,
         &Wallet::facebookRewardCollected},
        {"InstagramRelics", [](CurrencyManager& c) { c.InstagramRelics(); }, 25,
         &Wallet::instagramRewardCollected},
        {"Ach1Relic", [](CurrencyManager& c) { c.AchRelic(1); }, 1, nullptr},
        {"Ach2Relic", [](CurrencyManager& c) { c.AchRelic(2); }, 5, nullptr},
        {"Ach3Relic", [](CurrencyManager& c) { c.AchRelic(3); }, 10, nullptr},
        {"Ach4Relic", [](CurrencyManager& c) { c.AchRelic(4); }, 25, nullptr},
        {"Ach5Relic", [](CurrencyManager& c) { c.AchRelic(5); }, 50, nullptr},
        {"Ach6Relic", [](CurrencyManager& c) { c.AchRelic(6); }, 75, nullptr},
        {"Ach7Relic", [](CurrencyManager& c) { c.AchRelic(7); }, 100, nullptr},
        {"Ach4_1Relic", [](CurrencyManager& c) { c.Ach4Relic(1); }, 50, nullptr},
        {"Ach4_2Relic", [](CurrencyManager& c) { c.Ach4Relic(2); }, 100, nullptr},
        {"Ach4_3Relic", [](CurrencyManager& c) { c.Ach4Relic(3); }, 200, nullptr},
        {"WTLRelicGobReward", [](CurrencyManager& c) { c.WTLRelicGobReward(); }, 1000, nullptr},
    };
    auto& cm = this->cm();
    auto& gsm = the<GameStatsManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A balance that the pop-up shows in full: 12345, not 12.3K.
        cm.wallet().currentRelic = 12345 - c.relics;
        const int32_t score = cm.wallet().relicScore;
        const size_t pops = cm.relicAnim->triggerCount("relicGain");
        const size_t mark = writes.size();
        c.grant(cm);
        run->frame(); // the top bar reads the wallet at the frame's end
        EXPECT_DOUBLE_EQ(cm.wallet().currentRelic, 12345);
        EXPECT_EQ(cm.relicText->text, "12345");
        EXPECT_EQ(cm.relicGainText->text, "+" + std::to_string(c.relics));
        EXPECT_EQ(cm.relicAnim->triggerCount("relicGain"), pops + 1);
        EXPECT_EQ(cm.wallet().relicScore, score + c.relics);
        EXPECT_EQ(gsm.relicScore->text, std::to_string(cm.wallet().relicScore));
        if (c.flag) {
            EXPECT_TRUE(cm.wallet().*c.flag);
        }
        ASSERT_FALSE(writesSince(mark).empty());
        EXPECT_NE(std::find(writes.begin() + static_cast<std::ptrdiff_t>(mark), writes.end(), "/SaveVX.dat"),
                  writes.end());
    }
    // The names the achievements and the menus bind them by.
    EXPECT_EQ(CurrencyManager::achRelicName(7), "Ach7Relic");
    EXPECT_EQ(CurrencyManager::ach4RelicName(2), "Ach4_2Relic");
}

TEST_F(ModesFixture, TheGoblinsRelicsCountForTheWinterEventAndItsRecordIsWrittenFirst) {
    auto& cm = this->cm();
    const int32_t goblins = cm.wallet().relicGoblinScore;
    const size_t mark = writes.size();
    cm.AdRelics();
    run->frame(); // the statistics read the wallet at the frame's end
    EXPECT_EQ(cm.wallet().relicGoblinScore, goblins + 1);
    EXPECT_EQ(the<GameStatsManager>().relicGobScore->text, std::to_string(goblins + 1));
    EXPECT_EQ(the<SeasonalManager>().relicGobCount, 1);
    EXPECT_EQ(writesSince(mark), (std::vector<std::string>{"/SaveVXSeasonal.dat", "/SaveVX.dat"}));
}

TEST_F(ModesFixture, TheWinterObjectivesPayAtTheStageTheyAreCollectedAt) {
    struct Case {
        int32_t stage;
        double gold, ess;
    };
    // RoundEven((sqrt(stage) x 10) x 2000) gold, RoundEven((sqrt(stage) x 5) x 1000) essence.
    for (Case c : {Case{16, 80000, 20000}, Case{0, 0, 0}, Case{2, 28284, 7071}}) {
        SCOPED_TRACE(c.stage);
        the<StageManager>().stageNum = c.stage;
        const double gold = cm().wallet().currentGold, ess = cm().wallet().currentEssence;
        cm().WTLEnemyReward();
        cm().WTLBossReward();
        EXPECT_DOUBLE_EQ(cm().wallet().currentGold - gold, c.gold);
        EXPECT_DOUBLE_EQ(cm().wallet().currentEssence - ess, c.ess);
        EXPECT_EQ(cm().goldGainText->text, "+" + std::to_string(static_cast<int>(c.gold)));
    }
}
