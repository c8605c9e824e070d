// The bonus goblin through the real scenes: it never comes in town, comes thirty seconds after its
// spawner starts and thirty seconds after the last one left, leaves by itself after two minutes, and a
// tap opens the offer window once.
#include <gtest/gtest.h>

#include <string>

#include "../engine/fixture.h"
#include "combat/bonus_gob_manager.h"
#include "combat/bonus_goblin.h"
#include "combat/dread_bar.h"
#include "engine/headless.h"
#include "engine/presentation.h"
#include "economy/currency_manager.h"
#include "scenes/game_scenes.h"
#include "scenes/screen_layout.h"

namespace {

struct GoblinTest : enginetest::WorldFixture {
    engine::HeadlessRunner game{world, 1.0f / 30.0f};
    GoblinTest() { scenes::registerGameScenes(world); }
    template <class T> T& the() { return *world.findObjectOfType<T>(); }
    SpawnBonusGoblin& spawner() { return the<SpawnBonusGoblin>(); }
    // The goblin while it is out, or null.
    BonusGoblin* goblin() { return world.findObjectOfType<BonusGoblin>(); }
    // Presses a button and lets its panel settle.
    bool press(const std::string& handler) {
        bool ok = game.press(handler);
        game.run(0.3);
        return ok;
    }
    // Into the town, and at once onto the road: the spawner starts with the town.
    void toTheRoad() {
        world.loadScene("InTown");
        game.frames(2);
        ASSERT_TRUE(press("OpenLeaderSelection"));
        ASSERT_TRUE(press("Mob1Selection"));
        ASSERT_TRUE(press("PlayGame"));
        ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == "OutoftheGates"; }, 3));
        // The goblin's tap strikes the enemy before the party, which then stands unstruck while the
        // test waits: a bar that never fills keeps the party on the road.
        the<DreadBar>().maxValue = 1e6f;
    }
    // Seconds from now until the goblin is out (or gone), at most `limit`.
    double until(bool out, double limit) {
        const double start = world.time();
        game.runUntil([&] { return (goblin() != nullptr) == out; }, limit);
        return world.time() - start;
    }
};

TEST_F(GoblinTest, NoneComesInTownHoweverLongThePartyStays) {
    world.loadScene("InTown");
    game.run(200);
    EXPECT_EQ(goblin(), nullptr);
    EXPECT_FALSE(spawner().bonusGobSpawned);
    EXPECT_LT(spawner().bonusGobSpawnTimer, 0.0f) << "the countdown runs on in town";
    // The first road scene shown gets it at once.
    ASSERT_TRUE(press("OpenLeaderSelection"));
    ASSERT_TRUE(press("Mob1Selection"));
    ASSERT_TRUE(press("PlayGame"));
    EXPECT_LT(until(true, 3), 2.0);
    EXPECT_EQ(world.activeSceneName(), "OutoftheGates");
}

TEST_F(GoblinTest, ComesAfterThirtySecondsLeavesAfterTwoMinutesAndComesAgainThirtyLater) {
    toTheRoad();
    ASSERT_LT(until(true, 40), 40);
    EXPECT_NEAR(world.time(), 30.0, 0.15) << "thirty seconds after the spawner started, with the town";
    EXPECT_EQ(world.audio().played("goblinActiveSFX"), 1u);
    const double out = world.time();
    // It paces to and fro between its turning points, in sight.
    bool turned = false;
    game.runUntil(
        [&] {
            BonusGoblin* g = goblin();
            turned = turned || (g && g->right && g->bonusGoblin->flipX);
            EXPECT_TRUE(!g || (g->gameObject().position().x > -3.6f && g->gameObject().position().x < 4.3f));
            return !g;
        },
        130);
    EXPECT_TRUE(turned);
    EXPECT_NEAR(world.time() - out, 120.0, 0.15) << "an untapped goblin leaves after two minutes";
    EXPECT_FALSE(spawner().bonusGobSpawned);
    const double left = world.time();
    ASSERT_LT(until(true, 40), 40);
    EXPECT_NEAR(world.time() - left, 30.0, 0.15);
}

TEST_F(GoblinTest, AGoblinOutWhenThePartyGoesHomeLeavesWithTheRoad) {
    toTheRoad();
    ASSERT_LT(until(true, 40), 40);
    ASSERT_TRUE(press("OpenRTTMenu"));
    ASSERT_TRUE(press("ReturntoTown"));
    ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == "InTown"; }, 3));
    game.frames(2);
    EXPECT_EQ(goblin(), nullptr);
    EXPECT_FALSE(spawner().bonusGobSpawned);
    EXPECT_GT(spawner().bonusGobSpawnTimer, 29.0f);
}

TEST_F(GoblinTest, ATapOpensTheOfferOnceAndTheGoblinLeaves) {
    toTheRoad();
    ASSERT_LT(until(true, 40), 40);
    BonusGoblin* g = goblin();
    ASSERT_NE(g, nullptr);
    game.run(1);
    game.tapWorld(g->gameObject().position());
    const double left = world.time();
    EXPECT_EQ(goblin(), nullptr);
    EXPECT_TRUE(g->goblinTapped);
    EXPECT_EQ(world.audio().played("goblinCollectedSFX"), 1u);
    auto& window = *the<BonusGobManager>().bonusGobWindow;
    EXPECT_EQ(window.triggerCount("open"), 1u);
    // A second tap in the same appearance does nothing.
    g->onTapped();
    EXPECT_EQ(window.triggerCount("open"), 1u);
    EXPECT_EQ(world.audio().played("goblinCollectedSFX"), 1u);
    // The window's Close closes it; the next goblin comes thirty seconds after this one left.
    game.run(0.5);
    ASSERT_TRUE(press("Close"));
    EXPECT_EQ(window.lastTrigger(), "close");
    ASSERT_LT(until(true, 40), 40);
    EXPECT_NEAR(world.time() - left, 30.0, 0.1);
    EXPECT_FALSE(goblin()->goblinTapped) << "a new appearance may be tapped again";
}

// The offer opens where the goblin was tapped, mid-fight: its buttons stand above the fight lane, so
// the strikes that follow press neither; once it has been seen a moment, a tap beside it says no thanks
// and the fight goes on.
TEST_F(GoblinTest, TheOfferStandsClearOfTheFightAndATapBesideItDeclinesItOnceSeen) {
    toTheRoad();
    ASSERT_LT(until(true, 40), 40);
    game.run(1);
    game.tapWorld(goblin()->gameObject().position());
    game.run(0.4); // it has slid into place
    auto& window = *the<BonusGobManager>().bonusGobWindow;
    ASSERT_EQ(window.triggerCount("open"), 1u);
    const double relics = the<CurrencyManager>().wallet().currentRelic;
    for (const char* handler : {"PlayRewardedVideoAd", "Close"}) {
        engine::Button* b = world.findButton(handler);
        ASSERT_NE(b, nullptr) << handler;
        const engine::Rect at = engine::canvasRect(b->gameObject());
        EXPECT_LT(at.y + at.h, scenes::layout::kFightTop) << handler;
    }
    for (float y : {650.0f, 760.0f, 810.0f, 900.0f, 1000.0f}) {
        game.tap({360, y});
        game.run(0.2);
    }
    EXPECT_EQ(window.lastTrigger(), "open") << "no fight tap presses Watch or No thanks";
    EXPECT_EQ(the<CurrencyManager>().wallet().currentRelic, relics) << "no advert played";
    game.run(1.5);
    game.tap({360, 800});
    game.run(0.5);
    EXPECT_EQ(window.lastTrigger(), "close") << "a tap beside it, once seen, declines it";
}

} // namespace
