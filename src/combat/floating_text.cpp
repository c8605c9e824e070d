#include "combat/floating_text.h"

#include <algorithm>
#include <cmath>

#include "combat/hit_feedback.h"
#include "engine/world.h"
#include "settings/accessibility_settings.h"

void FloatingText::onStart() {
    world().destroy(gameObject(), destroyTime);
    engine::Vec2 p = gameObject().localPosition;
    p.x += random().rangeFloat(-randomIntesity.x, randomIntesity.x);
    p.y += random().rangeFloat(-randomIntesity.y, randomIntesity.y);
    gameObject().localPosition = p;
}

void FloatingText::onUpdate() {
    engine::Vec2 p = gameObject().localPosition;
    p.y += 1.0f * deltaTime();
    gameObject().localPosition = p;
}

namespace {

// The numbers on screen, oldest first, and how many there have been: the count picks each one's side.
struct FloatingNumbers {
    uint64_t count = 0;
    std::vector<engine::Ref<FloatingTextLook>> live;
};

// Consecutive numbers go to alternate sides, never twice to the same place in a row.
constexpr float kLanes[] = {0.0f, -0.34f, 0.34f, -0.17f, 0.2f, -0.3f, 0.12f};
constexpr int kLaneCount = sizeof kLanes / sizeof kLanes[0];
// Only the newest few are shown; older ones make way.
constexpr size_t kShown = 5;
// Letters stand about three quarters of the text size tall; numbers keep this much air between them.
constexpr float kInk = 0.8f;
constexpr float kGap = 0.06f;

float easeOut(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return 1.0f - (1.0f - u) * (1.0f - u);
}

} // namespace

void FloatingTextLook::onCreated() {
    // Where the number appeared, before the rule's random drift: the look starts from here, at
    // once, so not even its first frame shows the plain label.
    engine::World& w = world();
    anchor_ = gameObject().position() + engine::Vec2{0.0f, startAbove};
    shown_ = anchor_;
    born_ = w.time();
    auto& numbers = w.state<FloatingNumbers>();
    lane_ = static_cast<int>(numbers.count++ % kLaneCount);
    numbers.live.emplace_back(this);
    listed_ = true;
    if (label)
        if (auto* t = label->get<engine::Text>()) {
            fontSize_ = t->fontSize;
            colour_ = t->color;
        }
    const AccessibilitySettings::Look look = AccessibilitySettings::look(w);
    if (!look.reducedMotion) {
        if (flash) {
            // The flash goes off on the struck body, not over its head.
            if (engine::GameObject* body = gameObject().parent()) flash->gameObject().setPosition(body->position());
            flash->play();
        }
        if (critical) shakeScreen(w, 0.09f);
    }
    place(look.reducedMotion);
    stack(w);
}

void FloatingTextLook::onStart() {
    // Its text is written now: the label leaves the struck body, so a dying body's fade and fall do
    // not take the number with them.
    if (label && label->parent() == &gameObject()) {
        label->setParent(nullptr);
        place(AccessibilitySettings::look(world()).reducedMotion);
    }
}

void FloatingTextLook::onUpdate() {
    const bool still = AccessibilitySettings::look(world()).reducedMotion;
    place(still);
    // The newest number lays out the stack once all of them have moved this frame.
    auto& live = world().state<FloatingNumbers>().live;
    if (!live.empty() && live.back().get() == this) stack(world());
}

float FloatingTextLook::shownHeight() const { return kInk * fontSize_ * scale_ / world().camera().pixelsPerUnit; }
float FloatingTextLook::opacity() const { return alpha_; }

void FloatingTextLook::place(bool still) {
    const float t = static_cast<float>(world().time() - born_);
    // What the last layout of all the numbers decided holds until the next: hidden, or kept above a floor.
    const float fade = hidden_               ? 0.0f
                       : t <= fadeFrom ? 1.0f
                                       : std::max(0.0f, 1.0f - (t - fadeFrom) / std::max(0.01f, life - fadeFrom));
    if (still) {
        // Where it appeared, at its own size, only fading.
        shown_ = anchor_;
        scale_ = 1.0f;
        alpha_ = fade;
    } else {
        const float side = kLanes[lane_];
        shown_ = anchor_ + engine::Vec2{side + (side < 0 ? -0.18f : side > 0 ? 0.18f : 0.0f) * easeOut(t / riseSeconds),
                                        rise * easeOut(t / riseSeconds)};
        const float settle = easeOut(t / popSeconds);
        scale_ = popScale + (1.0f - popScale) * settle;
        // Older numbers shrink a little as they rise, so the newest reads first.
        scale_ *= 1.0f - 0.15f * easeOut((t - popSeconds) / riseSeconds);
        // In steps of a tenth: each size of a number's text is made once and kept for the next blows.
        scale_ = std::round(scale_ * 10.0f) / 10.0f;
        alpha_ = fade;
        shown_.y = std::max(shown_.y, floor_);
    }
    if (!label) return;
    label->setPosition(shown_);
    label->localScale = {scale_, scale_};
    if (auto* text = label->get<engine::Text>()) text->color = colour_.withAlpha(colour_.a * alpha_);
}

void FloatingTextLook::stack(engine::World& world) {
    auto& live = world.state<FloatingNumbers>().live;
    std::erase_if(live, [](const engine::Ref<FloatingTextLook>& r) { return !r; });
    const bool still = AccessibilitySettings::look(world).reducedMotion;
    // From the newest down: each older number stands clear above the one after it; past the few
    // shown, and with reduced motion past the newest, they are hidden.
    FloatingTextLook* above = nullptr;
    size_t rank = 0;
    for (auto it = live.rbegin(); it != live.rend(); ++it, ++rank) {
        FloatingTextLook& n = **it;
        n.floor_ = -1e9f;
        n.hidden_ = rank >= (still ? 1 : kShown);
        if (n.hidden_) {
            n.alpha_ = 0.0f;
        } else if (above && !still) {
            // Kept for the number's own moves until the next pass (a newer one may come between).
            n.floor_ = above->shown_.y + (above->shownHeight() + n.shownHeight()) / 2 + kGap;
            if (n.shown_.y < n.floor_) n.shown_.y = n.floor_;
        }
        if (n.label) {
            n.label->setPosition(n.shown_);
            if (auto* text = n.label->get<engine::Text>()) text->color = n.colour_.withAlpha(n.colour_.a * n.alpha_);
        }
        if (n.alpha_ > 0.0f) above = &n;
    }
}

void FloatingTextLook::leave() {
    if (!listed_) return;
    listed_ = false;
    auto& live = world().state<FloatingNumbers>().live;
    std::erase_if(live, [this](const engine::Ref<FloatingTextLook>& r) { return !r || r.get() == this; });
}

void FloatingTextLook::onDisable() {
    leave();
    // A body that goes back to its pool takes its numbers with it.
    if (label && label->parent() != &gameObject()) label->setActive(false);
}

void FloatingTextLook::onDestroyed() {
    leave();
    if (label && label->parent() != &gameObject()) world().destroy(*label);
}
