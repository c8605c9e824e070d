/*
 * Fits the canvas into an output with one scale for both axes and centring offsets, which the
 * point mappings then apply or undo.
 */
#include "platform/canvas/letterbox.h"

#include <algorithm>

namespace platform::canvas {

using engine::kCanvasHeight;
using engine::kCanvasWidth;

Letterbox Letterbox::fit(float outputWidth, float outputHeight) {
    Letterbox lb;
    // An empty output keeps the default scale of 1, so toCanvas does not divide by zero.
    if (outputWidth <= 0 || outputHeight <= 0) return lb;
    // The tighter axis decides: 1000x1280 gives scale 1, offsetX 140 and offsetY 0.
    lb.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
    lb.offsetX = (outputWidth - kCanvasWidth * lb.scale) / 2;
    lb.offsetY = (outputHeight - kCanvasHeight * lb.scale) / 2;
    return lb;
}

engine::Vec2 Letterbox::toCanvas(engine::Vec2 output) const {
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

engine::Vec2 Letterbox::toOutput(engine::Vec2 canvas) const {
    return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
}

bool Letterbox::onCanvas(engine::Vec2 output) const {
    engine::Vec2 c = toCanvas(output);
    // The far edges count as on the canvas too.
    return c.x >= 0 && c.y >= 0 && c.x <= kCanvasWidth && c.y <= kCanvasHeight;
}

engine::Rect Letterbox::canvasArea() const { return {offsetX, offsetY, kCanvasWidth * scale, kCanvasHeight * scale}; }

} // namespace platform::canvas
