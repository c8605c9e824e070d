// The drawing kit the art recipes share: colour helpers and the pen that lays shapes into a box.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "scenes/art/art_shape.h"

namespace scenes::art::pen {

using engine::Color;
using engine::Vec2;

constexpr Color hex(unsigned v, float a = 1.0f) {
    return Color::rgb(static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                      static_cast<int>(v & 0xff), a);
}
inline Color shade(Color c, float f) {
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}
inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Color kInk = hex(0x1e1a24);
constexpr Color kWhite = hex(0xffffff);
constexpr Color kShadow = hex(0x000000, 0.25f);
// The splash fills the portrait canvas.
constexpr float kSplashAspect = 1280.0f / 720.0f;

// Draws in "square" units: x from -0.5 to 0.5 and y from -aspect/2 to aspect/2, where aspect is
// the picture's best height over width, so circles stay round at the best size.
class Pen {
  public:
    explicit Pen(float aspect = 1.0f) : a_(aspect) {}
    float top() const { return a_ / 2; }
    float bottom() const { return -a_ / 2; }

    void rect(float x, float y, float w, float h, Color c) { add(ShapeKind::Rect, x, y, w, h, c); }
    void grad(float x, float y, float w, float h, Color topC, Color bottomC) {
        ArtShape& s = add(ShapeKind::Rect, x, y, w, h, topC);
        s.gradient = true;
        s.bottom = bottomC;
    }
    void round(float x, float y, float w, float h, float r, Color c) {
        ArtShape& s = add(ShapeKind::RoundRect, x, y, w, h, c);
        s.radius = std::min(0.5f, r / std::max(1e-4f, std::min(w, h)));
    }
    void ellipse(float x, float y, float rx, float ry, Color c) {
        add(ShapeKind::Ellipse, x, y, 2 * rx, 2 * ry, c);
    }
    void circle(float x, float y, float r, Color c) { ellipse(x, y, r, r, c); }
    void poly(std::initializer_list<Vec2> pts, Color c) { polyv(std::vector<Vec2>(pts), c); }
    void polyv(const std::vector<Vec2>& pts, Color c) {
        ArtShape s;
        s.kind = ShapeKind::Polygon;
        s.color = c;
        for (Vec2 p : pts)
            s.points.push_back({p.x, p.y / a_});
        out_.push_back(std::move(s));
    }
    // A straight bar of the given width from a to b.
    void bar(Vec2 a, Vec2 b, float width, Color c) {
        Vec2 d = b - a;
        float len = std::max(1e-5f, d.length());
        Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
        poly({a + n, b + n, b - n, a - n}, c);
    }
    void shadow(float x, float w) { ellipse(x, bottom() + 0.02f, w / 2, 0.035f, kShadow); }
    std::vector<ArtShape> take() { return std::move(out_); }

  private:
    ArtShape& add(ShapeKind k, float x, float y, float w, float h, Color c) {
        ArtShape s;
        s.kind = k;
        s.color = c;
        s.x = x;
        s.y = y / a_;
        s.w = w;
        s.h = h / a_;
        out_.push_back(std::move(s));
        return out_.back();
    }
    float a_;
    std::vector<ArtShape> out_;
};
} // namespace scenes::art::pen
