// The boss gauntlet in the real game: open in a first game once the blacksmith is freed, entered
// through its window, ended by the full dread bar with its reward panel, which pays gold and essence
// per boss by the hunting mode and no relics; then the bridge rests 900 seconds of play, counted down
// on its entrance and kept over a restart. Behind the reward panel no blow lands, the automatic
// strike's neither, and the way off the bridge leaves the next run free to strike.
#include "combat/auto_attack.h"
#include "combat/enemy_health.h"
#include "combat/mob.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "engine/presentation.h"
#include "runs/modes_fixture.h"
#include "scenes/screen_layout.h"
#include "town/relic_upgrades.h"

using modestest::ModesFixture;

namespace {
size_t opened(const engine::Ref<engine::Animator>& a, const char* trigger = "Open") {
    return a ? a->triggerCount(trigger) : 0;
}
} // namespace

TEST_F(ModesFixture, AFirstGameFindsTheBridgeOpenOnceTheBlacksmithIsFreeAndItsFullDreadBarEndsIt) {
    EXPECT_TRUE(sc().BOMPlay);
    EXPECT_TRUE(sc().BOMPlayImg->activeSelf());
    // Until the blacksmith is freed its cover takes the tap, and a press opens nothing.
    const engine::GameObject* cover = w().findByPath("Managers/Interface/Shops/Gauntlet/Closed");
    ASSERT_NE(cover, nullptr);
    EXPECT_GT(cover->displayAlpha(), 0.9f);
    run->tap(scenes::layout::entrance(scenes::layout::Entrance::Gauntlet).pos);
    run->run(0.5);
    sc().BOMPlayOpen();
    run->run(0.5);
    EXPECT_EQ(opened(sc().anim[SceneChange::BOMPlayAnim]), 0u);
    const double gold = cm().wallet().currentGold, ess = cm().wallet().currentEssence, relics = cm().wallet().currentRelic;
    const int32_t rtt = sc().RTTScore;
    intoGauntlet();
    auto& kcm = the<KillCountManager>();
    EXPECT_EQ(kcm.killCount, 0);
    run->run(0.5);
    EXPECT_FALSE(w().findButton("OpenRTTMenu")) << "the reward panel is the only way off the bridge";
    EXPECT_FALSE(w().findButton("WinterTerrorlandPlayOpen")) << "the town's icons stay in town";

    // Steady taps until the bar fills: every boss counts once.
    ASSERT_TRUE(tapUntil([&] { return sc().BOMRewardOpened; }, 900));
    const int32_t K = kcm.killCount;
    EXPECT_GT(K, 0);
    EXPECT_EQ(sc().tally().BOMScore, K);
    run->run(0.5);
    EXPECT_EQ(kcm.BOMKillCountText->text, std::to_string(K));
    EXPECT_EQ(cm().BOMGoldText->text, std::to_string(K * 100));
    EXPECT_EQ(cm().BOMEssText->text, std::to_string(K * 50));
    // While it is open no blow is struck, and it opens once.
    const float health = enemyHealth(w());
    run->run(5);
    EXPECT_EQ(enemyHealth(w()), health);
    EXPECT_EQ(opened(sc().anim[SceneChange::BOMAnim]), 1u);
    // Its Collect stands above the fight lane: the taps still striking at the last boss press nothing.
    engine::Button* collect = w().findButton("BOMClose");
    ASSERT_NE(collect, nullptr);
    const engine::Rect at = engine::canvasRect(collect->gameObject());
    EXPECT_LT(at.y + at.h, scenes::layout::kFightTop);
    for (float y : {650.0f, 760.0f, 840.0f, 900.0f, 1000.0f}) {
        run->tap({360, y});
        run->run(0.2);
    }
    EXPECT_DOUBLE_EQ(cm().wallet().currentGold, gold) << "no fight tap collects";

    ASSERT_TRUE(run->press("BOMClose"));
    ASSERT_TRUE(until("InTown"));
    run->run(0.5);
    EXPECT_DOUBLE_EQ(cm().wallet().currentGold, gold + 100.0 * K);
    EXPECT_DOUBLE_EQ(cm().wallet().currentEssence, ess + 50.0 * K);
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, relics) << "the gauntlet pays no relics";
    EXPECT_EQ(sc().RTTScore, rtt);
    EXPECT_EQ(kcm.killCount, 0);
    // Resting: the countdown on the entrance, and its window stays shut.
    EXPECT_FALSE(sc().BOMPlay);
    EXPECT_NEAR(sc().BOMTimer, 900.0f - 0.5f, 0.05f);
    EXPECT_EQ(sc().BOMTimerText->text, "14:59");
    EXPECT_TRUE(sc().BOMTimerText->gameObject().activeInHierarchy());
    EXPECT_FALSE(sc().BOMPlayImg->activeSelf());
    ASSERT_TRUE(press("BOMPlayOpen"));
    EXPECT_EQ(opened(sc().anim[SceneChange::BOMPlayAnim]), 1u);
    auto saved = savegame::stored<SceneChange>(w());
    ASSERT_TRUE(saved);
    EXPECT_GT(saved->BOMTimer, 899.0f) << "the cooldown is kept at once";
    EXPECT_EQ(saved->sceneName, "InTown");
}

TEST_F(ModesFixture, EachBossPaysTheGoldAndEssenceOfTheHuntingMode) {
    struct Case {
        int mode;
        int32_t kills;
        float firstBoss;
        double gold, ess;
    };
    for (Case c : {Case{0, 12, 200, 100, 50}, Case{0, 0, 200, 0, 0}, Case{1, 12, 400, 150, 75},
                   Case{2, 12, 800, 300, 150}, Case{3, 12, 1200, 450, 225}, Case{4, 12, 1600, 600, 300},
                   Case{5, 12, 2000, 750, 375}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.kills << " bosses");
        newGameWith(finishedRoad(c.mode));
        intoGauntlet();
        Enemy* boss = waitForFoe("Boss");
        ASSERT_NE(boss, nullptr);
        EXPECT_FLOAT_EQ(boss->maxHealth, c.firstBoss);
        the<KillCountManager>().killCount = c.kills;
        db().maxValue = 1; // a short bar: the payment is what is tested here
        run->tap(roadtest::kRoadTap);
        ASSERT_TRUE(run->runUntil([&] { return sc().BOMRewardOpened; }, 5));
        run->run(0.5);
        EXPECT_EQ(cm().BOMGoldText->text, std::to_string(static_cast<int64_t>(c.gold) * c.kills));
        const double gold = cm().wallet().currentGold, ess = cm().wallet().currentEssence;
        const size_t mark = writes.size();
        ASSERT_TRUE(run->press("BOMClose"));
        EXPECT_DOUBLE_EQ(cm().wallet().currentGold, gold + c.gold * c.kills);
        EXPECT_DOUBLE_EQ(cm().wallet().currentEssence, ess + c.ess * c.kills);
        EXPECT_EQ(writesSince(mark), std::vector<std::string>{"/SaveVX.dat"}) << "saved, even for nothing";
        // A second press during the way home pays nothing more.
        run->frame();
        sc().BOMClose();
        EXPECT_DOUBLE_EQ(cm().wallet().currentGold, gold + c.gold * c.kills);
        ASSERT_TRUE(until("InTown"));
    }
}

TEST_F(ModesFixture, TheCooldownCountsDownNineHundredSecondsOfPlayAndOutlivesARestart) {
    // How the countdown reads, a frame after the clock shows a value.
    struct Shown {
        float seconds;
        const char* text;
    };
    for (Shown s : {Shown{900, "15:00"}, Shown{61.5f, "1:01"}, Shown{59.9f, "0:59"}, Shown{0.5f, "0:00"}}) {
        sc().BOMTimerActive = true;
        sc().BOMTimer = s.seconds + run->stepSeconds();
        run->frame();
        EXPECT_EQ(sc().BOMTimerText->text, s.text) << s.seconds;
    }

    SaveScene resting;
    resting.sceneName = "InTown";
    resting.BOMTimer = 900.5f;
    startWith(resting);
    the<RescueManager>().prisonerRescued[0] = true; // the blacksmith, who opens the bridge, is free
    EXPECT_FALSE(sc().BOMPlay);
    EXPECT_EQ(sc().BOMTimerText->text, "15:00");
    run->run(300);
    EXPECT_NEAR(sc().BOMTimer, 600.0f, 0.2f);
    // Played on the road as well as in town.
    play(3);
    run->run(100);
    returnToTown();
    const float left = sc().BOMTimer;
    EXPECT_NEAR(left, 600.0f - 100.0f - 3.5f, 1.0f);
    restart();
    EXPECT_NEAR(sc().BOMTimer, left - 0.5f, 0.01f) << "the quit sweep kept it";
    EXPECT_FALSE(sc().BOMPlay);
    run->run(left - 1.0f);
    EXPECT_FALSE(sc().BOMPlay);
    run->run(1.0f);
    EXPECT_TRUE(sc().BOMPlay);
    EXPECT_TRUE(sc().BOMPlayImg->activeSelf());
    EXPECT_FALSE(sc().BOMTimerText->gameObject().activeSelf());
    ASSERT_TRUE(press("BOMPlayOpen"));
    EXPECT_TRUE(w().findButton("BOMOpen"));

    // A clock kept at zero or below opens the bridge on the first frame.
    resting.BOMTimer = -3;
    startWith(resting);
    EXPECT_TRUE(sc().BOMPlay);
}

TEST_F(ModesFixture, BehindTheRewardPanelTheAutomaticStrikeLandsNothingForAMinute) {
    // The device's stamina, bought at the artificer's: the automatic strike is on.
    the<RescueManager>().prisonerRescued[2] = true;
    cm().wallet().currentRelic = the<RelicUpgrades>().price(RelicUpgrades::Stamina);
    run->frames(2);
    ASSERT_TRUE(press("RelicShopOpen"));
    ASSERT_TRUE(press(RelicUpgrades::handlerName(RelicUpgrades::Stamina)));
    ASSERT_TRUE(press("RelicShopClose"));
    ASSERT_TRUE(the<AutoAttack>().attackToggle);
    intoGauntlet();

    // Not a tap: the automatic strike fights the bosses until the bar fills.
    ASSERT_TRUE(run->runUntil([&] { return sc().BOMRewardOpened; }, 900));
    run->run(0.5);
    auto& kcm = the<KillCountManager>();
    const int32_t K = kcm.killCount;
    ASSERT_GT(K, 0) << "the automatic strike beat bosses before the bar filled";
    const std::string shown = cm().BOMGoldText->text;
    const float health = enemyHealth(w());
    const size_t swings = the<Mob>().mobAnim->triggerCount("attack");
    // The panel left open for a minute: no blow, no swing, no boss more than it shows.
    run->run(60);
    EXPECT_EQ(enemyHealth(w()), health);
    EXPECT_EQ(the<Mob>().mobAnim->triggerCount("attack"), swings);
    EXPECT_EQ(kcm.killCount, K);
    EXPECT_EQ(sc().tally().BOMScore, K);
    EXPECT_EQ(cm().BOMGoldText->text, shown);
    EXPECT_EQ(opened(sc().anim[SceneChange::BOMAnim]), 1u);

    const double gold = cm().wallet().currentGold, ess = cm().wallet().currentEssence;
    ASSERT_TRUE(run->press("BOMClose"));
    EXPECT_DOUBLE_EQ(cm().wallet().currentGold, gold + 100.0 * K) << "Collect pays what the panel showed";
    EXPECT_DOUBLE_EQ(cm().wallet().currentEssence, ess + 50.0 * K);
    ASSERT_TRUE(until("InTown"));
}

TEST_F(ModesFixture, AfterTheGauntletAWinterRunStrikesAndPaysItsRelics) {
    intoGauntlet();
    const float bar = db().maxValue;
    db().maxValue = 1; // a short bar: the way off the bridge is what is tested here
    ASSERT_NE(waitForFoe("Boss"), nullptr);
    run->tap(roadtest::kRoadTap);
    ASSERT_TRUE(run->runUntil([&] { return sc().BOMRewardOpened; }, 5));
    db().maxValue = bar;
    run->run(0.5);
    ASSERT_TRUE(press("BOMClose"));
    ASSERT_TRUE(until("InTown"));
    run->run(0.5);
    EXPECT_FALSE(sc().BOMRewardOpened);

    intoWinter();
    auto& kcm = the<KillCountManager>();
    ASSERT_TRUE(tapUntil([&] { return kcm.killCount >= 5; }, 120))
        << "the party's taps strike on the snowfield";
    const double relics = cm().wallet().currentRelic;
    returnToTown();
    EXPECT_GT(cm().wallet().currentRelic, relics) << "the run's kills pay relics at home";
}
