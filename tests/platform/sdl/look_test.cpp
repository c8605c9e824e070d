// What a player sees, measured on the frames the game draws in its window: damage numbers that never
// land on each other, no text below 18 pixels on a phone-sized screen with large text on, reduced
// motion keeping the picture still where a critical blow would shake it, and two splash screens that
// differ, each from the other and from one moment to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "combat/damage_manager.h"
#include "combat/rescue_manager.h"
#include "game_window.h"

namespace platform::sdl::testing {
namespace {

using canvas::FRect;
using canvas::Renderer;

bool overlap(const FRect& a, const FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The damage numbers of the last frame, by their object's id.
std::map<uint64_t, FRect> numbersDrawn(const Renderer& r) {
    std::map<uint64_t, FRect> out;
    for (const Renderer::DrawnText& t : r.drawnText())
        if (t.object && t.object->name == "Number") out[t.object->id()] = t.ink;
    return out;
}

int smallestText(const Renderer& r, std::string* which = nullptr) {
    int smallest = 1 << 20;
    for (const Renderer::DrawnText& t : r.drawnText())
        if (t.px < smallest) {
            smallest = t.px;
            if (which) *which = t.text;
        }
    return smallest;
}

TEST_F(GameWindowTest, TwoConsecutiveDamageNumbersNeverOverlap) {
    openGame();
    ASSERT_NE(fight(), nullptr);
    world().findObjectOfType<DamageManager>()->critChance = 30; // gold numbers among the white
    app_->renderer().recordText(true);
    std::vector<uint64_t> order; // every number, as it first appeared
    int pairs = 0;
    // A steady pace, then as fast as a thumb can go.
    for (int tap = 0; tap < 100; ++tap) {
        tapRoad();
        for (int f = 0; f < (tap < 50 ? 6 : 2); ++f) {
            frames(1);
            std::map<uint64_t, FRect> shown = numbersDrawn(app_->renderer());
            for (const auto& [id, box] : shown)
                if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
            for (size_t i = 1; i < order.size(); ++i) {
                auto a = shown.find(order[i - 1]), b = shown.find(order[i]);
                if (a == shown.end() || b == shown.end()) continue;
                ++pairs;
                EXPECT_FALSE(overlap(a->second, b->second))
                    << "numbers " << i - 1 << " and " << i << " at tap " << tap << ": (" << a->second.x << "," << a->second.y
                    << " " << a->second.w << "x" << a->second.h << ") and (" << b->second.x << "," << b->second.y << " "
                    << b->second.w << "x" << b->second.h << ")";
            }
        }
    }
    EXPECT_GE(order.size(), 90u) << "a number for every blow";
    EXPECT_GT(pairs, 200) << "numbers were on screen together";
    shoot("numbers");
}

TEST_F(GameWindowTest, NoTextIsSmallerThanEighteenPixelsAtAPhonesSizeWithLargeTextOn) {
    openGame(450, 800);
    Renderer& r = app_->renderer();
    r.recordText(true);
    frames(1);
    ASSERT_LT(smallestText(r), 18) << "without large text some labels are small (the member cards)";

    press("OpenSettings");
    press("LargeTextOnOff");
    std::string which;
    auto check = [&](const char* where) {
        frames(2);
        EXPECT_GE(smallestText(r, &which), 18) << where << ": \"" << which << "\"";
    };
    check("the settings");
    press("CloseSettings");
    check("the town");
    // The wizard, freed, offers his portal in town.
    world().findObjectOfType<RescueManager>()->prisonerRescued[3] = true;
    frames(2);
    for (auto [open, close] : {std::pair{"BGOpen", "BGClose"}, std::pair{"OpenPortalMenu", "ClosePortalMenu"}}) {
        press(open);
        check(open);
        press(close);
    }
    press("OpenLeaderSelection");
    check("the leader panel");
    press("Mob2InfoOpen");
    check("a member's page");
    press("CloseInfo");
    ASSERT_NE(fight(), nullptr);
    for (int i = 0; i < 6; ++i) {
        tapRoad();
        frames(4);
        check("the fight");
    }
    press("OpenRTTMenu");
    check("the return menu");
    shoot("large-text");
}

// The fight's part of the picture: the party, the enemy and the air over them, under the sky where
// the clouds drift on through a fight.
double fightDifference(const Picture& a, const Picture& b) {
    size_t diff = 0, all = 0;
    for (int y = 300; y < 560; ++y)
        for (int x = 0; x < a.w; ++x, ++all) diff += a.at(x, y) != b.at(x, y);
    return static_cast<double>(diff) / static_cast<double>(all);
}

TEST_F(GameWindowTest, ReducedMotionKeepsThePictureStillWhereACriticalBlowWouldMoveIt) {
    auto moments = [this](bool reduced) {
        openGame(450, 800);
        if (reduced) {
            press("OpenSettings");
            press("ReducedMotionOnOff");
            press("CloseSettings");
        }
        Enemy* enemy = fight();
        std::pair<Picture, Picture> shots;
        if (!enemy) return shots;
        frames(30); // the party settles
        DamageManager* dm = world().findObjectOfType<DamageManager>();
        dm->critChance = 100;
        enemy->TakeDamage(dm->totalMobDmg); // a critical blow, without a tap's ripple or swing
        frames(3);
        shots.first = shoot(reduced ? "still-a" : "moving-a");
        frames(24);
        shots.second = shoot(reduced ? "still-b" : "moving-b");
        close();
        std::filesystem::remove_all(dir_ / "data"); // the next game starts afresh
        return shots;
    };
    auto [movingA, movingB] = moments(false);
    auto [stillA, stillB] = moments(true);
    ASSERT_EQ(movingA.w, 450);
    ASSERT_EQ(stillA.w, 450);
    // The shake, the flash and the rising number change the picture...
    EXPECT_GT(fightDifference(movingA, movingB), 0.005);
    // ...and with reduced motion the same moments are the same picture, the number standing where it came.
    EXPECT_EQ(fightDifference(stillA, stillB), 0.0);
    EXPECT_GT(fightDifference(stillA, movingA), 0.0) << "the number is there in both";
}

TEST_F(GameWindowTest, TheTwoSplashScreensDifferAndMoveOnWhileTheyWait) {
    openGame(450, 800, "SplashScreen");
    Renderer& r = app_->renderer();
    std::vector<Picture> shots;
    for (double at : {3.0, 8.0, 14.0}) {
        frames(static_cast<int>(std::lround((at - world().time()) * 60.0)));
        r.recordText(true);
        shots.push_back(shoot("splash-" + std::to_string(static_cast<int>(at))));
        r.recordText(false);
        if (at == 8.0) {
            int title = 0;
            for (const Renderer::DrawnText& t : r.drawnText())
                if (t.text == "Relic Road") title = t.px;
            EXPECT_GE(title, 60) << "the title is drawn large";
        }
    }
    EXPECT_EQ(world().activeSceneName(), "GameSplashScreen");
    EXPECT_GT(shots[0].differenceFrom(shots[1]), 0.5) << "the first screen and the second";
    EXPECT_GT(shots[1].differenceFrom(shots[2]), 0.01) << "the second screen at 8 and at 14 seconds";
    for (const Picture& p : shots) EXPECT_GT(p.distinctColours(), 400u);
}

} // namespace
} // namespace platform::sdl::testing
