// Where the 720x1280 portrait canvas sits in a window of any size: scaled to fit whole, centred,
// with bars on the sides that do not fit. Used for drawing (in drawable pixels) and for turning
// mouse and touch positions (in window points) into canvas coordinates.
#pragma once

#include "engine/math.h"
#include "engine/ui.h"

namespace platform::canvas {

struct Letterbox {
    float scale = 1.0f;   // output pixels per canvas pixel
    float offsetX = 0.0f; // where the canvas's top-left corner lands in the output
    float offsetY = 0.0f;

    // The letterbox for an output of this size (window points or drawable pixels).
    static Letterbox fit(float outputWidth, float outputHeight);

    engine::Vec2 toCanvas(engine::Vec2 output) const;
    engine::Vec2 toOutput(engine::Vec2 canvas) const;
    // True when the output point falls on the canvas rather than on a bar.
    bool onCanvas(engine::Vec2 output) const;
    // The canvas rectangle in output coordinates.
    engine::Rect canvasArea() const;
};

} // namespace platform::canvas
