// The reward rules and the counters, with the examples a player can check by hand.
#include "support/road_fixture.h"
#include "meta/game_stats_manager.h"

using roadtest::RoadFixture;
using In = CurrencyManager::Inputs;

TEST(Rewards, KillChestSkipAndRelicAmounts) {
    // The amounts fit sqrt(4) x 10 x 1.25 = 25: the first field counts by its square root and the
    // third is a percentage on top. The two optional factors then multiply, 25 x 1.2 = 30 and 25 x
    // 3 x 1.2 = 90, and an absent one changes nothing.
    EXPECT_FLOAT_EQ(CurrencyManager::killReward(In{4, 10, 25, std::nullopt, std::nullopt}), 25.0f);
    EXPECT_FLOAT_EQ(CurrencyManager::killReward(In{4, 10, 25, std::nullopt, 1.2f}), 30.0f);
    EXPECT_FLOAT_EQ(CurrencyManager::killReward(In{4, 10, 25, 3.0f, 1.2f}), 90.0f);
    // A zero in the first field makes the whole product zero, whatever the factors.
    EXPECT_FLOAT_EQ(CurrencyManager::killReward(In{0, 10, 25, 3.0f, 1.2f}), 0.0f);
    // Halves go to the even neighbour: a base of 2.5 pays 2, 3.5 pays 4.
    EXPECT_FLOAT_EQ(CurrencyManager::killReward(In{1, 5, -50, std::nullopt, std::nullopt}), 2.0f);
    EXPECT_FLOAT_EQ(CurrencyManager::killReward(In{1, 7, -50, std::nullopt, std::nullopt}), 4.0f);
    // The chest's hunting factor is not rounded again.
    EXPECT_FLOAT_EQ(CurrencyManager::chestReward(In{1, 30, 0, 1.5f, 11.1f}), 499.5f);
    // With no fifth value a chest pays ten times the kill reward, 25 x 10. A given value takes the
    // place of that ten, as the 11.1 does above.
    EXPECT_FLOAT_EQ(CurrencyManager::chestReward(In{4, 10, 25, std::nullopt, std::nullopt}), 250.0f);
    // 25 x 7.5 x 20 = 3750; rounding 187.5 to 188 on the way would give 3760.
    EXPECT_FLOAT_EQ(CurrencyManager::skipReward(In{4, 10, 25, 7.5f, std::nullopt}), 3750.0f);
    EXPECT_EQ(CurrencyManager::runRelics(17, 3, std::nullopt), 22);
    // 15 x 1.1 = 16.5 pays 16, not 17.
    EXPECT_EQ(CurrencyManager::runRelics(15, 0, 1.1f), 16);
    EXPECT_EQ(CurrencyManager::runRelics(15, 0, std::nullopt), 15);
    EXPECT_FLOAT_EQ(CurrencyManager::essenceLeaderFactor(false, true, false), 1.3f);
    EXPECT_FLOAT_EQ(CurrencyManager::essenceLeaderFactor(true, false, false), 1.2f);
}

TEST_F(RoadFixture, PaymentsMoveBalancesScoresAndLabels) {
    managerTuning.stageNum = 1;
    managerTuning.goldPerKill = 30;
    open();
    CurrencyManager& cm = *managers.CM;
    LM->mobBuff[4] = true;
    cm.ChestGold(); // 30 x 11.1 = 333
    run->frame();   // the statistics read the wallet at the frame's end
    EXPECT_DOUBLE_EQ(cm.wallet().currentGold, 333.0);
    EXPECT_EQ(cm.wallet().goldScore, 333);
    EXPECT_EQ(managers.GSM->goldScore->text, "333");
    EXPECT_EQ(managers.hud.goldGain->text, "+333");
    EXPECT_EQ(cm.goldGainAnim->triggerCount("goldGain"), 1u);
    cm.wallet().currentGold = 12345;
    cm.CurrentCurrencyUpdate();
    run->frame(); // the top bar reads the wallet at the frame's end
    EXPECT_EQ(managers.hud.gold->text, "12.3K");
    cm.wallet().currentGold = 999999995904.0;
    cm.CurrentCurrencyUpdate();
    run->frame();
    EXPECT_EQ(managers.hud.gold->text, "12.3K") << "at the cap the label keeps its text";

    managers.KCM->killCount = 12345;
    cm.RelicToAddCalc();
    EXPECT_EQ(managers.hud.relicToAdd->text, "12.3K");
    managers.KCM->killCount = 9;
    LM->mobBuff[4] = false;
    cm.RelicToAdd();
    run->frame();
    EXPECT_EQ(managers.hud.relicToAdd->text, "9");
    EXPECT_DOUBLE_EQ(cm.wallet().currentRelic, 9.0);
    EXPECT_EQ(cm.wallet().relicScore, 9);
    EXPECT_EQ(managers.hud.relic->text, "9");
}

TEST_F(RoadFixture, KillAchievementsFollowTheLifetimeCount) {
    open();
    KillCountManager& k = *managers.KCM;
    RU->slayingUpgradeLevel = 10;
    k.tally().killCountScore = 49;
    w().random().forceInts({5}); // a double kill
    k.AddKill(1);
    EXPECT_EQ(k.tally().killCountScore, 51);
    EXPECT_EQ(k.killCount, 2);
    EXPECT_TRUE(k.ach1Earned[0]);
    EXPECT_FALSE(k.ach1Earned[1]);
    k.tally().killCountScore = 4999;
    w().random().forceInts({50});
    k.AddKill(1);
    EXPECT_TRUE(k.ach1Earned[5]);
    EXPECT_FALSE(k.ach1Earned[6]);
    // The slaying level 0 never doubles, whatever the roll.
    RU->slayingUpgradeLevel = 0;
    w().random().forceInts({0});
    k.AddKill(1);
    EXPECT_EQ(k.tally().killCountScore, 5001);

    // A loaded lifetime count earns the flags it has reached.
    SaveKillCount rec;
    rec.killCountScore = 2600;
    persistence::saveRecord(w().files(), w().log(), rec);
    k.ach1Earned.fill(false);
    k.LoadKillCountData();
    EXPECT_EQ(std::count(k.ach1Earned.begin(), k.ach1Earned.end(), true), 5);
}

TEST_F(RoadFixture, AStageExitCountsOnce) {
    open();
    StageManager& sm = *managers.SM;
    sm.highestStage = 3;
    sm.AddStage();
    sm.AddStage();
    EXPECT_EQ(sm.stageNum, 2);
    run->frame(); // the statistics read the stage counter at the frame's end
    EXPECT_EQ(managers.GSM->highestWaveScore->text, "3");
    EXPECT_EQ(w().log().count(engine::LogLevel::Info), 2u);
}

TEST_F(RoadFixture, LifetimeScoresStopAtTheCounterLimitInsteadOfTurningNegative) {
    managerTuning.stageNum = 1;
    managerTuning.goldPerKill = 30;
    open();
    CurrencyManager& cm = *managers.CM;
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    cm.wallet().goldScore = kMax - 100;
    cm.wallet().essScore = kMax - 1;
    cm.wallet().relicScore = kMax - 2;
    cm.ChestGold(); // 300 gold
    cm.SkipAddEssence();
    managers.KCM->killCount = 5;
    cm.RelicToAdd();
    EXPECT_DOUBLE_EQ(cm.wallet().currentGold, 300.0) << "the balance takes the whole payment";
    EXPECT_EQ(cm.wallet().goldScore, kMax);
    EXPECT_EQ(cm.wallet().essScore, kMax);
    EXPECT_EQ(cm.wallet().relicScore, kMax);
    run->frame();
    EXPECT_EQ(managers.GSM->goldScore->text, std::to_string(kMax));

    // A payment too large for a counter counts as the limit.
    cm.wallet().goldScore = 0;
    cm.goldPerKill = 2000000000;
    managers.SM->stageNum = 100;
    cm.SkipGoldToAdd();
    EXPECT_GT(cm.goldToAdd, 2147483648.0f);
    EXPECT_EQ(cm.wallet().goldScore, kMax);
}
