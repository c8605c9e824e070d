// One world is one game: two worlds in one process, playing the same recording frame by frame in
// turn, each end where a world playing it alone ends, down to the last byte of the state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/script.h"
#include "app/state_dump.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "scenes/game_scenes.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A game from start-up, as the headless front end plays it.
struct Game {
    // Removed after the world, whose save writer may still be finishing a file in it.
    support::ScratchDir scratch;
    fs::path dir;
    engine::World world;
    engine::HeadlessRunner runner{world};
    explicit Game(const std::string& name)
        : scratch{"two-worlds-" + name}, dir(scratch.path), world(engine::Platform::headless(dir, 9)) {
        scenes::registerGameScenes(world);
        world.loadScene(scenes::kStartScene);
    }
    // The end of a run is the application quitting.
    std::string finish() {
        world.notifyQuit();
        return app::dumpState(world);
    }
};

// Lets two players take turns, one frame each; a player that has finished no longer holds the other up.
struct Turns {
    std::mutex m;
    std::condition_variable cv;
    int next = 0;
    bool done[2] = {false, false};
    void take(int who) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return next == who || done[1 - who]; });
    }
    void pass(int who) {
        std::lock_guard lock(m);
        next = 1 - who;
        cv.notify_all();
    }
    void finish(int who) {
        std::lock_guard lock(m);
        done[who] = true;
        next = 1 - who;
        cv.notify_all();
    }
};

const app::Script& recording() {
    static const app::Script script = [] {
        app::ScriptParse parsed =
            app::loadScript(fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "run_through_stages.txt");
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        return parsed.script;
    }();
    return script;
}

std::string alone() {
    Game g("alone");
    app::ScriptOutcome out = app::playScript(g.world, g.runner, recording(), recording().lastTime(), {});
    EXPECT_TRUE(out.error.empty()) << out.error;
    return g.finish();
}

TEST(TwoWorlds, PlayTheSameRecordingInTurnsAndEachEndsAsItWouldAlone) {
    const std::string expected = alone();
    Game a("a"), b("b");
    Turns turns;
    std::string dumps[2];
    auto player = [&](int who, Game& g) {
        turns.take(who);
        app::ScriptOutcome out = app::playScript(g.world, g.runner.input(),
                                                 [&] {
                                                     g.runner.frame();
                                                     turns.pass(who);
                                                     turns.take(who);
                                                 },
                                                 recording(), recording().lastTime(), {});
        EXPECT_TRUE(out.error.empty()) << out.error;
        dumps[who] = g.finish();
        turns.finish(who);
    };
    std::thread first(player, 0, std::ref(a));
    std::thread second(player, 1, std::ref(b));
    first.join();
    second.join();
    EXPECT_EQ(dumps[0], expected);
    EXPECT_EQ(dumps[1], expected);
    // The two games were under way at the same time, frame for frame.
    EXPECT_EQ(a.world.frameCount(), b.world.frameCount());
}

} // namespace
