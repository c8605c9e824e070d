// How the screens are composed, measured on what the window shows at a phone's 450x800: in town and on
// the road every button stands wholly on the screen and none lies on another, the road's interface
// leaves the fight open to taps from its buttons down to the member cards, and the member cards keep
// their icons and values apart with large text on.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "combat/member_stats.h"
#include "combat/party_member.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "game_window.h"
#include "runs/difficulty_mode.h"
#include "scenes/screen_layout.h"
#include "settings/accessibility_settings.h"
#include "town/relic_upgrades.h"

namespace platform::sdl::testing {
namespace {

using canvas::FRect;
using canvas::Renderer;

struct Shown {
    std::string path;
    engine::Rect rect; // in window pixels
};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool overlap(const FRect& a, const FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class LayoutTest : public GameWindowTest {
  protected:
    // Every button a player can press now, where the window draws it.
    std::vector<Shown> buttons() {
        std::vector<Shown> out;
        const canvas::Letterbox box = app_->windowBox();
        for (engine::GameObject* o : world().objects()) {
            const auto* b = o->get<engine::Button>();
            if (!b || !b->shown() || !o->isInterface()) continue;
            const engine::Rect r = engine::canvasRect(*o);
            const engine::Vec2 tl = box.toOutput({r.x, r.y});
            out.push_back({o->path(), {tl.x, tl.y, r.w * box.scale, r.h * box.scale}});
        }
        return out;
    }

    // No button reaches past the window's edges, and none lies on another.
    void expectTidy(const char* where, size_t atLeast) {
        SCOPED_TRACE(where);
        frames(30);
        std::vector<Shown> all = buttons();
        EXPECT_GE(all.size(), atLeast);
        int w = 0, h = 0;
        SDL_GetWindowSize(app_->window(), &w, &h);
        for (const Shown& s : all) {
            EXPECT_GE(s.rect.x, -0.5f) << s.path;
            EXPECT_GE(s.rect.y, -0.5f) << s.path;
            EXPECT_LE(s.rect.x + s.rect.w, static_cast<float>(w) + 0.5f) << s.path;
            EXPECT_LE(s.rect.y + s.rect.h, static_cast<float>(h) + 0.5f) << s.path;
        }
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(all[i].rect, all[j].rect)) << all[i].path << " and " << all[j].path;
    }
};

TEST_F(LayoutTest, TheTownsButtonsStandApartOnTheScreen) {
    openGame(450, 800);
    // A first visit: the closed stalls, the armorer, the gauntlet, the winter event, Stats, Settings, Play.
    expectTidy("a first visit", 5);
    // Everything the town can show: the vendors and the wizard freed, the hunting modes open.
    for (bool& freed : world().findObjectOfType<RescueManager>()->prisonerRescued) freed = true;
    world().findObjectOfType<DifficultyMode>()->DebugHuntingMode();
    expectTidy("everything open", 10);
}

TEST_F(LayoutTest, OnTheRoadTheButtonsStandApartAndTheFightIsOpenToTaps) {
    openGame(450, 800);
    // The automatic strike's switch shows once the device's stamina is bought.
    world().findObjectOfType<RelicUpgrades>()->staminaUpgradeLevel = 1;
    Enemy* enemy = fight();
    ASSERT_NE(enemy, nullptr);
    frames(60); // the road's panels have slid in
    expectTidy("a fight", 3);
    // From under the road's buttons down to the member cards, a tap anywhere strikes: no part of the
    // interface takes it.
    std::ostringstream taken;
    for (float y = scenes::layout::kRoadInterfaceBottom; y < scenes::layout::kCardsBarTop; y += 20)
        for (float x = 10; x < engine::kCanvasWidth; x += 20)
            if (engine::GameObject* o = world().interfaceHit({x, y})) taken << " (" << x << "," << y << ") " << o->path();
    EXPECT_EQ(taken.str(), "");
    // And the fight itself stands there: the enemy with its health bar, and the whole party.
    const engine::Camera& camera = world().camera();
    const engine::Vec2 at = camera.worldToCanvas(enemy->gameObject().position());
    EXPECT_GT(at.y, scenes::layout::kRoadInterfaceBottom + 300);
    EXPECT_LT(at.y, scenes::layout::kCardsBarTop - 100);
    for (int n = 1; n <= 5; ++n) {
        const engine::Vec2 m = camera.worldToCanvas(partyMember(world(), n)->gameObject().position());
        EXPECT_GT(m.x, 30.0f) << n;
        EXPECT_LT(m.x, at.x) << n;
    }
}

TEST_F(LayoutTest, TheMemberCardsKeepTheirIconsAndValuesApartWithLargeText) {
    openGame(450, 800);
    press("OpenSettings");
    press("LargeTextOnOff");
    press("CloseSettings");
    // The widest a card shows in a long game: a damage of five figures, bonuses of three.
    for (int n = 1; n <= 5; ++n) {
        MemberStats& card = *partyMember(world(), n)->statManager;
        partyMember(world(), n)->totalDmg = 98765;
        card.goldIncrease->text = "150%";
        card.essIncrease->text = "125%";
    }
    Renderer& r = app_->renderer();
    r.recordText(true);
    frames(2);
    const canvas::Letterbox box = app_->windowBox();
    auto onScreen = [&](const engine::GameObject& o) {
        const engine::Rect c = engine::canvasRect(o);
        const engine::Vec2 tl = box.toOutput({c.x, c.y});
        return FRect{tl.x, tl.y, c.w * box.scale, c.h * box.scale};
    };
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        const engine::GameObject& card = partyMember(world(), n)->statManager->gameObject();
        const FRect back = onScreen(*card.find("Card"));
        std::vector<std::pair<std::string, FRect>> parts;
        for (const Renderer::DrawnText& t : r.drawnText())
            if (t.object && t.object->parent() == &card) {
                EXPECT_GE(t.px, 18) << t.text;
                parts.push_back({t.text, t.ink});
            }
        EXPECT_EQ(parts.size(), 3u) << "the damage, the gold bonus, the essence bonus";
        for (const char* icon : {"mobDmgIcon", "goldIncreaseIcon", "essIncreaseIcon"}) {
            const engine::GameObject* o = card.find(icon);
            ASSERT_NE(o, nullptr) << icon;
            parts.push_back({icon, onScreen(*o)});
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const FRect& a = parts[i].second;
            EXPECT_TRUE(a.x >= back.x && a.y >= back.y && a.x + a.w <= back.x + back.w && a.y + a.h <= back.y + back.h)
                << parts[i].first << " stays on its card";
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(a, parts[j].second)) << parts[i].first << " and " << parts[j].first;
        }
    }
    shoot("cards-large-text");
}

// The widest amounts the balances can show: the abbreviation's longest ("1000.0K" just under a
// million, "1000.0M" just under a billion), a debt, and relic grants written out in full.
TEST_F(LayoutTest, TheTopBarHoldsTheLargestBalancesInTheirPills) {
    openGame(450, 800);
    CurrencyManager& cm = *world().findObjectOfType<CurrencyManager>();
    engine::Text* labels[] = {cm.goldText.get(), cm.essenceText.get(), cm.relicText.get()};
    struct Case {
        const char* gold;
        const char* essence;
        const char* relic;
        bool largeText;
    };
    const Case cases[] = {
        {"1000.0K", "1000.0K", "1000.0K", false},
        {"1000.0M", "1000.0T", "-9999", false},
        {"1000.0T", "1000.0M", "9999999", false},
        {"1000.0K", "1000.0M", "123456", true},
    };
    Renderer& r = app_->renderer();
    const canvas::Letterbox box = app_->windowBox();
    auto onScreen = [&](const engine::GameObject& o) {
        const engine::Rect c = engine::canvasRect(o);
        const engine::Vec2 tl = box.toOutput({c.x, c.y});
        return FRect{tl.x, tl.y, c.w * box.scale, c.h * box.scale};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gold) + " " + c.essence + " " + c.relic);
        world().findObjectOfType<AccessibilitySettings>()->largeText = c.largeText;
        labels[0]->text = c.gold;
        labels[1]->text = c.essence;
        labels[2]->text = c.relic;
        r.recordText(true);
        frames(1);
        r.recordText(false);
        for (size_t i = 0; i < 3; ++i) {
            const engine::GameObject& o = labels[i]->gameObject();
            const FRect pill = onScreen(*o.parent()->find(o.name + "Pill"));
            const FRect icon = onScreen(*o.parent()->find(o.name + "Icon"));
            const Renderer::DrawnText* drawn = nullptr;
            for (const Renderer::DrawnText& t : r.drawnText())
                if (t.object == &o) drawn = &t;
            ASSERT_NE(drawn, nullptr) << o.name;
            const FRect& ink = drawn->ink;
            EXPECT_GE(ink.x, icon.x + icon.w) << o.name << " clears its icon";
            EXPECT_LE(ink.x + ink.w, pill.x + pill.w) << o.name << " stays in its pill";
            EXPECT_GE(ink.y, pill.y) << o.name;
            EXPECT_LE(ink.y + ink.h, pill.y + pill.h) << o.name;
            // The abbreviation's widest amounts keep the amount's full size.
            if (!c.largeText && std::string(drawn->text).starts_with("1000.0")) {
                EXPECT_EQ(drawn->px, static_cast<int>(std::lround(scenes::layout::kBalanceTextSize * box.scale)));
            }
            EXPECT_GE(drawn->px, 14) << o.name;
        }
    }
    shoot("top-bar-largest");
}

} // namespace
} // namespace platform::sdl::testing
