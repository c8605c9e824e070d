#include "combat/hit_feedback.h"

#include <cmath>

#include "engine/presentation.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "settings/accessibility_settings.h"

namespace {
struct Shake {
    double started = -1;
    float strength = 0;
};
} // namespace

void shakeScreen(engine::World& world, float strength) {
    if (AccessibilitySettings::look(world).reducedMotion) return;
    Shake& s = world.state<Shake>();
    const ScreenShake* shaker = world.findObjectOfType<ScreenShake>();
    const float seconds = shaker ? shaker->seconds : 0.2f;
    // What is left of a shake under way, against the new one.
    float left = s.started < 0 ? 0.0f : s.strength * std::max(0.0f, 1.0f - static_cast<float>(world.time() - s.started) / seconds);
    if (strength < left) return;
    s.started = world.time();
    s.strength = strength;
}

void ScreenShake::onUpdate() {
    engine::World& w = world();
    const Shake& s = w.state<Shake>();
    engine::Vec2 offset{};
    const float t = s.started < 0 ? seconds : static_cast<float>(w.time() - s.started);
    if (t < seconds && !AccessibilitySettings::look(w).reducedMotion) {
        // A few quick jolts up and down, dying away, the same every time: a heavy blow's thump. Up and
        // down only, so the scenery's side edges never come into view, and without any change of
        // size, so every prepared picture is only copied a little higher or lower.
        const float left = 1.0f - t / seconds;
        offset = {0.0f, s.strength * left * left * std::sin(t * 110.0f)};
    }
    engine::Camera& cam = w.camera();
    // Only the shake's own part of the camera's place is changed, whoever else moves it; a camera
    // framed anew since the last frame (a scene just built) already rests without the shake.
    const engine::Vec2 rest = cam.center == left_ ? cam.center - applied_ : cam.center;
    cam.center = rest + offset;
    applied_ = offset;
    left_ = cam.center;
}

void ScreenShake::onDisable() {
    engine::Camera& cam = world().camera();
    if (cam.center == left_) cam.center = cam.center - applied_;
    applied_ = {};
}

void TapRipples::onUpdate() {
    engine::World& w = world();
    if (!w.input().pointerDown()) return;
    const engine::Vec2 at = w.input().pointerPosition();
    engine::GameObject& ripple = w.create("Ripple", &gameObject());
    // Canvas children are placed from the canvas's centre.
    ripple.localPosition = at - gameObject().localPosition;
    ripple.pin = engine::Pin::Free;
    ripple.size = {10, 10};
    auto& fx = ripple.add<engine::ParticleEffect>();
    fx.kind = AccessibilitySettings::look(w).reducedMotion ? "ring" : "ripple";
    fx.color = color;
    fx.duration = seconds;
    w.createPending();
    fx.play();
    w.destroy(ripple, seconds);
}

void StrikeEcho::onUpdate() {
    if (!party) return;
    // A strike starts when the party's animator enters its first state anew.
    const bool attack = party->state() == std::string_view{"Attack"};
    const bool struck = attack && (!seenAttack_ || party->timeInState() < seenFor_);
    seenAttack_ = attack;
    seenFor_ = party->timeInState();
    if (!struck || !swing) return;
    engine::Ref<engine::Animator> mine = swing;
    invoke("Echo", delay, [mine] {
        if (mine) mine->setTrigger("attack");
    });
}
