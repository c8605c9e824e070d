// Painting only what changed gives the very pixels of painting everything: the road walked and
// fought on with taps, a panel opened over the town, a window resized, and each frame compared with
// the same frame painted whole by a renderer of its own.
#include <gtest/gtest.h>

#include "two_painters.h"

namespace {

struct ChangedPaint : canvastest::TwoPainters {
    size_t stillFrames = 0;

    // A frame that painted under a quarter of its pixels: most of it stood still.
    void painted(int w, int h) override {
        if (triedFrame.paintedPixels() * 4 < static_cast<size_t>(w) * static_cast<size_t>(h)) ++stillFrames;
    }
    ChangedPaint() { tried.paintOnlyWhatChanged(true); }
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
