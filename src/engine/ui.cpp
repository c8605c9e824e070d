/*
 * Places interface objects on the canvas, tells from that rectangle whether a button can be
 * pressed, and sizes labels for large text.
 */
#include "engine/ui.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

Rect canvasRect(const GameObject& o) { return canvasRect(o, o.displayPosition(), o.worldScale()); }

Rect canvasRect(const GameObject& o, Vec2 displayPosition, Vec2 worldScale) {
    Vec2 p = displayPosition;
    Vec2 s = worldScale * o.size;
    Rect r{p.x - s.x / 2, p.y - s.y / 2, s.x, s.y};
    if (std::optional<Pin> pin = o.screenPin()) o.world().screen().stretch(*pin, r.x, r.y, r.w, r.h);
    return r;
}

bool Button::shown() const {
    const GameObject& o = gameObject();
    if (o.destroyed() || !o.activeInHierarchy() || !interactable) return false;
    if (o.displayAlpha() <= 0.001f) return false;
    // Outside a canvas, positions are world units, so the bounds below don't apply.
    if (!o.isInterface()) return true;
    // A panel slid off the canvas hides its buttons.
    Rect r = canvasRect(o);
    const Vec2 screen = o.world().screen().size;
    // Touching an edge isn't enough: some part must lie inside.
    return r.x + r.w > 0 && r.y + r.h > 0 && r.x < screen.x && r.y < screen.y;
}

float textSize(float size, bool large) {
    if (!large) return size;
    constexpr float kLargeAlready = 48.0f;
    // 24 gives 28, raised to 28.8; 45 gives 52.5, held to 48; 60 stays 60.
    return std::max(kLargeTextFloor, std::min(size * 7.0f / 6.0f, std::max(size, kLargeAlready)));
}

} // namespace engine
