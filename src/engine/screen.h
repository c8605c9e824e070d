// The shape of the screen the interface is laid out on. The game is designed on a 720x1280 portrait
// column; a taller phone gives the canvas more height (720 wide, up to 9:21.5 and beyond), a tablet
// more width (1280 high). The scene's sky, ground and sides then reach the screen's edges, while the
// interface keeps to the column and to the safe area (the notch, the rounded corners, the home bar).
//
// An interface element directly under a canvas is pinned by where it stands on the design column:
// what stands in its upper part keeps to the top of the safe area, what stands in its lower part to
// the bottom, the rest (the panels) to the middle; a band across the whole column (the top bar, the
// cards' bar) reaches out to the screen's edges, and a screen-sized element (a backdrop, the fade)
// covers the whole screen. Everything under a pinned element moves with it.
#pragma once

#include "engine/math.h"

namespace engine {

// The design column every layout is written for, in canvas pixels.
constexpr float kColumnWidth = 720.0f;
constexpr float kColumnHeight = 1280.0f;

// What the phone keeps for itself at each edge, in canvas pixels.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const Insets&) const = default;
};

// `Free`: placed on the screen itself rather than on the design column (a ripple where a finger
// came down).
enum class Pin { Top, Middle, Bottom, TopBand, BottomBand, Whole, Free };

struct Screen {
    Vec2 size{kColumnWidth, kColumnHeight}; // the whole canvas, in canvas pixels
    Insets safe;
    // The width the interface's bands and backdrops span: the whole screen on a phone or a tablet,
    // the portrait column alone on a screen held sideways.
    float bandWidth = kColumnWidth;
    bool operator==(const Screen&) const = default;

    // The screen for a canvas of this size: a band spans it all unless it is wider than a tablet.
    static Screen of(Vec2 size, Insets safe = {});
    // The design column itself, with nothing to move.
    bool isDesignColumn() const { return *this == Screen{}; }
    // True when the screen is held sideways: the portrait column stands in its middle.
    bool sideways() const { return bandWidth < size.x - 0.5f; }
    // How far an element pinned so moves from its place on the design column.
    Vec2 shift(Pin pin) const;
    // The pin of an element that stands at `centre` with `size` on the design column.
    static Pin pinFor(Vec2 centre, Vec2 size);
    // The rectangle (top-left corner and size) an element pinned so covers, from the one it covers
    // at its shifted place: a band across the whole width and into the safe area at its edge, a
    // backdrop over the whole screen (a Whole element is as tall as the design column).
    void stretch(Pin pin, float& x, float& y, float& w, float& h) const;
    // Where the design column's top-left corner stands on the screen.
    float columnLeft() const { return (size.x - kColumnWidth) / 2; }
};

} // namespace engine
