#include "scenes/prefabs/motions.h"

namespace prefabs::motions {

using engine::AnimatorController;
using engine::Pose;

std::shared_ptr<const AnimatorController> member() {
    static const auto c = [] {
        auto m = std::make_shared<AnimatorController>();
        m->initial = "Idle";
        m->states = {{"Idle", Pose{}, 0.08f, "", 0},
                     {"Attack", Pose{{0.18f, 0.0f}, 1.0f, 1.05f}, 0.05f, "Idle", 0.1f}};
        m->transitions = {{"", "Attack", "attack", "", true}};
        return m;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> enemy(float deathSeconds) {
    auto m = std::make_shared<AnimatorController>();
    m->initial = "Walk";
    m->states = {{"Walk", Pose{}, 0.0f, "", 0}, {"Dead", Pose{{0.0f, -0.1f}, 0.0f, 0.9f}, deathSeconds, "", 0}};
    m->transitions = {{"", "Dead", "death", "", true}};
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

std::shared_ptr<const AnimatorController> popup(const std::string& trigger) {
    auto m = std::make_shared<AnimatorController>();
    m->initial = "Hidden";
    m->states = {{"Hidden", Pose{{0.0f, -24.0f}, 0.0f, 1.0f}, 0.35f, "", 0},
                 {"Shown", Pose{{0.0f, 0.0f}, 1.0f, 1.1f}, 0.06f, "Hidden", 0.7f}};
    m->transitions = {{"", "Shown", trigger, "", true}};
    return m;
}

} // namespace prefabs::motions
