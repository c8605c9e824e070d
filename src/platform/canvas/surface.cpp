/*
 * Blends flat colours, smooth-edged shapes, pictures and glyph masks into one block of opaque
 * pixels. Colours become premultiplied pixels first, and partly transparent ones go through
 * scale() and over(). Polygons, ellipses and rings gather each row's coverage in cover_, which the
 * row's blending loop sets back to zero for the next row or shape. Drawing is cut to clip_, which
 * setClip() holds inside the surface, so the loops index pixels without further bounds checks.
 * resize() must give the surface its size before anything can show.
 */
#include "platform/canvas/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/canvas/convex_cover.h"

namespace platform::canvas {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int kSamples = kCoverSamples; // sub-rows per pixel row, as convex shapes have
constexpr float kPi = std::numbers::pi_v<float>;

uint32_t byteOf(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// All four channels of a pixel times a/255, rounded.
inline uint32_t scale(uint32_t p, uint32_t a) {
    // Two channels are multiplied at once, each in its own 16-bit lane. The largest lane value,
    // 255 * 255 + 128 = 65153, still fits, so nothing carries into the neighbour. Adding the high
    // byte back before the shift divides by 255 rather than 256: 255 at a = 128 gives 32768, then
    // 32896, then 128.
    uint32_t rb = (p & 0x00ff00ffu) * a + 0x00800080u;
    uint32_t ga = ((p >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ga = ((ga + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    return rb | (ga << 8);
}

// A premultiplied pixel over an opaque one.
inline uint32_t over(uint32_t src, uint32_t dst) {
    uint32_t sa = src >> 24;
    if (sa == 0xff) return src;
    if (sa == 0) return dst;
    // The plain addition cannot overflow a channel as long as src is premultiplied: its channels
    // are at most sa, and the scaled dst adds at most 255 - sa. An opaque dst stays opaque, since
    // its alpha becomes sa + (255 - sa).
    return src + scale(dst, 255 - sa);
}

} // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
    // Rectangles that do not meet give x1 < x0 or y1 < y0, so callers test empty() before using
    // the result as a range.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

uint32_t premultiplied(Color c, float alpha) {
    float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    uint32_t ab = byteOf(a);
    // The colour channels are rounded first, as 8-bit colours, then scaled by the opacity byte.
    uint32_t straight = byteOf(c.r) | (byteOf(c.g) << 8) | (byteOf(c.b) << 16);
    return scale(straight, ab) | (ab << 24);
}

uint32_t fromStraightArgb(uint32_t argb) {
    // Red and blue change places as well: 0x80ff0000, red at alpha 128, becomes 0x80000080.
    uint32_t a = argb >> 24;
    uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    return scale(r | (g << 8) | (b << 16), a) | (a << 24);
}

void Surface::resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width != w_ || height != h_) {
        w_ = width;
        h_ = height;
        // A new size discards the old picture and starts from opaque black, because over() relies
        // on an opaque destination.
        px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0xff000000u);
        cover_.assign(static_cast<size_t>(w_) + 2, 0.0f);
    }
    resetClip();
}

// Replaces the previous clip rather than narrowing it.
void Surface::setClip(const PixelRect& r) { clip_ = r.intersect({0, 0, w_, h_}); }

void Surface::fillRect(FRect r, Color c, float alpha) {
    uint32_t p = premultiplied(c, alpha);
    if ((p >> 24) == 0) return;
    // Both edges are rounded, not the width, so rectangles sharing an edge meet without gap or
    // overlap. A thin one can vanish: x = 0.6, w = 0.8 runs from 1 to 1.
    PixelRect box{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                  static_cast<int>(std::lround(r.x + r.w)), static_cast<int>(std::lround(r.y + r.h))};
    box = box.intersect(clip_);
    if (box.empty()) return;
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
        if ((p >> 24) == 0xff) std::fill(row + box.x0, row + box.x1, p);
        else
            for (int x = box.x0; x < box.x1; ++x) row[x] = over(p, row[x]);
    }
}

void Surface::fillPolygon(const std::vector<Vec2>& pts, Color c, float alpha) {
    uint32_t colour = premultiplied(c, alpha);
    if (pts.size() < 3 || (colour >> 24) == 0 || clip_.empty()) return;
    coverConvex(pts, {clip_.x0, clip_.y0, clip_.x1, clip_.y1}, cover_, [&](int y, int lo, int hi) {
        uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
        for (int x = lo; x <= hi; ++x) {
            float cov = std::min(1.0f, cover_[static_cast<size_t>(x)]);
            // Cleared before the skip below, so no coverage leaks into a later row.
            cover_[static_cast<size_t>(x)] = 0.0f;
            if (cov <= 0.0f) continue;
            uint32_t a = static_cast<uint32_t>(std::lround(cov * 255.0f));
            row[x] = over(a == 255 ? colour : scale(colour, a), row[x]);
        }
    });
}

void Surface::fillEllipse(float cx, float cy, float rx, float ry, Color c, float alpha) {
    if (rx <= 0 || ry <= 0) return;
    // More corners for larger shapes: a radius of 10 gets 20, and the cap of 96 is reached at
    // about 105.
    int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8f) + 12, 12, 96);
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
    }
    fillPolygon(pts, c, alpha);
}

void Surface::fillRing(float cx, float cy, float outer, float inner, Color c, float alpha) {
    uint32_t colour = premultiplied(c, alpha);
    inner = std::max(0.0f, inner);
    if (outer <= inner || (colour >> 24) == 0 || clip_.empty()) return;
    int y0 = std::max(clip_.y0, static_cast<int>(std::floor(cy - outer)));
    int y1 = std::min(clip_.y1 - 1, static_cast<int>(std::ceil(cy + outer)));
    const float left = static_cast<float>(clip_.x0), right = static_cast<float>(clip_.x1);
    // Each sub-row crosses the outer circle in one span and may cross the hole in another: the
    // cover of the first less that of the second.
    auto cover = [&](float xl, float xr, float sign) {
        xl = std::max(xl, left);
        xr = std::min(xr, right);
        if (xr <= xl) return;
        // A span ending on the clip's right edge would floor to the pixel just past it, hence the
        // limit. A span from 2.25 to 4.5 covers pixels 2, 3 and 4 by 0.75, 1 and 0.5, each divided
        // by kSamples.
        int il = static_cast<int>(std::floor(xl)), ir = std::min(clip_.x1 - 1, static_cast<int>(std::floor(xr)));
        for (int x = il; x <= ir; ++x) {
            float cov = std::min(xr, static_cast<float>(x + 1)) - std::max(xl, static_cast<float>(x));
            if (cov > 0) cover_[static_cast<size_t>(x)] += sign * cov / kSamples;
        }
    };
    for (int y = y0; y <= y1; ++y) {
        for (int s = 0; s < kSamples; ++s) {
            float dy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSamples - cy;
            // Sub-rows outside the circle are skipped, which also keeps the square root's argument
            // positive.
            if (std::fabs(dy) >= outer) continue;
            float ho = std::sqrt(outer * outer - dy * dy);
            cover(cx - ho, cx + ho, 1.0f);
            if (std::fabs(dy) < inner) {
                float hi = std::sqrt(inner * inner - dy * dy);
                cover(cx - hi, cx + hi, -1.0f);
            }
        }
        // Wide enough to take in every pixel the spans touched, so the loop leaves cover_ all
        // zero.
        int lo = std::max(clip_.x0, static_cast<int>(std::floor(cx - outer))), hi = std::min(clip_.x1 - 1, static_cast<int>(std::ceil(cx + outer)));
        uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
        for (int x = lo; x <= hi; ++x) {
            float cov = std::clamp(cover_[static_cast<size_t>(x)], 0.0f, 1.0f);
            cover_[static_cast<size_t>(x)] = 0.0f;
            if (cov <= 0.0f) continue;
            uint32_t a = static_cast<uint32_t>(std::lround(cov * 255.0f));
            row[x] = over(a == 255 ? colour : scale(colour, a), row[x]);
        }
    }
}

void Surface::blit(const Image& img, int x, int y, int srcY0, int srcY1, bool opaque, uint8_t alpha) {
    if (alpha == 0) return;
    srcY0 = std::max(srcY0, 0);
    srcY1 = std::min(srcY1, img.h);
    // srcY0 shifts the destination too, so a band lands where it sits in the whole picture: with y
    // = 100, rows 20 to 29 go to rows 120 to 129.
    PixelRect dst = PixelRect{x, y + srcY0, x + img.w, y + srcY1}.intersect(clip_);
    if (dst.empty()) return;
    const int n = dst.x1 - dst.x0;
    for (int dy = dst.y0; dy < dst.y1; ++dy) {
        // Skips what the clip cut off: at x = -5 with the clip starting at 0, copying begins at
        // source column 5.
        const uint32_t* s = img.px.data() + static_cast<size_t>(dy - y) * static_cast<size_t>(img.w) +
                            static_cast<size_t>(dst.x0 - x);
        uint32_t* d = px_.data() + static_cast<size_t>(dy) * static_cast<size_t>(w_) + static_cast<size_t>(dst.x0);
        if (alpha == 255) {
            // The copy does not look at alpha, so `opaque` may be passed only for rows whose
            // pixels all have alpha 255; otherwise the surface would stop being opaque.
            if (opaque) std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            else
                for (int i = 0; i < n; ++i) d[i] = over(s[i], d[i]);
        } else {
            for (int i = 0; i < n; ++i)
                if (s[i] >> 24) d[i] = over(scale(s[i], alpha), d[i]);
        }
    }
}

void Surface::blitMask(const Mask& m, int x, int y, uint32_t colour) {
    if ((colour >> 24) == 0) return;
    PixelRect dst = PixelRect{x, y, x + m.w, y + m.h}.intersect(clip_);
    if (dst.empty()) return;
    for (int dy = dst.y0; dy < dst.y1; ++dy) {
        const uint8_t* s = m.a.data() + static_cast<size_t>(dy - y) * static_cast<size_t>(m.w) + static_cast<size_t>(dst.x0 - x);
        uint32_t* d = px_.data() + static_cast<size_t>(dy) * static_cast<size_t>(w_) + static_cast<size_t>(dst.x0);
        for (int i = 0; i < dst.x1 - dst.x0; ++i) {
            uint32_t a = s[i];
            if (a == 0) continue;
            // The mask byte scales all four channels of the colour together, which keeps it
            // premultiplied as over() needs.
            d[i] = over(a == 255 ? colour : scale(colour, a), d[i]);
        }
    }
}

} // namespace platform::canvas
