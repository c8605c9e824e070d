// Pictures painted by helpers, a frame's new ones all at once and in strips (and under the screen's
// fade over several frames), give the very pixels of pictures painted one by one as the frame
// meets them: the town and a panel opening over it, the fade to the road and its first frames, a
// fight, and a window grown so large at once that part of its pictures wait for later frames.
#include <gtest/gtest.h>

#include "two_painters.h"

namespace {

struct CrewPaint : canvastest::TwoPainters {
    CrewPaint() {
        tried.paintWithHelpers(3);
        tried.paintOnlyWhatChanged(true);
        plain.paintOnlyWhatChanged(true);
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
