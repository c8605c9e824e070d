#include "platform/canvas/letterbox.h"

#include <gtest/gtest.h>

namespace platform::canvas {
namespace {

using engine::Vec2;

struct Case {
    float w, h;
    float scale, offsetX, offsetY;
};

// Tall, wide, exact and tiny windows: the canvas is as large as fits, centred, bars on the rest.
TEST(Letterbox, FitsTheCanvasWholeAndCentred) {
    const Case cases[] = {
        {720, 1280, 1.0f, 0, 0},     // the canvas itself
        {450, 800, 0.625f, 0, 0},    // the default window, same shape
        {1280, 1280, 1.0f, 280, 0},  // square: bars left and right
        {720, 1600, 1.0f, 0, 160},   // taller: bars above and below
        {1920, 1080, 0.84375f, 656.25f, 0},
        {360, 1280, 0.5f, 0, 320},
    };
    for (const Case& c : cases) {
        Letterbox lb = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(lb.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(lb.offsetY, c.offsetY) << c.w << "x" << c.h;
        engine::Rect a = lb.canvasArea();
        EXPECT_LE(a.x + a.w, c.w + 0.01f);
        EXPECT_LE(a.y + a.h, c.h + 0.01f);
    }
}

TEST(Letterbox, MapsWindowPointsToCanvasAndBack) {
    Letterbox lb = Letterbox::fit(1280, 1280); // canvas at x 280..1000, half a pixel per... scale 1
    EXPECT_EQ(lb.toCanvas({280, 0}), Vec2(0, 0));
    EXPECT_EQ(lb.toCanvas({1000, 1280}), Vec2(720, 1280));
    Letterbox small = Letterbox::fit(450, 900); // scale 0.625, bars of 50 above and below
    Vec2 c = small.toCanvas({225, 450});
    EXPECT_FLOAT_EQ(c.x, 360);
    EXPECT_FLOAT_EQ(c.y, 640);
    for (Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 999}, Vec2{720, 1280}}) {
        Vec2 back = small.toCanvas(small.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST(Letterbox, PointsOnTheBarsAreOffTheCanvas) {
    Letterbox lb = Letterbox::fit(1280, 1280);
    EXPECT_FALSE(lb.onCanvas({100, 640}));
    EXPECT_FALSE(lb.onCanvas({1100, 640}));
    EXPECT_TRUE(lb.onCanvas({640, 640}));
    EXPECT_TRUE(lb.onCanvas({280, 0}));
    Letterbox tall = Letterbox::fit(720, 1600);
    EXPECT_FALSE(tall.onCanvas({360, 100}));
    EXPECT_FALSE(tall.onCanvas({360, 1500}));
}

TEST(Letterbox, AnEmptyWindowGivesAUsableIdentity) {
    Letterbox lb = Letterbox::fit(0, 0);
    EXPECT_EQ(lb.scale, 1.0f);
    EXPECT_EQ(lb.toCanvas({10, 20}), Vec2(10, 20));
}

} // namespace
} // namespace platform::canvas
