// Where the canvas sits in a window of any size. The canvas takes the window's shape: 720 canvas
// pixels across a phone of any height, 1280 down a tablet or a window held sideways, so the picture
// fills the window to its edges with no bars (engine/screen.h says how the interface follows).
// Used for drawing (in drawable pixels) and for turning mouse and touch positions (in window
// points) into canvas coordinates.
#pragma once

#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace platform::canvas {

struct Letterbox {
    float scale = 1.0f;   // output pixels per canvas pixel
    float offsetX = 0.0f; // where the canvas's top-left corner lands in the output
    float offsetY = 0.0f;
    engine::Screen screen; // the canvas's shape and its safe area, in canvas pixels

    // The letterbox for an output of this size (window points or drawable pixels), with what the
    // phone keeps at its edges in the same units.
    static Letterbox fit(float outputWidth, float outputHeight, engine::Insets safe = {});

    engine::Vec2 toCanvas(engine::Vec2 output) const;
    engine::Vec2 toOutput(engine::Vec2 canvas) const;
    // True when the output point falls on the canvas.
    bool onCanvas(engine::Vec2 output) const;
    // The canvas rectangle in output coordinates.
    engine::Rect canvasArea() const;
};

} // namespace platform::canvas
