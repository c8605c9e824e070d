// The artificer's relic device in the real town and on the road: what each upgrade costs and
// refuses, and what its level does in play after a restart — critical hits, the automatic strike,
// the run's relics, double kills, frail enemies and every member's damage.
#include "scenes/road_scenes.h"
#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/enemy_health.h"
#include "combat/mob.h"
#include "meta/game_stats_manager.h"
#include "town/relic_upgrades.h"
#include "town/town_fixture.h"

using towntest::TownFixture;
using U = RelicUpgrades::Upgrade;

namespace {
// Buys upgrade U up to `level` in the open device, with the relics it takes given first.
void buyTo(TownFixture& t, U u, int32_t level) {
    // The price is read again on every pass because it changes with the level, and it is added to
    // the wallet so relics already there stay. With the level already reached the loop buys
    // nothing. A failed ASSERT_TRUE leaves only this helper, so the calling test runs on.
    auto& ru = t.the<RelicUpgrades>();
    while (ru.level(u) < level) {
        t.cm().wallet().currentRelic += ru.price(u);
        ASSERT_TRUE(t.run->press(RelicUpgrades::handlerName(u)));
    }
}
} // namespace

TEST_F(TownFixture, PrecisionGivesTheCriticalChanceOfItsLevelPlusOneAndKeepsItAfterARestart) {
    // The levels must ascend: each restart loads the level bought before, and buyTo can only
    // climb, so the passes buy 1, then 6, then 17 levels.
    for (int32_t level : {1, 7, 24}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(press("RelicShopOpen"));
        buyTo(*this, RelicUpgrades::Precision, level);
        EXPECT_FLOAT_EQ(the<DamageManager>().critChance, static_cast<float>(level + 1));
        restart();
        auto& ru = the<RelicUpgrades>();
        EXPECT_EQ(ru.precisionUpgradeLevel, level);
        EXPECT_FLOAT_EQ(the<DamageManager>().critChance, static_cast<float>(level + 1));
        EXPECT_EQ(ru.levelText[RelicUpgrades::Precision]->text, std::to_string(level) + " / 24");
        // The price is that of the next level: 4000 at level 7, and still 12500 at level 24, where
        // nothing more can be bought.
        EXPECT_EQ(ru.price(RelicUpgrades::Precision), 500 * (level + 1));
        // The button is there exactly while the level is below the cap.
        EXPECT_EQ(ru.button[RelicUpgrades::Precision]->activeSelf(), level < 24);
    }
}

TEST_F(TownFixture, StaminaSwitchesTheAutomaticStrikeOnAndItsIntervalFollowsTheLevel) {
    for (int32_t level : {1, 4, 8}) {
        SCOPED_TRACE(level);
        // Level 1 strikes every 1.0 s, level 4 every 0.7 s and level 8 every 0.3 s.
        const float interval = 1.0f - 0.1f * static_cast<float>(level - 1);
        ASSERT_TRUE(press("RelicShopOpen"));
        buyTo(*this, RelicUpgrades::Stamina, level);
        EXPECT_TRUE(the<AutoAttack>().attackToggle) << "on at once";
        EXPECT_FLOAT_EQ(the<RelicUpgrades>().autoAttkSpd, interval);
        restart();
        EXPECT_FLOAT_EQ(the<RelicUpgrades>().autoAttkSpd, interval);
        EXPECT_TRUE(the<AutoAttack>().attackToggle) << "the switch starts on once unlocked";

        // On the road the switch shows its "on" face, and the party strikes by itself at that pace.
        play(2);
        // The button is named after what a press does, so "AttackOff" is the one present while the
        // switch is on.
        EXPECT_TRUE(w().findButton("AttackOff"));
        EXPECT_FALSE(w().findButton("AttackOn"));
        ASSERT_NE(waitForFight(), nullptr);
        // Enough health for the enemy to outlast the four seconds, so the swings are counted
        // within one fight.
        enemyHealth(w()) = 1.0e6f;
        auto& mob3 = *partyMember(w(), 3);
        // The trigger count is a running total, so only the difference over the measured time
        // matters.
        const size_t before = mob3.mobAnim->triggerCount("attack");
        const double seconds = 4.0;
        run->run(seconds);
        const auto swings = static_cast<double>(mob3.mobAnim->triggerCount("attack") - before);
        // Four seconds give 4 swings at level 1, about 5.7 at level 4 and 13.3 at level 8; the
        // tolerance of one covers where in an interval the count begins.
        EXPECT_NEAR(swings, seconds / interval, 1.0);
        EXPECT_LT(enemyHealth(w()), 1.0e6f) << "member 1's automatic strike deals the blow";
        // The switch turned off: taps strike again.
        ASSERT_TRUE(run->press("AttackOff"));
        EXPECT_FALSE(the<AutoAttack>().attackToggle);
        ASSERT_TRUE(run->press("AttackOn"));
        returnToTown();
    }
}

TEST_F(TownFixture, FortuneRaisesTheRelicsEveryRunPays) {
    // Level 0 buys nothing and sets the baseline of one relic for each kill.
    for (int32_t fortune : {0, 1, 3, 10}) {
        SCOPED_TRACE(fortune);
        ASSERT_TRUE(press("RelicShopOpen"));
        buyTo(*this, RelicUpgrades::Fortune, fortune);
        ASSERT_TRUE(press("RelicShopClose"));
        play(2);
        killEnemies(3);
        // The count is read before the return to town, since the fight may bring more than the
        // three kills asked for.
        const int32_t kills = the<KillCountManager>().killCount;
        ASSERT_GE(kills, 3);
        const double before = cm().wallet().currentRelic;
        returnToTown();
        // The cast drops the fraction: 3 kills pay 3 relics at fortune 1 (3.3) and at fortune 3
        // (3.9), but 6 at fortune 10.
        const int32_t expected = fortune >= 1
                                     ? static_cast<int32_t>((static_cast<float>(fortune) / 10.0f + 1.0f) *
                                                            static_cast<float>(kills))
                                     : kills;
        EXPECT_DOUBLE_EQ(cm().wallet().currentRelic - before, expected);
        restart();
    }
}

TEST_F(TownFixture, SlayingAndFrailtyAreReadInTheFightAndBraveryRaisesEveryMember) {
    ASSERT_TRUE(press("RelicShopOpen"));
    std::array<float, 5> damage{};
    for (int n = 1; n <= 5; ++n)
        damage[static_cast<size_t>(n - 1)] = partyMember(w(), n)->mobDmg;
    buyTo(*this, RelicUpgrades::Bravery, 3);
    for (int n = 1; n <= 5; ++n) {
        // Each bravery level adds one flat point, so three levels add 3 whatever the member's
        // damage was.
        EXPECT_FLOAT_EQ(partyMember(w(), n)->mobDmg, damage[static_cast<size_t>(n - 1)] + 3);
        EXPECT_FLOAT_EQ(partyMember(w(), n)->totalDmg, damage[static_cast<size_t>(n - 1)] + 3);
    }
    buyTo(*this, RelicUpgrades::Slaying, 10);
    buyTo(*this, RelicUpgrades::Frailty, 20);
    // The score adds up the levels of all upgrades: 3 + 10 + 20.
    EXPECT_EQ(the<RelicUpgrades>().relicUpgradeScore, 33);
    EXPECT_EQ(the<GameStatsManager>().relicsUpgradeScore->text, "33");
    restart();
    play(2);
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    // Stage 1 of the first road: a fifth off the base health.
    const float base = scenes::theRoad().front().enemyHealth;
    // Twenty frailty levels take 20 percent, and the result is rounded down: a base of 12 would
    // leave 9, from 9.6.
    EXPECT_FLOAT_EQ(enemy->maxHealth, std::floor(base - base * 0.2f));
    killEnemies(1);
    EXPECT_EQ(the<KillCountManager>().maxRange, 10) << "the double kill rolls up to the slaying level";
}

TEST_F(TownFixture, TheDeviceRefusesAtTheCapAndWithoutTheRelicsAndFortuneEndsAtTen) {
    ASSERT_TRUE(press("RelicShopOpen"));
    auto& ru = the<RelicUpgrades>();
    const size_t mark = writes.size();
    // One relic short: the button can still be pressed, but level, wallet and files must stay as
    // they were.
    cm().wallet().currentRelic = ru.price(RelicUpgrades::Slaying) - 1;
    ASSERT_TRUE(run->press("UpgradeSlaying"));
    EXPECT_EQ(ru.slayingUpgradeLevel, 0);
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, ru.price(RelicUpgrades::Slaying) - 1);
    EXPECT_TRUE(writesSince(mark).empty());

    buyTo(*this, RelicUpgrades::Fortune, 9);
    ASSERT_EQ(ru.price(RelicUpgrades::Fortune), 10000);
    // Set to the exact price, not added to, so the wallet must end at zero.
    cm().wallet().currentRelic = 10000;
    ASSERT_TRUE(run->press("UpgradeFortune"));
    EXPECT_EQ(ru.levelText[RelicUpgrades::Fortune]->text, "10 / 10");
    // The price label still moves on to the next price at the cap, though that level can't be
    // bought.
    EXPECT_EQ(ru.relicUpgradeText[RelicUpgrades::Fortune]->text, "11K");
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, 0.0);
    EXPECT_FALSE(w().findButton("UpgradeFortune")) << "gone at the cap";
    // With the button gone the handler is called directly, and with relics to spare only the cap
    // can refuse.
    cm().wallet().currentRelic = 1e6;
    ru.UpgradeFortune();
    EXPECT_EQ(ru.fortuneUpgradeLevel, 10);
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, 1e6);
    const std::vector<std::string> since = writesSince(mark);
    // Stepping back two entries needs at least two writes, which the purchases above supply.
    const std::vector<std::string> last(since.end() - 2, since.end());
    EXPECT_EQ(last, (std::vector<std::string>{"/SaveDeviceLevel.dat", "/SaveVX.dat"})) << "the upgrade, then its price";
}
