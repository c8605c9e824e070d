#include "platform/canvas/letterbox.h"

#include <gtest/gtest.h>

namespace platform::canvas {
namespace {

using engine::Vec2;

struct Case {
    float w, h;
    float scale;
    Vec2 canvas;     // the canvas's size in canvas pixels
    bool sideways;   // the interface stands in a portrait column in the middle
};

// Phones of every height keep 720 canvas pixels across; tablets and windows held sideways keep
// 1280 down. The canvas always covers the whole window: no bars.
TEST(Letterbox, TheCanvasTakesTheWindowsShape) {
    const Case cases[] = {
        {720, 1280, 1.0f, {720, 1280}, false},          // the design column itself
        {450, 800, 0.625f, {720, 1280}, false},         // the default window, same shape
        {390, 844, 390.0f / 720, {720, 1558.15f}, false}, // 9:19.5
        {1080, 2580, 1.5f, {720, 1720}, false},         // 9:21.5
        {900, 1200, 0.9375f, {960, 1280}, false},       // a tablet's 3:4
        {1280, 720, 0.5625f, {2275.56f, 1280}, true},   // a phone held sideways
        {1280, 1280, 1.0f, {1280, 1280}, true},         // square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Letterbox lb = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale);
        EXPECT_NEAR(lb.screen.size.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(lb.screen.size.y, c.canvas.y, 0.01f);
        EXPECT_EQ(lb.screen.sideways(), c.sideways);
        engine::Rect a = lb.canvasArea();
        EXPECT_FLOAT_EQ(a.x, 0);
        EXPECT_FLOAT_EQ(a.y, 0);
        EXPECT_NEAR(a.w, c.w, 0.01f);
        EXPECT_NEAR(a.h, c.h, 0.01f);
    }
}

TEST(Letterbox, MapsWindowPointsToCanvasAndBackWithTheSafeAreaInCanvasPixels) {
    // A 1170x2532 phone with its notch and home bar.
    Letterbox lb = Letterbox::fit(1170, 2532, {141, 0, 102, 0});
    EXPECT_FLOAT_EQ(lb.scale, 1.625f);
    EXPECT_NEAR(lb.screen.safe.top, 141 / 1.625f, 1e-3f);
    EXPECT_NEAR(lb.screen.safe.bottom, 102 / 1.625f, 1e-3f);
    EXPECT_EQ(lb.toCanvas({1170, 2532}), Vec2(720, 2532 / 1.625f));
    for (Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 999}, Vec2{720, 1558}}) {
        Vec2 back = lb.toCanvas(lb.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_TRUE(lb.onCanvas(lb.toOutput(p)));
    }
    EXPECT_FALSE(lb.onCanvas({-1, 10}));
    EXPECT_FALSE(lb.onCanvas({10, 2533}));
}

TEST(Letterbox, AnEmptyWindowGivesAUsableIdentity) {
    Letterbox lb = Letterbox::fit(0, 0);
    EXPECT_EQ(lb.scale, 1.0f);
    EXPECT_EQ(lb.toCanvas({10, 20}), Vec2(10, 20));
    EXPECT_TRUE(lb.screen.isDesignColumn());
}

} // namespace
} // namespace platform::canvas
