// Panels that read: an open panel hides what lies under it, and a page opened over a panel covers
// that panel, so one panel's buttons show at a time. Measured on the picture itself: every label under
// the panel is painted white in one frame and black in the next, and nothing of that change may show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "game_window.h"
#include "scenes/panel_stack.h"
#include "scenes/ui_kit.h"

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

// Every panel and page the town keeps, opened at a small phone's 360x640 and at 450x800 with large
// text: each label's letters stay inside the label's own box, and no two labels' letters meet.
class LargeTextPanelsTest : public PanelsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LargeTextPanelsTest, EveryPanelKeepsItsLabelsInTheirBoxesAndApart) {
    openGame(GetParam().first, GetParam().second);
    press("OpenSettings");
    press("LargeTextOnOff");
    press("CloseSettings");
    scenes::ui::PanelStack& stack = *world().findObjectOfType<scenes::ui::PanelStack>();
    canvas::Renderer& r = app_->renderer();
    size_t checked = 0;
    for (engine::GameObject* panel : stack.all()) {
        SCOPED_TRACE(panel->path());
        // Open it as the game would: its animator in its opened state, a page shown over its panel.
        std::vector<engine::GameObject*> shown;
        for (engine::GameObject* p = panel; p; p = p->parent()) {
            if (!p->activeSelf()) {
                p->setActive(true);
                shown.push_back(p);
            }
            if (auto* a = p->get<engine::Animator>(); a && a->controller && a->controller->initial == "Hidden")
                a->jumpTo(scenes::ui::kOpenedState);
        }
        frames(2);
        r.recordText(true);
        frames(1);
        r.recordText(false);
        // The panel's elements in drawing order; a label that an opaque element drawn after it covers
        // wholly (a switch's "On" over its "Off", a lock over its button) is not seen, so not measured.
        std::vector<const engine::GameObject*> order;
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            order.push_back(&o);
            for (const engine::GameObject* c : o.children()) walk(*c);
        };
        walk(*panel);
        auto covered = [&](const canvas::Renderer::DrawnText& t) {
            const auto at = std::find(order.begin(), order.end(), t.object);
            for (auto it = at == order.end() ? at : at + 1; it != order.end(); ++it) {
                const engine::Image* img = (*it)->get<engine::Image>();
                if (!img || img->color.a < 0.95f || (*it)->displayAlpha() < 0.95f) continue;
                bool mineToo = false;
                for (const engine::GameObject* p = t.object; p && !mineToo; p = p->parent()) mineToo = p == *it;
                if (mineToo) continue;
                const engine::Rect b = onWindow(**it);
                if (t.ink.x >= b.x && t.ink.y >= b.y && t.ink.x + t.ink.w <= b.x + b.w && t.ink.y + t.ink.h <= b.y + b.h)
                    return true;
            }
            return false;
        };
        std::vector<const canvas::Renderer::DrawnText*> mine;
        for (const canvas::Renderer::DrawnText& t : r.drawnText()) {
            bool under = false;
            for (const engine::GameObject* p = t.object; p && !under; p = p->parent()) under = p == panel;
            if (under && !covered(t)) mine.push_back(&t);
        }
        for (const canvas::Renderer::DrawnText* t : mine) {
            const engine::Rect b = onWindow(*t->object);
            EXPECT_TRUE(t->ink.x >= b.x - 2 && t->ink.y >= b.y - 3 && t->ink.x + t->ink.w <= b.x + b.w + 2 &&
                        t->ink.y + t->ink.h <= b.y + b.h + 3)
                << t->object->path() << " \"" << t->text << "\" crosses its box";
            ++checked;
        }
        auto meet = [](const canvas::FRect& a, const canvas::FRect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        for (size_t i = 0; i < mine.size(); ++i)
            for (size_t j = i + 1; j < mine.size(); ++j)
                EXPECT_FALSE(meet(mine[i]->ink, mine[j]->ink))
                    << "\"" << mine[i]->text << "\" (" << mine[i]->object->path() << ") and \"" << mine[j]->text << "\" ("
                    << mine[j]->object->path() << ")";
        for (engine::GameObject* p = panel; p; p = p->parent())
            if (auto* a = p->get<engine::Animator>(); a && a->controller && a->controller->initial == "Hidden") a->jumpTo("Hidden");
        for (engine::GameObject* p : shown) p->setActive(false);
        frames(2);
    }
    EXPECT_GT(checked, 100u);
}

INSTANTIATE_TEST_SUITE_P(SmallPhones, LargeTextPanelsTest, ::testing::Values(std::pair{360, 640}, std::pair{450, 800}),
                         [](const auto& p) { return std::to_string(p.param.first) + "x" + std::to_string(p.param.second); });

} // namespace
} // namespace platform::sdl::testing
