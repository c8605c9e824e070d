/*
 * Fits the canvas to an output with one scale for both axes and maps points between the two. fit
 * sets scale and screen and leaves the offsets at 0; toCanvas undoes toOutput and divides by
 * scale, which must not be 0.
 */
#include "platform/canvas/letterbox.h"

#include <algorithm>

namespace platform::canvas {

using engine::kColumnHeight;
using engine::kColumnWidth;

Letterbox Letterbox::fit(float outputWidth, float outputHeight, engine::Insets safe) {
    Letterbox lb;
    if (outputWidth <= 0 || outputHeight <= 0) return lb;
    // A phone taller than the design column keeps its width and gains height; anything wider keeps
    // the column's height and gains width.
    const bool tall = outputWidth * kColumnHeight <= outputHeight * kColumnWidth;
    // An output of 1080 by 2400 is tall: scale 1.5, canvas 720 by 1600. One of 1920 by 1080 is
    // not: scale 0.84375, canvas about 2276 by 1280.
    lb.scale = tall ? outputWidth / kColumnWidth : outputHeight / kColumnHeight;
    const engine::Vec2 size{outputWidth / lb.scale, outputHeight / lb.scale};
    const float s = lb.scale;
    lb.screen = engine::Screen::of(size, {safe.top / s, safe.right / s, safe.bottom / s, safe.left / s});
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
    return c.x >= 0 && c.y >= 0 && c.x <= screen.size.x && c.y <= screen.size.y;
}

engine::Rect Letterbox::canvasArea() const {
    return {offsetX, offsetY, screen.size.x * scale, screen.size.y * scale};
}

} // namespace platform::canvas
