// The accessibility section: its switches are kept in the stored settings and come back after a
// restart; the safe palette's states can be told apart whatever a player's colour vision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "../engine/fixture.h"
#include "scenes/game_scenes.h"
#include "settings/accessibility_settings.h"

namespace {

// ---- colour vision ----------------------------------------------------------------------------------
struct Linear {
    double r, g, b;
};
double toLinear(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
Linear linear(engine::Color c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }
double luminance(const Linear& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
// The contrast ratio of two colours' brightness (1 the same, 21 black on white).
double contrast(const Linear& a, const Linear& b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// How a colour looks with no red, no green or no blue cones (full-strength simulation matrices).
enum class Vision { Usual, Protan, Deutan, Tritan };
Linear seenWith(const Linear& c, Vision v) {
    static constexpr double kM[3][3][3] = {
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    if (v == Vision::Usual) return c;
    const auto& m = kM[static_cast<int>(v) - 1];
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}
// The distance of two colours as the eye judges it (CIE L*a*b*, D65).
double difference(const Linear& a, const Linear& b) {
    auto lab = [](const Linear& c) {
        double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047, y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b,
               z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

constexpr Vision kVisions[] = {Vision::Usual, Vision::Protan, Vision::Deutan, Vision::Tritan};
constexpr StateColour kStates[] = {StateColour::Health, StateColour::Dread, StateColour::Affordable, StateColour::Locked,
                                   StateColour::Collectable};

TEST(SafePalette, ItsStatesDifferInBrightnessAndStayApartForEveryColourVision) {
    // The states shown side by side (the health bar under the dread bar, a buy button beside a
    // locked one) differ in brightness alone, which every eye sees; every pair stays apart for
    // red-blind, green-blind and blue-blind eyes.
    struct Pair {
        StateColour a, b;
    };
    for (Pair p : {Pair{StateColour::Health, StateColour::Dread}, Pair{StateColour::Affordable, StateColour::Locked}}) {
        const Linear a = linear(stateColour(p.a, true)), b = linear(stateColour(p.b, true));
        EXPECT_GE(contrast(a, b), 3.0) << static_cast<int>(p.a) << " " << static_cast<int>(p.b);
        for (Vision v : kVisions) EXPECT_GE(difference(seenWith(a, v), seenWith(b, v)), 40.0) << static_cast<int>(v);
    }
    for (StateColour x : kStates)
        for (StateColour y : kStates) {
            if (x >= y) continue;
            const Linear a = linear(stateColour(x, true)), b = linear(stateColour(y, true));
            for (Vision v : kVisions)
                EXPECT_GE(difference(seenWith(a, v), seenWith(b, v)), 20.0)
                    << static_cast<int>(x) << " " << static_cast<int>(y) << " vision " << static_cast<int>(v);
        }
    // The usual palette's red health over a crimson dread bar is what the safe one is for.
    EXPECT_LT(contrast(linear(stateColour(StateColour::Health, false)), linear(stateColour(StateColour::Dread, false))), 1.5);
}

TEST(SafePalette, WhiteCaptionsReadOnTheAffordableButton) {
    EXPECT_GE(contrast(linear(stateColour(StateColour::Affordable, true)), linear(engine::Color::rgb(255, 255, 255))), 3.0);
}

TEST(LargeText, NoLabelIsDrawnBelowTheFloorAndLargeTitlesStay) {
    for (float size : {12.0f, 18.0f, 24.0f, 28.8f, 30.0f, 40.0f, 48.0f, 72.0f}) {
        EXPECT_EQ(AccessibilitySettings::textSize(size, false), size);
        const float large = AccessibilitySettings::textSize(size, true);
        EXPECT_GE(large, AccessibilitySettings::kLargeTextFloor) << size;
        EXPECT_GE(large, size) << size;
        if (size >= 48.0f) {
            EXPECT_EQ(large, size) << size;
        }
    }
    // 28.8 canvas pixels are 18 pixels on a 450-wide phone screen.
    EXPECT_FLOAT_EQ(AccessibilitySettings::kLargeTextFloor * 450.0f / 720.0f, 18.0f);
}

struct AccessibilityInTown : enginetest::WorldFixture {
    engine::HeadlessRunner game{world, 1.0f / 60.0f};
    AccessibilityInTown() {
        scenes::registerGameScenes(world);
        world.loadScene("InTown");
        game.run(0.5);
    }
};

TEST_F(AccessibilityInTown, TheSwitchesAreKeptInTheStoredSettingsAndComeBackAfterARestart) {
    ASSERT_TRUE(game.press("OpenSettings"));
    game.run(0.5);
    for (const char* handler : {"ReducedMotionOnOff", "LargeTextOnOff", "SafePaletteOnOff", "LargeTextOnOff"}) {
        ASSERT_TRUE(game.press(handler)) << handler;
    }
    EXPECT_EQ(world.settings().getInt("reducedMotion"), 1);
    EXPECT_EQ(world.settings().getInt("largeText"), 0);
    EXPECT_EQ(world.settings().getInt("safePalette"), 1);
    const auto* a = world.the<AccessibilitySettings>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->reducedMotionOn->activeSelf());
    EXPECT_FALSE(a->largeTextOn->activeSelf());
    // The dread bar takes the safe palette at once.
    auto* dread = world.findByPath("Managers/Interface/DreadBar/Fill");
    ASSERT_NE(dread, nullptr);
    EXPECT_EQ(dread->get<engine::Image>()->color, stateColour(StateColour::Dread, true));

    // A new game on the same data folder starts with the same switches (the first quits, and its
    // writes reach the folder).
    world.notifyQuit();
    engine::World again{engine::Platform::headless(dir, 7)};
    scenes::registerGameScenes(again);
    engine::HeadlessRunner later{again, 1.0f / 60.0f};
    // Before the town's settings exist (the splash screens), the stored ones answer.
    EXPECT_TRUE(AccessibilitySettings::look(again).reducedMotion);
    again.loadScene("InTown");
    later.run(0.5);
    const auto* b = again.the<AccessibilitySettings>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->reducedMotion);
    EXPECT_FALSE(b->largeText);
    EXPECT_TRUE(b->safePalette);
    EXPECT_TRUE(b->safePaletteOn->activeSelf());
}

} // namespace
