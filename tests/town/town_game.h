// The real game, headless, for the town's tests: the town and the road's stages built by the game's
// own scene builders, every file write noted in order. A new TownGame over the same directory is the
// game started again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/road_fixture.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "runs/scene_change.h"
#include "scenes/game_scenes.h"
#include "scenes/ui_kit.h"
#include "support/headless_game.h"

namespace towntest {

inline engine::Platform recordingPlatform(const std::filesystem::path& dir,
                                          std::vector<std::string>& writes) {
    engine::Platform p = engine::Platform::headless(dir, 3);
    p.files = std::make_unique<roadtest::RecordingFiles>(std::move(p.files), writes);
    return p;
}

// Where the steady taps of a fight land: on the road, or on a rescue note's backdrop while one is open.
inline constexpr engine::Vec2 kFightTap{360, 700};

// The file writes, noted in order: a base of TownGame, so that they are there before its world is.
struct NotedWrites {
    std::vector<std::string> writes;
};

struct TownGame : NotedWrites, support::HeadlessGame {
    explicit TownGame(const std::filesystem::path& dir) : HeadlessGame(recordingPlatform(dir, writes)) {
        world.loadScene("InTown");
        run.run(0.5);
    }
    void goTo(const std::string& scene) {
        world.loadScene(scene);
        ASSERT_TRUE(until(scene, 1));
        run.frames(2);
    }
    // Plays on as a steady player does, five taps a second, until `done` holds; false if it never does.
    bool playUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += 0.2) {
            if (done()) return true;
            run.tap(kFightTap);
            run.frames(3);
        }
        return done();
    }
    void backToTown() {
        ASSERT_TRUE(press("OpenRTTMenu"));
        ASSERT_TRUE(run.press("ReturntoTown"));
        ASSERT_TRUE(until("InTown"));
        run.run(0.5);
    }
    // Whether a panel that slides open is open now.
    static bool opened(const engine::Ref<engine::Animator>& a) {
        return a && a->state() == scenes::ui::kOpenedState;
    }
    size_t writesOf(const std::string& file) const {
        return static_cast<size_t>(std::count(writes.begin(), writes.end(), file));
    }
};

} // namespace towntest
