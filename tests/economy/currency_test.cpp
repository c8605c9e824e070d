// The currency record brought back at start-up: balances, lifetime scores on the statistics panel,
// and the one-time rewards whose menu buttons stay hidden once paid.
#include "meta/rating_manager.h"
#include "savegame/save_load_manager.h"
#include "support/road_fixture.h"

using roadtest::RoadFixture;

TEST_F(RoadFixture, LoadingTheCurrencyShowsBalancesScoresAndHidesPaidRewards) {
    struct Case {
        bool rating, facebook, instagram;
    };
    open();
    for (Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.rating << c.facebook << c.instagram);
        SaveData rec;
        rec.currentGold = 12345;
        rec.currentEssence = 9999.5;       // rounds up on its label
        rec.currentRelic = 999999995904.0; // past the cap: its label keeps its text
        rec.relicGoblinScore = 4;
        rec.goldScore = 70000;
        rec.relicScore = 12;
        rec.essScore = 3;
        rec.ratingRewardCollected = c.rating;
        rec.facebookRewardCollected = c.facebook;
        rec.instagramRewardCollected = c.instagram;
        ASSERT_TRUE(persistence::saveRecord(w().files(), w().log(), rec));

        CurrencyManager& cm = *managers.CM;
        RatingManager& rm = w().create("Rating").add<RatingManager>();
        rm.ratingMenuBtn = &w().create("RatingBtn");
        rm.facebookMenuBtn = &w().create("FacebookBtn");
        rm.instagramMenuBtn = &w().create("InstagramBtn");
        rm.CM = &cm;
        cm.socialBtn = &w().create("SocialBtn");
        managers.hud.relic->text = "old";
        cm.LoadCurrencyData();
        run->frame(); // the top bar reads the wallet at the frame's end

        EXPECT_DOUBLE_EQ(cm.wallet().currentRelic, 999999995904.0);
        EXPECT_EQ(cm.wallet().goldScore, 70000);
        EXPECT_EQ(managers.hud.gold->text, "12.3K");
        EXPECT_EQ(managers.hud.essence->text, "10000");
        EXPECT_EQ(managers.hud.relic->text, "old");
        EXPECT_EQ(managers.GSM->relicGobScore->text, "4");
        EXPECT_EQ(managers.GSM->goldScore->text, "70000");
        EXPECT_EQ(managers.GSM->relicScore->text, "12");
        EXPECT_EQ(managers.GSM->essScore->text, "3");
        EXPECT_EQ(rm.ratingMenuBtn->activeSelf(), !c.rating);
        EXPECT_EQ(rm.facebookMenuBtn->activeSelf(), !c.facebook);
        EXPECT_EQ(rm.instagramMenuBtn->activeSelf(), !c.instagram);
        EXPECT_EQ(cm.socialBtn->activeSelf(), !(c.rating && c.facebook && c.instagram));
    }
}

TEST_F(RoadFixture, ASecondCurrencyManagerArrivingWithASceneRemovesItselfAndTheFirstKeepsItsBalances) {
    open();
    CurrencyManager* first = managers.CM;
    first->wallet().currentGold = 77;
    first->wallet().goldScore = 5;
    // Each save file the load sweep misses logs one line.
    auto notFoundLines = [&] {
        size_t n = 0;
        for (const engine::LogEntry& e : w().log().entries())
            n += e.text.starts_with("Save file not found");
        return n;
    };
    const size_t notFound = notFoundLines();
    w().loadScene("Road"); // builds the managers and the party again
    run->frame();
    run->frame();
    const std::vector<CurrencyManager*> all = w().findObjectsOfType<CurrencyManager>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(w().the<CurrencyManager>(), first);
    EXPECT_DOUBLE_EQ(first->wallet().currentGold, 77.0);
    EXPECT_EQ(first->wallet().goldScore, 5);
    EXPECT_EQ(w().findObjectsOfType<SaveLoadManager>().size(), 1u);
    EXPECT_EQ(notFoundLines(), notFound) << "no second load sweep";
}
