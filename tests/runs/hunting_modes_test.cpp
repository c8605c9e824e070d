// The hunting modes in the real game: they open only at the end of the road, at most one is on, each
// scales the road's enemies and pay as its row says, and the choice outlives a restart.
#include "combat/mob.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "runs/modes_fixture.h"

using modestest::ModesFixture;

namespace {

bool shown(engine::World& w, const std::string& handler) {
    return w.findButton(handler) != nullptr;
}

} // namespace

TEST_F(ModesFixture, TheModesOpenOnlyOnceThePartyHasReachedTheEndOfTheRoad) {
    EXPECT_FALSE(shown(w(), "OpenMenu")) << "a new game has no hunting modes";
    play(1);
    EXPECT_FALSE(shown(w(), "OpenMenu"));
    w().loadScene("ThroneRoom");
    ASSERT_TRUE(until("ThroneRoom"));
    auto& mob = the<Mob>();
    ASSERT_TRUE(tapUntil([&] { return mob.endOfTheRoadCheck; }, 400)) << "the throne room's end of the road";
    EXPECT_TRUE(sc().huntingModeUnlocked);
    run->run(1.5); // the panel's buttons take presses a moment after it opened
    ASSERT_TRUE(press("EndoftheRoadClose"));
    auto saved = savegame::stored<SceneChange>(w());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->huntingModeUnlocked);
    returnToTown();
    ASSERT_TRUE(press("OpenMenu"));
    EXPECT_TRUE(shown(w(), "mode1Activate"));
}

TEST_F(ModesFixture, OneModeAtATimeAndEachScalesTheRoadsEnemiesAndPayAsItsRowSays) {
    struct Case {
        int mode;
        float health; // times the enemy's own
        float pay;    // times a kill's gold
    };
    for (Case c : {Case{0, 1, 1}, Case{1, 2, 1.5f}, Case{2, 4, 3}, Case{3, 6, 4.5f}, Case{4, 8, 6},
                   Case{5, 10, 7.5f}}) {
        SCOPED_TRACE(c.mode);
        newGameWith(finishedRoad());
        auto& hm = the<DifficultyMode>();
        ASSERT_TRUE(press("OpenMenu"));
        if (c.mode > 0) {
            // Another mode first: switching to this one leaves it alone on.
            ASSERT_TRUE(press(DifficultyMode::activateName(c.mode == 1 ? 2 : 1)));
            ASSERT_TRUE(press(DifficultyMode::activateName(c.mode)));
            EXPECT_EQ(sc().activeHuntingMode(), c.mode);
            int on = 0;
            for (bool b : sc().huntingModeActive)
                on += b ? 1 : 0;
            EXPECT_EQ(on, 1);
            for (int n = 1; n <= 5; ++n) {
                EXPECT_EQ(hm.modePressed[static_cast<size_t>(n - 1)]->activeSelf(), n == c.mode) << n;
                EXPECT_EQ(hm.mode[static_cast<size_t>(n - 1)]->activeSelf(), n != c.mode) << n;
            }
            EXPECT_EQ(hm.enemyHealth->text, DifficultyMode::textsOf(c.mode).enemyHealth);
            EXPECT_EQ(hm.gold->text, DifficultyMode::textsOf(c.mode).gold);
            EXPECT_EQ(hm.ess->text, DifficultyMode::textsOf(c.mode).ess);
            EXPECT_EQ(hm.huntingModeGoldText->text, DifficultyMode::textsOf(c.mode).huntingModeGoldText);
            auto saved = savegame::stored<SceneChange>(w());
            ASSERT_TRUE(saved);
            EXPECT_TRUE(saved->huntingModeActive[c.mode - 1]);
        }
        ASSERT_TRUE(press("CloseMenu"));
        play(3); // the hammerer leads: more damage, and neither the enemies nor the pay change
        Enemy* enemy = waitForFight();
        ASSERT_NE(enemy, nullptr);
        // The first stage's enemies: base 15 at stage 1.
        EXPECT_FLOAT_EQ(enemy->maxHealth, 15.0f * c.health);
        auto& cm = this->cm();
        const double before = cm.wallet().currentGold;
        killEnemies(1);
        ASSERT_EQ(the<KillCountManager>().killCount, 1);
        // A kill at stage 1 pays its 10 gold, times the mode's factor.
        EXPECT_DOUBLE_EQ(cm.wallet().currentGold - before, 10.0 * c.pay);
    }
}

TEST_F(ModesFixture, TheChoiceOutlivesARestartAndSwitchingOffClearsItButNotTheGauntletsLines) {
    startWith(finishedRoad());
    ASSERT_TRUE(press("OpenMenu"));
    ASSERT_TRUE(press("mode4Activate"));
    restart();
    auto& hm = the<DifficultyMode>();
    EXPECT_EQ(sc().activeHuntingMode(), 4);
    EXPECT_TRUE(hm.modeUnlocked->activeSelf());
    EXPECT_TRUE(hm.modePressed[3]->activeSelf());
    EXPECT_FALSE(hm.mode[3]->activeSelf());
    EXPECT_EQ(hm.enemyHealth->text, "Enemy Health  x800%");
    EXPECT_EQ(hm.ess->text, "Ess Earned  x600%");
    ASSERT_TRUE(press("OpenMenu"));
    // The pressed look switches it off, from any mode's handler.
    ASSERT_TRUE(press("mode4DeActivate"));
    EXPECT_EQ(sc().activeHuntingMode(), 0);
    EXPECT_EQ(hm.enemyHealth->text, "");
    EXPECT_EQ(hm.gold->text, "");
    EXPECT_EQ(hm.huntingModeGoldText->text, "Gold earned is 600X the defeated count.");
    EXPECT_EQ(hm.huntingModeEssText->text, "Ess earned is 300X the defeated count.");
    ASSERT_TRUE(press("OpenInfo"));
    EXPECT_TRUE(hm.infoMenuCheck);
    ASSERT_TRUE(press("CloseInfo"));
    EXPECT_FALSE(hm.infoMenuCheck);
    restart();
    EXPECT_EQ(sc().activeHuntingMode(), 0);
    EXPECT_TRUE(sc().huntingModeUnlocked);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(the<DifficultyMode>().mode[static_cast<size_t>(n - 1)]->activeSelf());
}
