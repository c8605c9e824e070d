// Two renderers painting the same frames of the real game, compared pixel by pixel: how a way of
// painting is shown to give the very pixels of another.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "game_fixture.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"

namespace canvastest {

struct TwoPainters : gametest::GameFixture {
    // `tried` paints the way under test, `plain` the way it must agree with.
    platform::canvas::Renderer tried{world.log()}, plain{world.log()};
    platform::canvas::Surface triedFrame, plainFrame;
    size_t frames = 0;

    // Called after each frame is painted both ways, before the two are compared.
    virtual void painted(int /*w*/, int /*h*/) {}

    // Draws the world both ways at this size and says whether every pixel agrees.
    void drawBoth(int w, int h) {
        triedFrame.resize(w, h);
        plainFrame.resize(w, h);
        auto box = platform::canvas::Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
        tried.draw(world, triedFrame, box, {});
        plain.draw(world, plainFrame, box, {});
        ++frames;
        painted(w, h);
        ASSERT_EQ(0, std::memcmp(triedFrame.data(), plainFrame.data(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4))
            << "frame " << frames << " at " << w << "x" << h << ", world time " << world.time();
    }
    // Plays the game for `seconds`, drawing each frame both ways (a tap every ninth frame).
    void play(double seconds, int w, int h, bool taps) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (taps && i % 9 == 0) strike();
            else game.frame();
            drawBoth(w, h);
            if (HasFatalFailure()) return;
        }
    }
};

} // namespace canvastest
