// Pictures painted by helpers, a frame's new ones all at once and in strips (and under the screen's
// fade over several frames), give the very pixels of pictures painted one by one as the frame
// meets them: the town and a panel opening over it, the fade to the road and its first frames, a
// fight, and a window grown so large at once that part of its pictures wait for later frames.
#include <gtest/gtest.h>

#include <cstring>

#include "game_fixture.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"

namespace {

struct CrewPaint : gametest::GameFixture {
    platform::canvas::Renderer helped{world.log()}, alone{world.log()};
    platform::canvas::Surface helpedFrame, aloneFrame;
    size_t frames = 0;

    CrewPaint() {
        helped.paintWithHelpers(3);
        helped.paintOnlyWhatChanged(true);
        alone.paintOnlyWhatChanged(true);
    }

    void drawBoth(int w, int h) {
        helpedFrame.resize(w, h);
        aloneFrame.resize(w, h);
        auto box = platform::canvas::Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
        helped.draw(world, helpedFrame, box, {});
        alone.draw(world, aloneFrame, box, {});
        ++frames;
        ASSERT_EQ(0, std::memcmp(helpedFrame.data(), aloneFrame.data(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4))
            << "frame " << frames << " at " << w << "x" << h << ", world time " << world.time();
    }
    void play(double seconds, int w, int h, bool taps) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (taps && i % 9 == 0) strike();
            else game.frame();
            drawBoth(w, h);
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(CrewPaint, EveryFrameComesOutAsPaintedAlone) {
    town();
    play(0.3, 720, 1280, false);
    ASSERT_TRUE(game.press("OpenLeaderSelection"));
    play(0.7, 720, 1280, false);
    ASSERT_TRUE(game.press("Mob1Selection"));
    ASSERT_TRUE(game.press("PlayGame"));
    play(3.0, 720, 1280, false);
    ASSERT_NE(waitForFight(), nullptr);
    play(1.0, 720, 1280, true);
    play(0.5, 1170, 2532, true); // more new pictures than one frame paints
}

} // namespace
