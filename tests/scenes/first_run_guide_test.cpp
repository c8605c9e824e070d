// A newcomer's first run guides itself once: the hand over Play in town, "Tap to strike!" in the
// first fight until the party has been struck for, the cards' rows named through the first trip;
// after that, and after the game is opened again, none of them comes back.
#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "combat/bonus_goblin.h"
#include "combat/mob.h"
#include "economy/kill_count_manager.h"
#include "scenes/first_run_guide.h"
#include "support/headless_game.h"

namespace {

using Guide = scenes::ui::FirstRunGuide;

struct Game : support::HeadlessGame {
    explicit Game(const std::filesystem::path& dir) : HeadlessGame(engine::Platform::headless(dir, 3)) {
        world.loadScene("InTown");
        run.run(0.5);
    }
    bool shown(const char* hint) {
        engine::GameObject* o = world.findByPath(std::string("Managers/Guide/") + hint);
        EXPECT_NE(o, nullptr) << hint;
        return o && o->activeInHierarchy();
    }
    // On the first stage until the party stands against an enemy.
    void toTheFirstFight() {
        play(1);
        ASSERT_TRUE(run.runUntil([&] { return the<Mob>().enemyFound; }, 30));
        run.frames(2);
    }
    void strikeOnce() {
        run.tap({360, 760});
        run.frames(1);
    }
    void home() {
        ASSERT_TRUE(press("OpenRTTMenu"));
        ASSERT_TRUE(run.press("ReturntoTown"));
        ASSERT_TRUE(until("InTown"));
        run.run(1.0);
    }
};

struct FirstRunGuideTest : ::testing::Test {
    enginetest::ScratchDir scratch{"first-run-guide"};
};

TEST_F(FirstRunGuideTest, EachHintShowsOnceAndNeverAgainAfterTheGameIsOpenedAgain) {
    {
        Game game(scratch.path);
        EXPECT_TRUE(game.shown("PlayHint")) << "the hand over Play on a first visit";
        game.toTheFirstFight();
        EXPECT_FALSE(game.shown("PlayHint"));
        EXPECT_TRUE(game.shown("StrikeHint"));
        EXPECT_TRUE(game.shown("CardsHint")) << "the cards' rows named on the first trip";
        for (int i = 0; i < Guide::kStrikesShown; ++i) game.strikeOnce();
        EXPECT_FALSE(game.shown("StrikeHint")) << "put away once the player strikes";
        game.run.run(1.0);
        EXPECT_FALSE(game.shown("StrikeHint")) << "and it stays away in the next fights";
        game.home();
        EXPECT_FALSE(game.shown("PlayHint"));
        EXPECT_FALSE(game.shown("CardsHint"));
        const Guide& guide = game.the<Guide>();
        for (Guide::Hint h : {Guide::Play, Guide::Strike, Guide::Cards}) EXPECT_TRUE(guide.seen(h)) << h;
        game.world.notifyQuit();
    }
    // The game opened again on the same data: nothing of what was shown comes back.
    Game again(scratch.path);
    EXPECT_FALSE(again.shown("PlayHint"));
    again.toTheFirstFight();
    EXPECT_FALSE(again.shown("StrikeHint"));
    EXPECT_FALSE(again.shown("CardsHint"));
}

TEST_F(FirstRunGuideTest, TheKillCountSaysAtWhichCountTheBossComes) {
    Game game(scratch.path);
    game.toTheFirstFight();
    engine::GameObject* toBoss = game.world.findByPath("Managers/HUD/KillCount/ToBoss");
    ASSERT_NE(toBoss, nullptr);
    ASSERT_TRUE(toBoss->activeInHierarchy());
    EXPECT_EQ(toBoss->get<engine::Text>()->text, "/ 20") << "the twentieth kill of the stage brings the boss";
    // An enemy defeated and the next on its way: the count it names stays while the kills climb.
    for (int i = 0; i < 600 && game.the<KillCountManager>().killCount < 1; ++i) {
        game.strikeOnce();
        game.run.run(0.2);
    }
    ASSERT_GE(game.the<KillCountManager>().killCount, 1);
    for (int frames : {1, 20, 60}) {
        game.run.frames(frames);
        EXPECT_EQ(toBoss->get<engine::Text>()->text, "/ 20") << "after " << frames << " frames";
    }
    game.home();
    EXPECT_FALSE(toBoss->activeInHierarchy()) << "nothing to count in town";
}

TEST_F(FirstRunGuideTest, TheGlintFollowsTheFirstGoblinOnlyWhileItRuns) {
    Game game(scratch.path);
    game.toTheFirstFight();
    // The goblin has been waiting in its pool since the road began: the hint finds it as it comes out.
    game.run.run(2.0);
    EXPECT_FALSE(game.shown("GoblinHint")) << "no goblin out yet";
    auto* spawner = game.world.findObjectOfType<SpawnBonusGoblin>();
    ASSERT_NE(spawner, nullptr);
    spawner->BonusGobSpawn();
    auto goblinOut = [&] { return game.world.findObjectOfType<BonusGoblin>() != nullptr; };
    ASSERT_TRUE(goblinOut());
    ASSERT_TRUE(game.run.runUntil([&] { return game.shown("GoblinHint"); }, 10)) << "a glint over the goblin";
    game.run.run(1.0);
    EXPECT_TRUE(game.shown("GoblinHint")) << "it follows the goblin as it runs";
    game.world.findObjectOfType<BonusGoblin>()->GobDestroyer(); // its time on the road is over
    game.run.frames(2);
    EXPECT_FALSE(game.shown("GoblinHint"));
    EXPECT_TRUE(game.the<Guide>().seen(Guide::Goblin));
    // The next goblin comes without it.
    spawner->BonusGobSpawn();
    ASSERT_TRUE(goblinOut());
    for (int i = 0; i < 40 && goblinOut(); ++i) {
        game.run.run(0.25);
        EXPECT_FALSE(game.shown("GoblinHint"));
    }
}

} // namespace
