// How the world's figures and the interface's switches come out on the pixels: the party in its own
// skin on the road, pictures standing nearer the player drawn over those farther back, and a
// settings switch that looks like a switch (its knob moves to the side it is turned to).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/presentation.h"
#include "engine/ui.h"
#include "game_fixture.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"
#include "scenes/art/art.h"

namespace {

using engine::Color;
using engine::Vec2;

struct Rgb {
    int r, g, b;
};

struct FiguresLook : gametest::GameFixture {
    platform::canvas::Renderer renderer{world.log()};
    platform::canvas::Surface frame;
    platform::canvas::Letterbox box = platform::canvas::Letterbox::fit(720, 1280);

    void draw() {
        frame.resize(720, 1280);
        renderer.draw(world, frame, box, {});
    }
    Rgb pixel(Vec2 out) const {
        const uint32_t p = frame.at(static_cast<int>(out.x), static_cast<int>(out.y));
        return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>((p >> 16) & 0xff)};
    }
    Vec2 onScreen(Vec2 worldPoint) const { return box.toOutput(world.camera().worldToCanvas(worldPoint)); }
    // An interface element's rectangle on the frame.
    platform::canvas::FRect onScreen(const engine::GameObject& o) const {
        const engine::Rect r = engine::canvasRect(o);
        const Vec2 tl = box.toOutput({r.x, r.y});
        return {tl.x, tl.y, r.w * box.scale, r.h * box.scale};
    }
};

bool near(Rgb p, Color c, int tolerance) {
    auto close = [&](int v, float f) { return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

TEST_F(FiguresLook, EachMemberOfThePartyShowsItsOwnSkinOnTheRoad) {
    road();
    ASSERT_NE(waitForFight(), nullptr);
    draw();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("member " + std::to_string(n));
        engine::GameObject* member = world.findByPath(n == 1 ? "Mob" : "Mob" + std::to_string(n));
        ASSERT_NE(member, nullptr);
        // The figure shown is the one with the weapon in hand.
        const engine::GameObject* figure = nullptr;
        for (const engine::GameObject* c : member->children())
            if (const auto* s = c->get<engine::Sprite>(); s && c->activeSelf() && s->art.rfind("member", 0) == 0) figure = c;
        ASSERT_NE(figure, nullptr);
        const engine::Sprite& sprite = *figure->get<engine::Sprite>();
        const int costume = member->get<engine::SpriteMesh>() ? member->get<engine::SpriteMesh>()->frame : 0;
        const Color skin = scenes::art::outfitColors(n, costume).skin;
        // The face lies in the figure's top third.
        const Vec2 centre = figure->displayPosition(), half = sprite.size * 0.5f;
        const Vec2 topLeft = onScreen({centre.x - half.x, centre.y + half.y});
        const Vec2 bottomRight = onScreen({centre.x + half.x, centre.y + half.y / 3});
        int skinPixels = 0;
        for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y)
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x)
                skinPixels += near(pixel({static_cast<float>(x), static_cast<float>(y)}), skin, 10);
        EXPECT_GE(skinPixels, 40) << "a face in the member's skin, not in the shirt's colour";
    }
}

// Two plain pictures that overlap: which one shows where they meet.
TEST_F(FiguresLook, PicturesStandingNearerAreDrawnOverThoseFartherBack) {
    struct Case {
        const char* what;
        int backOrder;
        float backFeet;
        int frontOrder;
        float frontFeet;
        bool frontShows;
    };
    const Case cases[] = {
        {"nearer feet cover a higher order", 12, -1.0f, 5, -1.5f, true},
        {"on one line the order decides", 9, -1.5f, 5, -1.5f, false},
        {"a hair's difference in feet leaves it to the order", 9, -1.5f, 5, -1.52f, false},
        {"what flies in front stays in front", 25, -1.0f, 5, -1.5f, false},
        {"a backdrop stays behind what stands on the ground", 5, -1.0f, -10, -2.0f, false},
    };
    const Color back = Color::rgb(220, 30, 30), front = Color::rgb(30, 30, 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = [&](const char* name, float x, float feet, int order, Color colour) {
            engine::GameObject& o = world.create(name);
            o.localPosition = {x, feet + 0.5f};
            o.add<engine::Sprite>("", Vec2{1.0f, 1.0f}, colour, order);
        };
        // The back one first, so creation order alone would put the front one over it.
        picture("Front", 0.2f, c.frontFeet, c.frontOrder, front);
        picture("Back", 0.0f, c.backFeet, c.backOrder, back);
        draw();
        const Rgb seen = pixel(onScreen({0.1f, std::max(c.backFeet, c.frontFeet) + 0.2f}));
        EXPECT_TRUE(near(seen, c.frontShows ? front : back, 2)) << seen.r << "," << seen.g << "," << seen.b;
        for (const char* name : {"Front", "Back"}) world.destroy(*world.findByPath(name));
        game.frame();
    }
}

TEST_F(FiguresLook, ASettingsSwitchShowsItsKnobOnTheSideItIsTurnedTo) {
    town();
    ASSERT_TRUE(game.press("OpenSettings"));
    game.run(0.6);
    const engine::Button* toggle = world.findButton("ReducedMotionOnOff");
    ASSERT_NE(toggle, nullptr);
    const platform::canvas::FRect r = onScreen(toggle->gameObject());
    // Each knob is looked for over its upper part, clear of the caption beside it.
    const float y = r.y + r.h / 2, knobTop = r.y + r.h * 0.2f;
    const Vec2 leftKnob{r.x + r.h / 2, knobTop}, rightKnob{r.x + r.w - r.h / 2, knobTop};
    const Vec2 leftEnd{r.x + 5, y}, rightEnd{r.x + r.w - 5, y};
    auto knob = [](Rgb p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    auto green = [](Rgb p) { return p.g > p.r + 50 && p.g > p.b + 50; };
    auto grey = [](Rgb p) { return std::abs(p.r - p.g) < 24 && std::abs(p.g - p.b) < 24 && p.r < 150; };

    draw();
    EXPECT_TRUE(knob(pixel(leftKnob))) << "off: the knob at the left";
    EXPECT_TRUE(grey(pixel(rightEnd))) << "off: a grey track";
    EXPECT_FALSE(knob(pixel(rightKnob)));

    ASSERT_TRUE(game.press("ReducedMotionOnOff"));
    game.run(0.2);
    draw();
    EXPECT_TRUE(knob(pixel(rightKnob))) << "on: the knob at the right";
    EXPECT_TRUE(green(pixel(leftEnd))) << "on: a green track";
    EXPECT_FALSE(knob(pixel(leftKnob)));
}

} // namespace
