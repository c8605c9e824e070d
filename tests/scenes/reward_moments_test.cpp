// Rewards that land, in the real game: a kill's gold flies to its counter, which ticks up behind the
// balance and ends on it while its label keeps the rules' text; with reduced motion nothing flies;
// each kind of purchase shows the change it made and asks the phone for a buzz (none with the switch
// off); a collected trophy gets its burst; the leader's page gives its member's numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/damage_manager.h"
#include "combat/rescue_manager.h"
#include "economy/tally.h"
#include "meta/acheivement_manager.h"
#include "scenes/reward_moments.h"
#include "settings/accessibility_settings.h"
#include "settings/haptics.h"
#include "shared/arithmetic.h"
#include "town/armorer_manager.h"
#include "town/relic_upgrades.h"
#include "town/town_fixture.h"

namespace {

using scenes::ui::RewardMoments;

struct RewardMomentsTest : towntest::TownFixture {
    RewardMoments& moments() { return the<RewardMoments>(); }
    bool flying(Currency c) {
        for (const auto& t : moments().counters[static_cast<size_t>(c)].tokens)
            if (t && t->activeInHierarchy()) return true;
        return false;
    }
    bool anyTokenFlying() { return flying(Currency::Gold) || flying(Currency::Essence) || flying(Currency::Relic); }
    // Taps until a kill pays gold; the frame it does.
    void tapUntilGoldRises() {
        const double before = cm().wallet().currentGold;
        ASSERT_TRUE(waitForFight());
        for (int n = 0; n < 400 && !(cm().wallet().currentGold > before); ++n) {
            run->tap(roadtest::kRoadTap);
            run->frames(1);
        }
        ASSERT_GT(cm().wallet().currentGold, before);
    }
};

TEST_F(RewardMomentsTest, AKillsGoldFliesToItsCounterWhichTicksUpAndEndsOnTheBalance) {
    play(1);
    tapUntilGoldRises();
    const RewardMoments::Counter& gold = moments().counters[0];
    const double balance = cm().wallet().currentGold;
    // Its label holds the rules' text at once; what the player sees is still behind, in the air.
    EXPECT_EQ(cm().goldText->text, shared::abbreviatedAmount(balance));
    EXPECT_LT(moments().shown(Currency::Gold), balance);
    EXPECT_TRUE(flying(Currency::Gold));
    EXPECT_TRUE(gold.ticking->gameObject().activeInHierarchy());
    EXPECT_EQ(cm().goldText->color.a, 0.0f) << "the ticking figure stands in its place";
    float swell = 1;
    bool between = false; // landed, and on its way up to the balance
    for (int n = 0; n < 60; ++n) {
        run->frames(1);
        swell = std::max(swell, gold.icon->localScale.x);
        const double shown = moments().shown(Currency::Gold);
        between = between || (shown > 0 && shown < balance && gold.ticking->text != cm().goldText->text);
    }
    EXPECT_TRUE(between) << "the figure ticks";
    run->run(2); // and the essence the kill dropped lands too
    EXPECT_GT(swell, 1.1f) << "the counter pulses as the gold lands";
    EXPECT_TRUE(moments().settled());
    EXPECT_DOUBLE_EQ(moments().shown(Currency::Gold), cm().wallet().currentGold);
    EXPECT_FALSE(gold.ticking->gameObject().activeInHierarchy());
    EXPECT_GT(cm().goldText->color.a, 0.9f);
    EXPECT_FLOAT_EQ(gold.icon->localScale.x, 1.0f);
}

TEST_F(RewardMomentsTest, ACriticalHitBuzzes) {
    the<DamageManager>().critChance = 100;
    play(1);
    ASSERT_TRUE(waitForFight());
    const uint64_t asks = hapticsOf(w()).asks();
    run->tap(roadtest::kRoadTap);
    run->frames(2);
    EXPECT_GT(hapticsOf(w()).asks(), asks);
    EXPECT_EQ(hapticsOf(w()).milliseconds(), Haptics::millisecondsOf(Buzz::Critical));
}

TEST_F(RewardMomentsTest, WithReducedMotionNothingFliesButTheCounterStillTicksToTheBalance) {
    the<AccessibilitySettings>().ReducedMotionOnOff();
    play(1);
    tapUntilGoldRises();
    EXPECT_FALSE(anyTokenFlying());
    EXPECT_LT(moments().shown(Currency::Gold), cm().wallet().currentGold) << "it ticks";
    for (int n = 0; n < 60; ++n) {
        run->frames(1);
        EXPECT_FALSE(anyTokenFlying());
    }
    EXPECT_DOUBLE_EQ(moments().shown(Currency::Gold), cm().wallet().currentGold);
}

TEST_F(RewardMomentsTest, EveryPurchaseShowsItsChangeAndBuzzesUnlessTheSwitchIsOff) {
    struct Purchase {
        const char* what;
        std::vector<std::string> presses; // the last one buys
        const char* change;
        bool vibration = true;
    };
    const Purchase purchases[] = {
        {"a weapon", {"ShopOpen", "SwordMenu", "BuySword2"}, "Swordsman 3 \u2192 6"},
        // 2 + √2 × 0.30, the Spearman's growth
        {"an essence upgrade", {"ChangeButton", MobUpgradeButton::upgradeName(2)}, "Spearman 2.00 \u2192 2.42"},
        {"a device upgrade", {"RelicShopOpen", RelicUpgrades::handlerName(RelicUpgrades::Slaying)}, "Slaying 0 \u2192 1"},
        {"an outfit", {"ArmorerOpen", ArmorerManager::memberName(5, "Open"), ArmorerManager::buyName(5, 1)},
         "Axeman as leader \u00D71.1 \u2192 \u00D71.2"},
        {"a weapon, vibration off", {"ShopOpen", "SwordMenu", "BuySword3"}, "Swordsman 3 \u2192 8", false},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.what);
        restart();
        // The balances a game opens with were there all along: nothing flies in.
        EXPECT_TRUE(moments().settled());
        EXPECT_DOUBLE_EQ(moments().shown(Currency::Relic), cm().wallet().currentRelic);
        if (hapticsOf(w()).on() != p.vibration) {
            ASSERT_TRUE(press("OpenSettings"));
            ASSERT_TRUE(press("VibrationOnOff"));
            ASSERT_TRUE(press("CloseSettings"));
        }
        for (bool& freed : the<RescueManager>().prisonerRescued)
            freed = true;
        cm().wallet().currentGold = 5000;
        cm().wallet().currentEssence = 5000;
        cm().wallet().currentRelic = 5000;
        run->run(1.5);
        for (size_t n = 0; n + 1 < p.presses.size(); ++n)
            ASSERT_TRUE(press(p.presses[n])) << p.presses[n];
        const uint64_t asks = hapticsOf(w()).asks();
        ASSERT_TRUE(run->press(p.presses.back()));
        EXPECT_TRUE(moments().change->activeInHierarchy());
        EXPECT_EQ(moments().changeText->text, p.change);
        EXPECT_EQ(hapticsOf(w()).asks(), asks + (p.vibration ? 1 : 0));
        // A spending shows at once: no counter ticks down.
        EXPECT_TRUE(moments().settled());
        run->run(RewardMoments::kChange + 0.1);
        EXPECT_FALSE(moments().change->activeInHierarchy());
    }
    // The switch is kept: the game opened again still leaves the phone still.
    restart();
    EXPECT_FALSE(hapticsOf(w()).on());
}

TEST_F(RewardMomentsTest, APurchaseThePurseCannotPayShowsNothing) {
    cm().wallet().currentGold = 0;
    for (bool& freed : the<RescueManager>().prisonerRescued)
        freed = true;
    run->frames(2);
    ASSERT_TRUE(press("ShopOpen"));
    ASSERT_TRUE(press("SwordMenu"));
    const uint64_t asks = hapticsOf(w()).asks();
    ASSERT_TRUE(run->press("BuySword2"));
    EXPECT_FALSE(moments().change->activeInHierarchy());
    EXPECT_EQ(hapticsOf(w()).asks(), asks);
}

TEST_F(RewardMomentsTest, ACollectedTrophyGetsItsBurstAndItsRelicsFlyToTheCounter) {
    tallyOf(w()).bossKillCount = 12;
    ASSERT_TRUE(press("MenuOpen"));
    const double relics = cm().wallet().currentRelic;
    ASSERT_TRUE(run->press(AcheivementManager::collectName(2, 1)));
    EXPECT_GT(cm().wallet().currentRelic, relics);
    EXPECT_TRUE(moments().fanfare->activeInHierarchy());
    EXPECT_EQ(moments().fanfareBurst->playCount(), 1);
    EXPECT_TRUE(anyTokenFlying());
    run->run(RewardMoments::kFanfare + 0.1);
    EXPECT_FALSE(moments().fanfare->activeInHierarchy());
    EXPECT_DOUBLE_EQ(moments().shown(Currency::Relic), cm().wallet().currentRelic);
}

TEST_F(RewardMomentsTest, TheLeadersPageGivesItsMembersNumbersForTheOutfitsItOwns) {
    auto page = [&] { return w().findByPath("Managers/Interface/LeaderSelection/InfoPage5"); };
    auto number = [&](int n) { return page()->find("Number" + std::to_string(n))->get<engine::Text>()->text; };
    ASSERT_TRUE(press("OpenLeaderSelection"));
    ASSERT_TRUE(press("Mob5InfoOpen"));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->find("Name")->get<engine::Text>()->text, "Axeman");
    EXPECT_EQ(page()->find("Portrait")->get<engine::Image>()->art, "member5");
    EXPECT_EQ(number(1), "Gold of a kill \u00D71.1");
    EXPECT_EQ(number(2), "A boss chest: 11.1 kills' gold (10 without)");
    ASSERT_TRUE(press("CloseInfo"));
    ASSERT_TRUE(press("CloseLeaderSelection"));
    cm().wallet().currentRelic = 5000;
    ASSERT_TRUE(press("ArmorerOpen"));
    ASSERT_TRUE(press(ArmorerManager::memberName(5, "Open")));
    ASSERT_TRUE(press(ArmorerManager::buyName(5, 1)));
    ASSERT_TRUE(press(ArmorerManager::memberName(5, "Close")));
    ASSERT_TRUE(press("ArmorerClose"));
    ASSERT_TRUE(press("OpenLeaderSelection"));
    ASSERT_TRUE(press("Mob5InfoOpen"));
    EXPECT_EQ(number(1), "Gold of a kill \u00D71.2");
}

} // namespace
