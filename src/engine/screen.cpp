#include "engine/screen.h"

#include <algorithm>

namespace engine {

namespace {
// Tablets are the widest screens the scene spreads over; anything wider is held sideways.
constexpr float kWidestShape = 3.0f / 4.0f;
// The design column's upper part (the top bar, the road's counters, the town's services) and its
// lower part (Play, the portal, the member cards).
constexpr float kUpperPart = 560.0f;
constexpr float kLowerPart = 900.0f;
} // namespace

Screen Screen::of(Vec2 size, Insets safe) {
    Screen s;
    s.size = {std::max(size.x, kColumnWidth), std::max(size.y, kColumnHeight)};
    s.safe = safe;
    s.bandWidth = s.size.x / s.size.y > kWidestShape + 0.001f ? kColumnWidth : s.size.x;
    return s;
}

Vec2 Screen::shift(Pin pin) const {
    const float x = columnLeft();
    switch (pin) {
    case Pin::Top:
    case Pin::TopBand: return {x, safe.top};
    case Pin::Bottom:
    case Pin::BottomBand: return {x, size.y - kColumnHeight - safe.bottom};
    case Pin::Middle: return {x, (size.y - kColumnHeight + safe.top - safe.bottom) / 2};
    case Pin::Whole: return {x, (size.y - kColumnHeight) / 2};
    case Pin::Free: return {0, 0};
    }
    return {x, 0};
}

Pin Screen::pinFor(Vec2 centre, Vec2 size) {
    const bool band = size.x >= kColumnWidth - 0.5f;
    if (band && size.y >= kColumnHeight - 0.5f) return Pin::Whole;
    if (centre.y < kUpperPart) return band ? Pin::TopBand : Pin::Top;
    if (centre.y > kLowerPart) return band ? Pin::BottomBand : Pin::Bottom;
    return Pin::Middle;
}

void Screen::stretch(Pin pin, float& x, float& y, float& w, float& h) const {
    // Around where the element is drawn now, so a band or a backdrop that slides keeps sliding.
    const float cx = x + w / 2;
    switch (pin) {
    case Pin::TopBand:
        y -= safe.top;
        h += safe.top;
        break;
    case Pin::BottomBand: h += safe.bottom; break;
    case Pin::Whole: {
        const float extra = size.y - h;
        y -= extra / 2;
        h += extra;
        break;
    }
    default: return;
    }
    w = std::max(w, bandWidth);
    x = cx - w / 2;
}

} // namespace engine
