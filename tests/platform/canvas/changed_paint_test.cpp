// Painting only what changed gives the very pixels of painting everything: the road walked and
// fought on with taps, a panel opened over the town, a window resized, and each frame compared with
// the same frame painted whole by a renderer of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "game_fixture.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"

namespace {

struct ChangedPaint : gametest::GameFixture {
    platform::canvas::Renderer changed{world.log()}, whole{world.log()};
    platform::canvas::Surface changedFrame, wholeFrame;
    size_t frames = 0, stillFrames = 0;

    ChangedPaint() { changed.paintOnlyWhatChanged(true); }

    // Draws the world both ways at this size and says whether every pixel agrees.
    void drawBoth(int w, int h) {
        changedFrame.resize(w, h);
        wholeFrame.resize(w, h);
        auto box = platform::canvas::Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
        changed.draw(world, changedFrame, box, {});
        whole.draw(world, wholeFrame, box, {});
        ++frames;
        if (changedFrame.paintedPixels() * 4 < static_cast<size_t>(w) * static_cast<size_t>(h)) ++stillFrames;
        ASSERT_EQ(0, std::memcmp(changedFrame.data(), wholeFrame.data(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4))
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

TEST_F(ChangedPaint, EveryFrameComesOutAsPaintedWhole) {
    town();
    play(0.5, 450, 800, false);
    ASSERT_TRUE(game.press("OpenLeaderSelection"));
    play(0.7, 450, 800, false); // the panel slides in over the town
    ASSERT_TRUE(game.press("Mob1Selection"));
    ASSERT_TRUE(game.press("PlayGame"));
    play(3.0, 450, 800, false); // the road's first frames, the party walking
    ASSERT_NE(waitForFight(), nullptr);
    play(3.0, 450, 800, true); // blows, numbers, sparks, ripples and a shake
    play(0.5, 390, 844, true); // the window changes shape
    play(1.0, 390, 844, false);
    // A standing fight repaints a small part of the screen: the fighters, the numbers, the clouds.
    EXPECT_GT(stillFrames, 10u);
}

} // namespace
