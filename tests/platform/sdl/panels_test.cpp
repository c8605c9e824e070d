// Panels that read: an open panel hides what lies under it, and a page opened over a panel covers
// that panel, so one panel's buttons show at a time. Measured on the picture itself: every label under
// the panel is painted white in one frame and black in the next, and nothing of that change may show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game_window.h"

namespace platform::sdl::testing {
namespace {

class PanelsTest : public GameWindowTest {
  protected:
    // Paints every label outside `keep` in one colour.
    void paintLabels(const engine::GameObject& keep, engine::Color c) {
        for (engine::GameObject* o : world().objects()) {
            auto* t = o->get<engine::Text>();
            if (!t || !o->isInterface()) continue;
            bool inside = false;
            for (const engine::GameObject* p = o; p && !inside; p = p->parent()) inside = p == &keep;
            if (!inside) t->color = c;
        }
    }
    // The most a colour channel changes inside `area` (window pixels) between the two pictures.
    static int largestChange(const Picture& a, const Picture& b, const engine::Rect& area) {
        int most = 0;
        for (int y = std::max(0, static_cast<int>(area.y) + 2); y < std::min(a.h, static_cast<int>(area.y + area.h) - 2); ++y)
            for (int x = std::max(0, static_cast<int>(area.x) + 2); x < std::min(a.w, static_cast<int>(area.x + area.w) - 2); ++x)
                most = std::max({most, std::abs(a.red(x, y) - b.red(x, y)), std::abs(a.green(x, y) - b.green(x, y)),
                                 std::abs(a.blue(x, y) - b.blue(x, y))});
        return most;
    }
    // The panel of that name (a panel has its title).
    engine::GameObject* panelNamed(const std::string& name) {
        for (engine::GameObject* o : world().objects())
            if (o->name == name && o->find("Title")) return o;
        return nullptr;
    }
    engine::Rect onWindow(const engine::GameObject& o) {
        const canvas::Letterbox box = app_->windowBox();
        const engine::Rect c = engine::canvasRect(o);
        const engine::Vec2 tl = box.toOutput({c.x, c.y});
        return {tl.x, tl.y, c.w * box.scale, c.h * box.scale};
    }
    // How much of the labels outside `top` shows inside `area`.
    int showThrough(const engine::GameObject& top, const engine::Rect& area) {
        paintLabels(top, {1, 1, 1, 1});
        Picture white = shoot("white");
        paintLabels(top, {0, 0, 0, 1});
        Picture black = shoot("black");
        return largestChange(white, black, area);
    }
};

TEST_F(PanelsTest, NoTextOfTheTownShowsThroughAnOpenPanel) {
    struct Case {
        const char* open;
        const char* panel;
        const char* close;
    };
    const Case cases[] = {
        {"BGOpen", "Statistics", "BGClose"},
        {"OpenSettings", "Settings", "CloseSettings"},
        {"OpenLeaderSelection", "LeaderSelection", "CloseLeaderSelection"},
    };
    openGame(450, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        press(c.open);
        frames(30);
        engine::GameObject* panel = panelNamed(c.panel);
        ASSERT_NE(panel, nullptr);
        // The panel itself hides everything under it; the backdrop around it dims the rest well down.
        EXPECT_LE(showThrough(*panel, onWindow(*panel)), 4);
        int w = 0, h = 0;
        SDL_GetWindowSize(app_->window(), &w, &h);
        EXPECT_LE(showThrough(*panel, {0, 0, static_cast<float>(w), static_cast<float>(h)}), 60);
        press(c.close);
    }
}

TEST_F(PanelsTest, APageOverAPanelCoversIt) {
    openGame(450, 800);
    press("OpenSettings");
    press("OpenCredits");
    frames(30);
    engine::GameObject* credits = panelNamed("Credits");
    ASSERT_NE(credits, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(app_->window(), &w, &h);
    // The settings' switches and buttons beside and under the credits hardly show at all.
    EXPECT_LE(showThrough(*credits, {0, 0, static_cast<float>(w), static_cast<float>(h)}), 14);
}

} // namespace
} // namespace platform::sdl::testing
