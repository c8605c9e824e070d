// The nine achievements in the real town: a step becomes collectable when its counter reaches the
// target, collecting pays its relics once and raises the level, the completed look follows the last
// step, and the boss count, the levels and the collected steps survive a restart.
#include <functional>
#include <string>

#include "meta/game_stats_manager.h"
#include "meta/acheivement_manager.h"
#include "runs/scene_change.h"
#include "settings/accessibility_settings.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/town_fixture.h"
#include "town/weapon_purchase_manager.h"

namespace {

using towntest::TownFixture;

struct Achievements : TownFixture {
    AcheivementManager& am() { return the<AcheivementManager>(); }
    // Sets achievement N's counter where the game keeps it.
    void setCounter(int n, int32_t v) {
        switch (n) {
        case 1: {
            auto& kcm = the<KillCountManager>();
            kcm.tally().killCountScore = v;
            kcm.markAchievements();
            break;
        }
        case 2:
            am().tally().bossKillCount = v;
            break;
        case 3:
            the<MobUpgradeButton>().upgradeScore = v;
            break;
        case 4:
            the<RelicUpgrades>().relicUpgradeScore = v;
            break;
        case 5:
            cm().wallet().relicGoblinScore = v;
            break;
        case 6:
            the<KillCountManager>().tally().tapScore = v;
            break;
        case 7:
            the<SceneChange>().tally().waveScore = v;
            break;
        case 8:
            the<WeaponPurchaseManager>().weaponScore = v;
            break;
        case 9:
            the<SceneChange>().tally().BOMScore = v;
            break;
        }
        run->frames(1);
    }
    bool buttonShown(int n, int k) {
        const auto& b = am().achBtn[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)];
        const auto& mark = am().achNotification[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)];
        EXPECT_EQ(b && b->activeSelf(), mark && mark->activeSelf())
            << "the waiting mark goes with its button";
        return b && b->activeSelf();
    }
    int32_t level(int n) { return am().achLevel[static_cast<size_t>(n - 1)]; }
};

TEST_F(Achievements, AStepWaitsForItsCounterToReachItsTarget) {
    struct Case {
        int achievement, step;
        int32_t below, reached;
    };
    // Every ladder's first step, the third of the upgrades (shown as 20, earned at 25), and the
    // gauntlet's, earned from its count on like the others.
    const Case cases[] = {{1, 1, 49, 50}, {2, 1, 0, 1},       {3, 1, 4, 5},   {4, 1, 0, 1},
                          {5, 1, 0, 1},   {6, 1, 1999, 2000}, {7, 1, 4, 5},   {8, 1, 0, 1},
                          {9, 1, 9, 10},  {3, 3, 24, 25},     {9, 6, 74, 80}, {6, 7, 999999, 1000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("achievement " + std::to_string(c.achievement) + " step " + std::to_string(c.step));
        setCounter(c.achievement, c.below);
        EXPECT_FALSE(buttonShown(c.achievement, c.step));
        setCounter(c.achievement, c.reached);
        EXPECT_TRUE(buttonShown(c.achievement, c.step));
        EXPECT_TRUE(am().collectable(c.achievement, c.step));
    }
    // The upgrades' third step shows 20 while it is earned at 25; the gauntlet's seventh needs 100.
    EXPECT_EQ(AcheivementManager::target(3, 3), 20);
    EXPECT_FALSE(buttonShown(9, 7)) << "80 gauntlet bosses earn step 6, not 7";
    setCounter(9, 100);
    EXPECT_TRUE(buttonShown(9, 7));
}

TEST_F(Achievements, SixHundredKillsShowThreeStepsAndThePlayerCollectsThemInOrder) {
    ASSERT_TRUE(press("MenuOpen"));
    setCounter(1, 600);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(buttonShown(1, k), k <= 3) << k;
    EXPECT_EQ(am().achText[0]->text, "Kill <color=#951717>50</color> enemies");
    EXPECT_EQ(am().achRelicText[0]->text, "+1");
    EXPECT_EQ(am().achValue[0], 50);
    // The buttons take the collectable colour of the player's palette.
    auto colour = [&] { return am().achBtn[0][0]->get<engine::Image>()->color; };
    EXPECT_EQ(colour(), stateColour(StateColour::Collectable, false));
    the<AccessibilitySettings>().SafePaletteOnOff();
    run->frames(1);
    EXPECT_EQ(colour(), stateColour(StateColour::Collectable, true));

    // The three buttons lie on one another; a tap there collects the lowest step first.
    const engine::Vec2 at = am().achBtn[0][0]->position();
    const double relics = cm().wallet().currentRelic;
    const size_t mark = writes.size();
    for (int k = 1; k <= 3; ++k) {
        run->tap(at);
        run->frames(2);
        EXPECT_EQ(level(1), k + 1);
        EXPECT_TRUE(am().collected(1, k));
        EXPECT_FALSE(buttonShown(1, k));
    }
    EXPECT_FALSE(buttonShown(1, 4));
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, relics + 1 + 5 + 10);
    EXPECT_EQ(w().audio().played("achievementSFX"), 3u);
    EXPECT_EQ(am().achText[0]->text, "Kill <color=#951717>1000</color> enemies");
    EXPECT_EQ(am().achRelicText[0]->text, "+25");
    // Each collect writes the achievements, then the currency with its reward.
    EXPECT_EQ(writesSince(mark),
              (std::vector<std::string>{"/SaveVXAcheivements.dat", "/SaveVX.dat", "/SaveVXAcheivements.dat",
                                        "/SaveVX.dat", "/SaveVXAcheivements.dat", "/SaveVX.dat"}));
    // Collected is collected: the button is gone and its press reaches nothing.
    EXPECT_FALSE(run->press(AcheivementManager::collectName(1, 1)));
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, relics + 16);
}

TEST_F(Achievements, EveryStepPaysWhatItsRewardSaysAndTheLastShowsTheCompletedLook) {
    ASSERT_TRUE(press("MenuOpen"));
    for (int n : {2, 4}) {
        SCOPED_TRACE(n);
        setCounter(n, 400);
        for (int k = 1; k <= AcheivementManager::steps(n); ++k) {
            const double before = cm().wallet().currentRelic;
            const std::string reward = am().achRelicText[static_cast<size_t>(n - 1)]->text;
            ASSERT_TRUE(run->press(AcheivementManager::collectName(n, k)));
            run->frames(1);
            EXPECT_EQ(cm().wallet().currentRelic - before, std::stod(reward.substr(1)))
                << "step " << k << " shows " << reward;
            EXPECT_EQ(cm().relicGainText->text, reward);
        }
        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(level(n), AcheivementManager::completeLevel(n));
        EXPECT_FALSE(am().achTextActive[i]->activeSelf());
        EXPECT_TRUE(am().achTextComplete[i]->activeSelf());
        EXPECT_FALSE(am().achRelicIcon[i]->activeSelf());
        EXPECT_TRUE(am().achRelicIconMax[i]->activeSelf());
        for (int k = 1; k <= AcheivementManager::steps(n); ++k)
            EXPECT_FALSE(buttonShown(n, k));
    }
    EXPECT_EQ(level(4), 4) << "the fourth has three steps";
    ASSERT_TRUE(press("MenuClose"));
    EXPECT_FALSE(am().menuOpened);
}

TEST_F(Achievements, TheBossCountLevelsAndCollectedStepsSurviveARestart) {
    setCounter(2, 12);
    ASSERT_TRUE(press("MenuOpen"));
    ASSERT_TRUE(press(AcheivementManager::collectName(2, 1)));
    ASSERT_TRUE(press(AcheivementManager::collectName(2, 2)));
    am().tally().bossKillCount = 17; // more bosses since, kept by the quit sweep
    restart();
    EXPECT_EQ(am().tally().bossKillCount, 17);
    EXPECT_EQ(the<GameStatsManager>().bossDefeatedScore->text, "17");
    EXPECT_EQ(level(2), 3);
    EXPECT_TRUE(am().collected(2, 1));
    EXPECT_TRUE(am().collected(2, 2));
    // The earned flags come back from the counter: the third step (20 bosses) is still ahead.
    EXPECT_FALSE(buttonShown(2, 1));
    EXPECT_FALSE(buttonShown(2, 3));
    EXPECT_EQ(am().achText[1]->text, "Defeat <color=#951717>20</color> bosses");
}

// Earned flags are not saved: a gauntlet step reached and left uncollected when the game closed comes
// back from the count, even once more bosses have fallen since.
TEST_F(Achievements, AGauntletStepReachedAndNotCollectedStaysCollectable) {
    setCounter(9, 10);
    EXPECT_TRUE(buttonShown(9, 1));
    restart();
    setCounter(9, 11);
    EXPECT_TRUE(buttonShown(9, 1)) << "the eleventh boss fell after the game was opened again";
    setCounter(9, 57);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(buttonShown(9, k)) << k;
    EXPECT_FALSE(buttonShown(9, 6));
    ASSERT_TRUE(press("MenuOpen"));
    const double relics = cm().wallet().currentRelic;
    for (int k = 1; k <= 5; ++k)
        ASSERT_TRUE(press(AcheivementManager::collectName(9, k))) << k;
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, relics + 1 + 5 + 10 + 25 + 50);
    EXPECT_EQ(level(9), 6);
}

TEST_F(Achievements, TheDeveloperResetShowsTheEarnedStepsAgain) {
    setCounter(4, 10);
    for (int k = 1; k <= 3; ++k)
        am().CollectAch(4, k);
    run->frames(1);
    am().DeleteAchLevelDebug();
    run->frames(1);
    EXPECT_EQ(level(4), 1);
    EXPECT_TRUE(am().achTextActive[3]->activeSelf());
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(buttonShown(4, k));
    am().DebugAch();
    EXPECT_TRUE(am().collected(4, 3));
    EXPECT_TRUE(am().collected(8, 7));
    EXPECT_FALSE(am().collected(9, 7));
}

} // namespace
