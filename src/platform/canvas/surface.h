// The frame both front ends draw into: a block of opaque 32-bit pixels in memory order R, G, B, A
// (what a browser's canvas and SDL's RGBA32 take), with the few operations the renderer needs:
// filling rectangles and smooth convex shapes, copying prepared pictures and tinting glyph masks,
// all inside a clip rectangle. The desktop copies it to its window, the web to its <canvas>.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace platform::canvas {

// A rectangle of whole pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// A rectangle in output pixels, as the renderer places things (fractions allowed).
struct FRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Premultiplied pixels in memory order R, G, B, A, packed as 0xAABBGGRR on little-endian machines.
uint32_t premultiplied(engine::Color c, float alpha = 1.0f);
// A straight 0xAARRGGBB pixel (the shape painter's) as a premultiplied surface pixel.
uint32_t fromStraightArgb(uint32_t argb);

// A picture ready to copy: premultiplied pixels, row by row.
struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};

// Coverage only (glyphs): one byte a pixel, row by row, drawn in any colour.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
};

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height) { resize(width, height); }
    // Keeps the pixels when the size is unchanged; the clip becomes the whole surface.
    void resize(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    const uint32_t* data() const { return px_.data(); }
    uint32_t* data() { return px_.data(); }
    uint32_t at(int x, int y) const { return px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]; }

    void setClip(const PixelRect& r);
    void resetClip() { setClip({0, 0, w_, h_}); }
    const PixelRect& clip() const { return clip_; }

    // A flat colour over the rectangle, its edges rounded to whole pixels.
    void fillRect(FRect r, engine::Color c, float alpha = 1.0f);
    // A convex shape with smooth edges (four samples down each pixel, exact cover across).
    void fillPolygon(const std::vector<engine::Vec2>& pts, engine::Color c, float alpha = 1.0f);
    void fillEllipse(float cx, float cy, float rx, float ry, engine::Color c, float alpha = 1.0f);
    // A ring between two circles about (cx, cy), with smooth edges on both sides.
    void fillRing(float cx, float cy, float outer, float inner, engine::Color c, float alpha = 1.0f);

    // Copies rows [srcY0, srcY1) of the picture with its top-left corner at (x, y). `opaque` rows
    // are copied straight when nothing fades them; the rest are blended, scaled by `alpha` (0..255).
    void blit(const Image& img, int x, int y, int srcY0, int srcY1, bool opaque, uint8_t alpha = 255);
    // The mask in one premultiplied colour, its top-left corner at (x, y).
    void blitMask(const Mask& m, int x, int y, uint32_t colour);

  private:
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
    PixelRect clip_;
    std::vector<float> cover_;
};

} // namespace platform::canvas
