// Every phone from 9:16 to 9:21.5 and a tablet, with the notch and the home bar a phone keeps: the
// picture reaches every edge of the window, nothing of the interface leaves the safe area, and on the
// road the whole lane between the road's buttons and the member cards stays open to taps.
#include <gtest/gtest.h>

#include <sstream>

#include "game_window.h"
#include "scenes/screen_layout.h"
#include "town/relic_upgrades.h"

namespace platform::sdl::testing {
namespace {

struct Shape {
    const char* name;
    int w, h;
    engine::Insets safe; // window points
};

const Shape kShapes[] = {
    {"9:16", 450, 800, {}},
    {"9:19.5", 390, 844, {47, 0, 34, 0}},
    {"9:21.5", 360, 860, {40, 0, 30, 0}},
    {"3:4", 600, 800, {20, 0, 20, 0}},
};

// The colours the painter shows where nothing of the scene or the interface is drawn.
bool bare(const Picture& p, int x, int y) {
    const int r = p.red(x, y), g = p.green(x, y), b = p.blue(x, y);
    return (r == 32 && g == 32 && b == 44) || (r == 11 && g == 11 && b == 16) || (r == 0 && g == 0 && b == 0);
}

class ScreenShapeTest : public GameWindowTest, public ::testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        const Shape& s = GetParam();
        openGame(s.w, s.h);
        app_->setSafeArea(s.safe);
        frames(2);
    }

    // Every edge of the window shows the scene or the interface's bands, never the bare canvas.
    void expectPictureToTheEdges(const char* where) {
        SCOPED_TRACE(where);
        Picture p = shoot(std::string(where) + "_" + std::to_string(GetParam().w));
        ASSERT_EQ(p.w, GetParam().w);
        ASSERT_EQ(p.h, GetParam().h);
        int bareEdge = 0;
        for (int x = 0; x < p.w; ++x) bareEdge += bare(p, x, 0) + bare(p, x, p.h - 1);
        for (int y = 0; y < p.h; ++y) bareEdge += bare(p, 0, y) + bare(p, p.w - 1, y);
        EXPECT_EQ(bareEdge, 0);
    }

    // Every shown label and button of the interface lies inside the safe area.
    void expectInterfaceInTheSafeArea(const char* where) {
        SCOPED_TRACE(where);
        canvas::Renderer& r = app_->renderer();
        r.recordText(true);
        frames(1);
        r.recordText(false);
        const engine::Insets& safe = GetParam().safe;
        const float w = static_cast<float>(GetParam().w), h = static_cast<float>(GetParam().h);
        auto inside = [&](float x, float y, float rw, float rh, const std::string& what) {
            EXPECT_GE(x, safe.left - 0.5f) << what;
            EXPECT_GE(y, safe.top - 0.5f) << what;
            EXPECT_LE(x + rw, w - safe.right + 0.5f) << what;
            EXPECT_LE(y + rh, h - safe.bottom + 0.5f) << what;
        };
        size_t labels = 0;
        for (const canvas::Renderer::DrawnText& t : r.drawnText()) {
            if (!t.object || !t.object->isInterface() || t.text.empty()) continue;
            ++labels;
            inside(t.ink.x, t.ink.y, t.ink.w, t.ink.h, t.object->path() + " \"" + t.text + "\"");
        }
        EXPECT_GT(labels, 10u);
        const canvas::Letterbox box = app_->windowBox();
        for (engine::GameObject* o : world().objects()) {
            const auto* b = o->get<engine::Button>();
            if (!b || !b->shown() || !o->isInterface()) continue;
            const engine::Rect c = engine::canvasRect(*o);
            const engine::Vec2 tl = box.toOutput({c.x, c.y});
            inside(tl.x, tl.y, c.w * box.scale, c.h * box.scale, o->path());
        }
    }
};

TEST_P(ScreenShapeTest, TheTownFillsTheScreenAndItsInterfaceKeepsToTheSafeArea) {
    expectPictureToTheEdges("town");
    expectInterfaceInTheSafeArea("town");
}

TEST_P(ScreenShapeTest, TheRoadFillsTheScreenAndItsWholeLaneStrikes) {
    world().findObjectOfType<RelicUpgrades>()->staminaUpgradeLevel = 1;
    ASSERT_NE(fight(), nullptr);
    frames(60); // the road's panels have slid in
    expectPictureToTheEdges("road");
    expectInterfaceInTheSafeArea("road");
    // From under the road's buttons down to the cards, on this screen's own shape.
    const engine::Screen& s = world().screen();
    const float top = scenes::layout::kRoadInterfaceBottom + s.shift(engine::Pin::Top).y;
    const float bottom = scenes::layout::kCardsBarTop + s.shift(engine::Pin::Bottom).y;
    EXPECT_GE(bottom - top, scenes::layout::kCardsBarTop - scenes::layout::kRoadInterfaceBottom +
                                (s.size.y - engine::kColumnHeight) - s.safe.top - s.safe.bottom - 0.5f);
    std::ostringstream taken;
    for (float y = top; y < bottom; y += 20)
        for (float x = 10; x < s.size.x; x += 20)
            if (engine::GameObject* o = world().interfaceHit({x, y})) taken << " (" << x << "," << y << ") " << o->path();
    EXPECT_EQ(taken.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapeTest, ::testing::ValuesIn(kShapes), [](const auto& p) {
    std::string n = p.param.name;
    for (char& c : n)
        if (c == ':' || c == '.') c = '_';
    return "ratio_" + n;
});

} // namespace
} // namespace platform::sdl::testing
