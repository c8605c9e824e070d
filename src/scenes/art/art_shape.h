// One filled shape of a picture, as the art recipes make them and the front ends fill them.
#pragma once

#include <vector>

#include "engine/math.h"

namespace scenes::art {

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon };

struct ArtShape {
    ShapeKind kind = ShapeKind::Rect;
    engine::Color color{};
    // Rectangles only: a vertical gradient from `color` at the top to `bottom`.
    bool gradient = false;
    engine::Color bottom{};
    // Centre and size in the box (Rect, RoundRect, Ellipse: the ellipse's width and height).
    float x = 0, y = 0, w = 0, h = 0;
    // RoundRect: corner radius as a fraction of the shorter side, up to 0.5.
    float radius = 0;
    // Polygon: corners in order, in the box.
    std::vector<engine::Vec2> points;
};

} // namespace scenes::art
