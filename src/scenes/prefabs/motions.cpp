/*
 * Builds state tables for the engine's animators: a state has a pose, the seconds taken to blend
 * into it, and optionally a following state with the delay before it. A transition adds a jump on
 * a trigger. The controllers without parameters are built once and shared; the others are made
 * anew per call, because their arguments go into the table.
 */
#include "scenes/prefabs/motions.h"

#include <algorithm>

namespace prefabs::motions {

using engine::AnimatorController;
using engine::Pose;

std::shared_ptr<const AnimatorController> member() {
    static const auto c = [] {
        auto m = std::make_shared<AnimatorController>();
        m->initial = "Idle";
        // Draw back, strike, follow through, and back to rest: a quarter second, every tap. The figure
        // lunges without changing size, so its prepared pictures serve every frame of the strike.
        m->states = {{"Idle", Pose{}, 0.12f, "", 0},
                     {"Attack", Pose{{-0.05f, 0.02f}, 1.0f, 1.0f}, 0.03f, "Strike", 0.05f},
                     {"Strike", Pose{{0.2f, 0.0f}, 1.0f, 1.0f}, 0.03f, "Follow", 0.08f},
                     {"Follow", Pose{{0.1f, -0.02f}, 1.0f, 1.0f}, 0.06f, "Idle", 0.09f}};
        m->transitions = {{"", "Attack", "attack", "", true}};
        return m;
    }();
    return c;
}

// The two phases together last deathSeconds. With 1 second the pop takes 0.1 and the fade 0.9;
// with 0.2 the quarter limit cuts the pop to 0.05 and leaves 0.15, so a short death still has time
// to fade.
std::shared_ptr<const AnimatorController> enemy(float deathSeconds) {
    auto m = std::make_shared<AnimatorController>();
    m->initial = "Walk";
    // A beaten body pops (a quick swell), then sinks and fades while it walks off.
    const float pop = std::min(0.1f, deathSeconds / 4);
    m->states = {{"Walk", Pose{}, 0.0f, "", 0},
                 {"Pop", Pose{{0.0f, 0.06f}, 1.0f, 1.28f}, pop / 2, "Dead", pop},
                 {"Dead", Pose{{0.0f, -0.1f}, 0.0f, 0.75f}, deathSeconds - pop, "", 0}};
    m->transitions = {{"", "Pop", "death", "", true}};
    return m;
}

std::shared_ptr<const AnimatorController> chest() {
    static const auto c = [] {
        auto m = std::make_shared<AnimatorController>();
        m->initial = "Closed";
        m->states = {{"Closed", Pose{{0.0f, 0.0f}, 0.0f, 1.0f}, 0.2f, "", 0},
                     {"Opened", Pose{{0.0f, 0.0f}, 1.0f, 1.0f}, 0.12f, "", 0}};
        m->transitions = {{"", "Opened", "Open", "", true}, {"", "Closed", "Close", "", true}};
        return m;
    }();
    return c;
}

// The label appears in 0.06 seconds, leaves after 0.7 and fades over 0.35, about a second in all.
// Its offsets are in canvas units, where negative y is up.
std::shared_ptr<const AnimatorController> popup(const std::string& trigger) {
    auto m = std::make_shared<AnimatorController>();
    m->initial = "Hidden";
    m->states = {{"Hidden", Pose{{0.0f, -24.0f}, 0.0f, 1.0f}, 0.35f, "", 0},
                 {"Shown", Pose{{0.0f, 0.0f}, 1.0f, 1.1f}, 0.06f, "Hidden", 0.7f}};
    m->transitions = {{"", "Shown", trigger, "", true}};
    return m;
}

std::shared_ptr<const AnimatorController> reveal(float after, float seconds, float fromScale) {
    auto m = std::make_shared<AnimatorController>();
    m->initial = "Hidden";
    m->states = {{"Hidden", Pose{{0.0f, 0.0f}, 0.0f, fromScale}, 0.0f, "Shown", after},
                 {"Shown", Pose{{0.0f, 0.0f}, 1.0f, 1.0f}, seconds, "", 0}};
    return m;
}

// The two states lead to each other without a trigger, so the bob repeats every 2 * step seconds.
std::shared_ptr<const AnimatorController> walk(float step, bool startUp) {
    auto m = std::make_shared<AnimatorController>();
    m->initial = startUp ? "Up" : "Down";
    m->states = {{"Up", Pose{{0.0f, -6.0f}, 1.0f, 1.0f}, step, "Down", step},
                 {"Down", Pose{{0.0f, 0.0f}, 1.0f, 1.0f}, step, "Up", step}};
    return m;
}

} // namespace prefabs::motions
