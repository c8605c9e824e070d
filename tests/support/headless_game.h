// The real game in a headless world, for scenario tests: its own scenes, stepped by a runner at
// twenty frames a second, and what a player does there (pressing buttons, waiting for a scene,
// setting off on the road).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/headless.h"
#include "engine/world.h"
#include "scenes/game_scenes.h"

namespace support {

struct HeadlessGame {
    engine::World world;
    engine::HeadlessRunner run{world, 0.05f};

    explicit HeadlessGame(engine::Platform platform) : world(std::move(platform)) {
        scenes::registerGameScenes(world);
    }
    // The world's one T (a failure of the test when there is none).
    template <class T> T& the() {
        T* t = world.findObjectOfType<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // Runs until the scene is active; false when it never comes.
    bool until(const std::string& scene, double seconds = 10) {
        return run.runUntil([&] { return world.activeSceneName() == scene; }, seconds);
    }
    // Presses a shown button and lets its panel settle; false when none is shown.
    bool press(const std::string& handler) {
        bool ok = run.press(handler);
        run.run(0.3);
        return ok;
    }
    // From the town: member `leader` chosen to lead, and the road's first stage begun.
    void play(int leader) {
        ASSERT_TRUE(press("OpenLeaderSelection"));
        ASSERT_TRUE(press("Mob" + std::to_string(leader) + "Selection"));
        ASSERT_TRUE(run.press("PlayGame"));
        ASSERT_TRUE(until("OutoftheGates"));
        run.frames(2);
    }
};

} // namespace support
