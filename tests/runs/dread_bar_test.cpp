// The dread bar on the road: it fills only while the party fights a foe it has begun to strike, drains
// three times as fast while the party walks, and a fight left alone fills it and sends the party home with
// the run's relics, no menu return counted; it is the boss's clock, which sends a new party home from
// one of the first bosses and lets a party of two town visits through. The times are measured here and written
// to the test's record.
#include <algorithm>
#include <cstdio>

#include "combat/mob.h"
#include "combat/mob_attack.h"
#include "combat/next_scene.h"
#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/stage_manager.h"
#include "runs/modes_fixture.h"

using modestest::ModesFixture;

TEST_F(ModesFixture, AFightLeftAloneFillsTheBarWithinThreeMinutesAndSendsThePartyHomePaid) {
    play(3);
    killEnemies(3);
    ASSERT_EQ(the<KillCountManager>().killCount, 3);
    auto& mob = the<Mob>();
    ASSERT_NE(waitForFight(), nullptr);
    // Standing at the enemy without a blow struck, the bar does not grow.
    run->run(10);
    EXPECT_TRUE(mob.enemyEngaged);
    EXPECT_LE(db().timer, 0.0f);

    // One blow, and then the fight is left alone (the blacksmith's note, met on the way, read first).
    if (w().findButton("RescueNoteClose")) {
        ASSERT_TRUE(press("RescueNoteClose"));
    }
    run->tap(roadtest::kRoadTap);
    ASSERT_TRUE(the<MobAttack>().attackStarted);
    const double start = w().time();
    const double relics = cm().wallet().currentRelic;
    const int32_t rtt = sc().RTTScore;
    float fullAt = 0;
    ASSERT_TRUE(run->runUntil(
        [&] {
            fullAt = std::max(fullAt, db().fill());
            return w().activeSceneName() == "InTown";
        },
        180))
        << "the bar sends the party home within three minutes";
    const double seconds = w().time() - start;
    EXPECT_GE(seconds, db().maxValue);
    EXPECT_GE(fullAt, 1.0f);
    RecordProperty("SecondsToFillAlone", std::to_string(seconds));
    std::printf("a fight left alone filled the dread bar and reached town in %.1f s\n", seconds);
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, relics + CurrencyManager::runRelics(3, 0, std::nullopt));
    EXPECT_EQ(sc().RTTScore, rtt) << "no menu return";
    EXPECT_EQ(the<KillCountManager>().killCount, 0);
    EXPECT_EQ(the<StageManager>().stageNum, 0);
    EXPECT_EQ(db().timer, 0.0f);
    EXPECT_FALSE(the<LeaderManager>().anyLeader());
}

TEST_F(ModesFixture, TheBarDrainsThreeTimesAsFastWhileThePartyWalks) {
    play(3);
    db().maxValue = 30;
    ASSERT_NE(waitForFight(), nullptr);
    run->tap(roadtest::kRoadTap);
    run->run(20);
    EXPECT_NEAR(db().timer, 20.0f, 0.05f);
    EXPECT_NEAR(db().dreadBarFill->fillAmount, 20.0f / 30.0f, 0.01f);
    auto& mob = the<Mob>();
    ASSERT_TRUE(tapUntil([&] { return !mob.enemyEngaged; }, 30));
    const float walking = db().timer;
    run->run(1.0);
    ASSERT_FALSE(mob.enemyEngaged);
    EXPECT_NEAR(db().timer, walking - 3.0f, 0.05f);
}

// The bar is the boss's clock: a new party under the first leader (whose enemies are the toughest),
// tapping four times a second, is sent home by one of the first stages' bosses; the party a player has after
// two visits to the town (damage 45, as the economy bench measures it ten minutes in) goes through the
// first three stages without filling it.
TEST_F(ModesFixture, AFirstBossSendsANewPartyHomeAndTwoVisitsToTheTownCarryItThrough) {
    play(1);
    ASSERT_TRUE(tapUntil([&] { return w().activeSceneName() == "InTown"; }, 300)) << "sent home";
    EXPECT_LE(the<StageManager>().highestStage, 5) << "one of the first stages' bosses";
    for (int n = 1; n <= 5; ++n) {
        PartyMember* m = partyMember(w(), n);
        m->totalDmg = m->mobDmg = 9;
    }
    play(1);
    auto& sm = the<StageManager>();
    float peak = 0;
    double fighting = 0;
    const double start = w().time();
    while (sm.stageNum < 4 && w().time() - start < 900) {
        run->tap(roadtest::kRoadTap);
        for (int i = 0; i < 15; ++i) {
            run->frame();
            peak = std::max(peak, db().timer);
            if (the<Mob>().enemyEngaged) fighting += run->stepSeconds();
        }
        ASSERT_NE(w().activeSceneName(), "InTown") << "the bar filled";
    }
    EXPECT_EQ(sm.stageNum, 4) << "three stages done";
    EXPECT_LT(peak, db().maxValue);
    RecordProperty("PeakDreadSeconds", std::to_string(peak));
    std::printf("three stages in %.0f s (%.0f s of fighting); the dread bar peaked at %.1f of %.0f s\n",
                w().time() - start, fighting, peak, db().maxValue);
}

TEST_F(ModesFixture, AFoeStruckOnceAndLeftBehindLeavesNoDreadForTheNextFoe) {
    // Each way out of a fight whose foe still stands: home by the menu, home by the full bar, on
    // through the stage's exit. The next foe, left alone, must never fill the bar.
    for (const std::string way : {"menu", "dread", "exit"}) {
        SCOPED_TRACE(way);
        play(3);
        ASSERT_NE(waitForFight(), nullptr);
        run->tap(roadtest::kRoadTap);
        ASSERT_TRUE(the<MobAttack>().attackStarted);
        if (way == "menu") {
            returnToTown();
        } else if (way == "dread") {
            const float bar = db().maxValue;
            db().maxValue = 2;
            ASSERT_TRUE(until("InTown", 10));
            db().maxValue = bar;
            run->run(0.5);
        } else {
            the<NextScene>().onContactBegin(the<Mob>().gameObject());
            ASSERT_TRUE(until("FartherDowntheRoad", 3));
        }
        if (way != "exit") play(3);
        ASSERT_NE(waitForFight(), nullptr);
        EXPECT_FALSE(the<MobAttack>().attackStarted);
        run->run(140);
        EXPECT_NE(w().activeSceneName(), "InTown") << "an idle party is never sent home";
        EXPECT_TRUE(the<Mob>().enemyEngaged);
        EXPECT_LE(db().timer, 0.0f);
        returnToTown();
    }
}
