// The real game, headless, for the tests of what a player sees and hears: the game's scenes in a
// world with a fresh data folder, a fixed step, and the few moves a player makes to get into a fight.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/enemy.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "scenes/game_scenes.h"
#include "support/temp_dir.h"

namespace gametest {

struct Game {
    std::filesystem::path dir =
        support::freshDir("look-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    engine::World world{engine::Platform::headless(dir, 3)};
    engine::HeadlessRunner game{world, 1.0f / 60.0f};
    Game() = default;
    Game(const Game&) = delete;
    ~Game() { std::filesystem::remove_all(dir); }

    // The town, after its fade.
    void town() {
        scenes::registerGameScenes(world);
        world.loadScene("InTown");
        game.run(1.0);
    }
    // From the town to the first stage with member 1 leading.
    void road() {
        town();
        ASSERT_TRUE(game.press("OpenLeaderSelection"));
        game.run(0.5); // the panel opens
        ASSERT_TRUE(game.press("Mob1Selection"));
        ASSERT_TRUE(game.press("PlayGame"));
        ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == "OutoftheGates"; }, 5.0));
        game.run(1.5);
    }
    // The enemy standing against the party, once one does.
    Enemy* fighting() const {
        for (Enemy* e : world.findObjectsOfType<Enemy>())
            if (e->playerFound && !e->isDead) return e;
        return nullptr;
    }
    Enemy* waitForFight(double seconds = 20.0) {
        Enemy* found = nullptr;
        game.runUntil([&] { return (found = fighting()) != nullptr; }, seconds);
        return found;
    }
    // A tap on the road in front of the party; a freed prisoner's note is read and closed first, as
    // a player would.
    void strike() {
        if (world.findButton("RescueNoteClose")) game.press("RescueNoteClose");
        game.tap({360, 760});
    }
};

struct GameFixture : ::testing::Test, Game {};

} // namespace gametest
