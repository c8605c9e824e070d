/*
 * Paints shapes, pictures and glyph masks into a block of opaque pixels, either at once or as a
 * recorded frame. Outside a frame each drawing call clips itself and blends straight into px_.
 * Between beginFrame() and endFrame() the same call is stored by keep() with a hash of what it
 * draws. endFrame() folds those hashes into tiles, compares them with the last frame's and replays
 * the calls through run() for the bands that differ. The replay uses the public drawing methods
 * with recording_ off, so both ways share one painting path. Smooth shapes share cover_, which
 * must be all zero between rows.
 */
#include "platform/canvas/surface.h"

#include <algorithm>
#include <atomic>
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
// The squares the frame is compared in when only what changed is painted.
constexpr int kTile = 64;

// Names a drawing call by everything that decides its pixels.
struct Hasher {
    // A plain member without a constructor, so endFrame() can write Hasher h{c.hash} and carry an
    // earlier chain on.
    uint64_t h = 0x243f6a8885a308d3ull;
    void add(uint64_t v) {
        // The rotation makes the result depend on order: the same two calls drawn the other way
        // round give another tile value, as their overlap may look different.
        h = (((h << 23) | (h >> 41)) ^ v) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    void add(float v) {
        uint32_t bits; // the web's library has no std::bit_cast yet
        // Floats are hashed by their bits, so the slightest movement counts as a change. 0.0 and
        // -0.0 differ too, which costs a repaint but never leaves an old picture standing.
        std::memcpy(&bits, &v, sizeof bits);
        add(static_cast<uint64_t>(bits));
    }
    // Going through 32 unsigned bits keeps a negative from being sign-extended: -1 goes in as
    // 0xffffffff.
    void add(int v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void add(const PixelRect& r) {
        add(r.x0);
        add(r.y0);
        add(r.x1);
        add(r.y1);
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
};

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

// Halves round up: 0.5 gives 127.5 and so 128.
uint32_t byteOf(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// All four channels of a pixel times a/255, rounded.
inline uint32_t scale(uint32_t p, uint32_t a) {
    // Two channels are worked on at once, each in a 16-bit lane. The largest value, 255 * 255 +
    // 128 = 65153, still fits, so nothing carries into the neighbour.
    uint32_t rb = (p & 0x00ff00ffu) * a + 0x00800080u;
    uint32_t ga = ((p >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    // Adding the high byte before the shift divides by 255 instead of 256. For 200 at 128: 25600 +
    // 128 = 25728, plus 100 is 25828, shifted down gives 100.
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ga = ((ga + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    return rb | (ga << 8);
}

// A premultiplied pixel over an opaque one. Without a branch, so rows of them go through the
// processor's vector lanes: scaling by 0 gives 0 and by 255 gives the pixel back exactly, so the
// opaque and the empty source pixel need no case of their own.
inline uint32_t over(uint32_t src, uint32_t dst) { return src + scale(dst, 255 - (src >> 24)); }

} // namespace

// Rectangles that don't meet give one with x1 < x0 or y1 < y0, so callers must ask empty() before
// using its width or height.
PixelRect PixelRect::intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

uint32_t premultiplied(Color c, float alpha) {
    float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    uint32_t ab = byteOf(a);
    // The colour channels are rounded first, as 8-bit colours, then scaled by the opacity byte.
    uint32_t straight = byteOf(c.r) | (byteOf(c.g) << 8) | (byteOf(c.b) << 16);
    // The straight colour has no opacity byte, which leaves the top free for ab. White at 0.5
    // becomes 0x80808080. No channel ends above the opacity, and over() relies on that: its sum
    // then stays within 255 and can't carry into the next channel.
    return scale(straight, ab) | (ab << 24);
}

uint32_t fromStraightArgb(uint32_t argb) {
    uint32_t a = argb >> 24;
    uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    // Red and blue change places on the way: 0x80ff0000, half-opaque red, becomes 0x80000080.
    return scale(r | (g << 8) | (b << 16), a) | (a << 24);
}

uint64_t newPictureId() {
    // Counting starts at 1 because 0 means unnamed. Relaxed order is enough, since only the
    // uniqueness of the number matters, not its order against other memory.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Surface::resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // An unchanged size keeps known_ as well, so calling this before every frame doesn't force a
    // whole repaint.
    if (width != w_ || height != h_) {
        known_ = false;
        w_ = width;
        h_ = height;
        // Opaque black, because over() expects an opaque pixel below and then leaves an opaque
        // one.
        px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0xff000000u);
        cover_.assign(static_cast<size_t>(w_) + 2, 0.0f);
    }
    resetClip();
}

// Cutting to the surface here is what lets the painting loops index px_ without checks of their
// own.
void Surface::setClip(const PixelRect& r) { clip_ = r.intersect({0, 0, w_, h_}); }

void Surface::lay(const PixelRect& box, uint32_t p) {
    // The box must not be empty: a negative width would turn into a huge unsigned count. Both
    // callers check first.
    const size_t n = static_cast<size_t>(box.x1 - box.x0);
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_) + box.x0;
        if ((p >> 24) == 0xff) std::fill(row, row + n, p);
        else
            for (size_t i = 0; i < n; ++i) row[i] = over(p, row[i]); // counted up, so it goes through the vector lanes
    }
}

void Surface::fillRect(FRect r, Color c, float alpha) {
    uint32_t p = premultiplied(c, alpha);
    if ((p >> 24) == 0) return;
    // The edges are rounded, not the size, so rectangles that share an edge meet without gap or
    // overlap. x 10.4 with width 1.2 fills pixels 10 and 11.
    PixelRect box{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                  static_cast<int>(std::lround(r.x + r.w)), static_cast<int>(std::lround(r.y + r.h))};
    box = box.intersect(clip_);
    if (box.empty()) return;
    if (recording_) {
        Command k(Command::Kind::Rect, box);
        // The unrounded rectangle is kept, not the box, so the replay rounds it the same way and
        // only the clip differs.
        k.rect = r;
        k.colour = c;
        k.alpha = alpha;
        k.covers = (p >> 24) == 0xff;
        keep(k);
        return;
    }
    lay(box, p);
}

void Surface::fillPixels(const PixelRect& r, uint32_t pixel, uint8_t alpha) {
    const uint32_t p = alpha == 255 ? pixel : scale(pixel, alpha);
    // The whole word is tested, not just the opacity byte, because over() would still add the
    // colour of a pixel whose opacity is 0.
    if (p == 0) return; // nothing shows
    const PixelRect box = r.intersect(clip_);
    if (box.empty()) return;
    if (recording_) {
        Command k(Command::Kind::Pixels, box);
        k.premul = pixel;
        k.alpha8 = alpha;
        k.covers = (p >> 24) == 0xff;
        keep(k);
        return;
    }
    lay(box, p);
}

void Surface::fillPolygon(const std::vector<Vec2>& pts, Color c, float alpha) {
    uint32_t colour = premultiplied(c, alpha);
    if (pts.size() < 3 || (colour >> 24) == 0 || clip_.empty()) return;
    if (recording_) {
        float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
        for (Vec2 p : pts) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        // The bounds are a little wider than the corners. Too wide only costs work, but too narrow
        // would leave out a tile the shape touches, and its edge would be missing there.
        Command k(Command::Kind::Polygon, {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                                           static_cast<int>(std::floor(x1)) + 2, static_cast<int>(std::ceil(y1)) + 2});
        k.colour = c;
        k.alpha = alpha;
        k.first = static_cast<uint32_t>(points_.size());
        k.count = static_cast<uint32_t>(pts.size());
        // The corners go in only when the call was kept; k.first was taken beforehand and so
        // points at the first of them.
        if (keep(k)) points_.insert(points_.end(), pts.begin(), pts.end());
        return;
    }
    coverConvex(pts, {clip_.x0, clip_.y0, clip_.x1, clip_.y1}, cover_, [&](int y, int lo, int hi) {
        uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
        for (int x = lo; x <= hi; ++x) {
            float cov = std::min(1.0f, cover_[static_cast<size_t>(x)]);
            // Cleared as soon as it is read, before the test for no cover, because the next row
            // adds into the same buffer.
            cover_[static_cast<size_t>(x)] = 0.0f;
            if (cov <= 0.0f) continue;
            uint32_t a = static_cast<uint32_t>(std::lround(cov * 255.0f));
            row[x] = over(a == 255 ? colour : scale(colour, a), row[x]);
        }
    });
}

void Surface::fillEllipse(float cx, float cy, float rx, float ry, Color c, float alpha) {
    if (rx <= 0 || ry <= 0) return;
    // Bigger ellipses get more corners: radius 50 gives 40 + 12 = 52, and from radius 105 on it
    // stays at 96.
    int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8f) + 12, 12, 96);
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
    }
    // While recording, an ellipse is thus kept as a polygon and needs no command kind of its own.
    fillPolygon(pts, c, alpha);
}

void Surface::fillRing(float cx, float cy, float outer, float inner, Color c, float alpha) {
    uint32_t colour = premultiplied(c, alpha);
    // A negative hole counts as none, which makes the ring a full disc.
    inner = std::max(0.0f, inner);
    if (outer <= inner || (colour >> 24) == 0 || clip_.empty()) return;
    if (recording_) {
        Command k(Command::Kind::Ring, {static_cast<int>(std::floor(cx - outer)) - 1, static_cast<int>(std::floor(cy - outer)) - 1,
                                        static_cast<int>(std::ceil(cx + outer)) + 2, static_cast<int>(std::ceil(cy + outer)) + 2});
        k.cx = cx;
        k.cy = cy;
        k.outer = outer;
        k.inner = inner;
        k.colour = c;
        k.alpha = alpha;
        keep(k);
        return;
    }
    int y0 = std::max(clip_.y0, static_cast<int>(std::floor(cy - outer)));
    // y1 and hi are the last row and column inside, not one past them, hence the - 1 on the clip's
    // ends.
    int y1 = std::min(clip_.y1 - 1, static_cast<int>(std::ceil(cy + outer)));
    const int lo = std::max(clip_.x0, static_cast<int>(std::floor(cx - outer)));
    const int hi = std::min(clip_.x1 - 1, static_cast<int>(std::ceil(cx + outer)));
    if (y1 < y0 || hi < lo) return;
    const int width = hi - lo + 1;
    // Reads the mask with this call's y0, lo and width. That also fits a kept mask, since the same
    // circle and clip give the same three values.
    auto lay = [&](const RingMask& m) {
        for (int y = y0; y <= y1; ++y) {
            uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
            const uint8_t* a = m.alpha.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(width);
            for (int x = lo; x <= hi; ++x)
                if (const uint32_t k = a[x - lo]) row[x] = over(k == 255 ? colour : scale(colour, k), row[x]);
        }
    };
    ++ringUses_;
    // The colour is not part of the match, so a ring that only fades reuses its mask. The clip is,
    // so in endFrame() a ring that crosses several bands has a mask for each.
    for (RingMask& m : rings_)
        if (m.cx == cx && m.cy == cy && m.outer == outer && m.inner == inner && m.clip == clip_) {
            m.used = ringUses_;
            lay(m);
            return;
        }
    // A new one: its coverage worked out (as a convex shape's is) and kept in place of the oldest.
    constexpr size_t kRingsKept = 48;
    if (rings_.size() >= kRingsKept)
        rings_.erase(std::min_element(rings_.begin(), rings_.end(),
                                      [](const RingMask& a, const RingMask& b) { return a.used < b.used; }));
    RingMask m{cx, cy, outer, inner, clip_, y0, lo, width, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(y1 - y0 + 1)), ringUses_};
    const float left = static_cast<float>(clip_.x0), right = static_cast<float>(clip_.x1);
    // Each sub-row crosses the outer circle in one span and may cross the hole in another: the
    // cover of the first less that of the second.
    auto cover = [&](float xl, float xr, float sign) {
        xl = std::max(xl, left);
        xr = std::min(xr, right);
        if (xr <= xl) return;
        // xr may lie exactly on the clip's right edge, where floor gives the column just outside;
        // the min takes it back.
        int il = static_cast<int>(std::floor(xl)), ir = std::min(clip_.x1 - 1, static_cast<int>(std::floor(xr)));
        for (int x = il; x <= ir; ++x) {
            // A span from 10.25 to 12.5 covers 0.75 of pixel 10, all of 11 and half of 12, each
            // then divided by the number of sub-rows.
            float cov = std::min(xr, static_cast<float>(x + 1)) - std::max(xl, static_cast<float>(x));
            if (cov > 0) cover_[static_cast<size_t>(x)] += sign * cov / kSamples;
        }
    };
    for (int y = y0; y <= y1; ++y) {
        for (int s = 0; s < kSamples; ++s) {
            // Sampled at the middle of each sub-row: with four of them, at 0.125, 0.375, 0.625 and
            // 0.875 of the pixel.
            float dy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSamples - cy;
            if (std::fabs(dy) >= outer) continue;
            float ho = std::sqrt(outer * outer - dy * dy);
            cover(cx - ho, cx + ho, 1.0f);
            if (std::fabs(dy) < inner) {
                float hole = std::sqrt(inner * inner - dy * dy);
                cover(cx - hole, cx + hole, -1.0f);
            }
        }
        uint8_t* a = m.alpha.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(width);
        for (int x = lo; x <= hi; ++x) {
            // Adding the disc and taking the hole away can leave a rounding error just below 0 or
            // above 1.
            float cov = std::clamp(cover_[static_cast<size_t>(x)], 0.0f, 1.0f);
            cover_[static_cast<size_t>(x)] = 0.0f;
            if (cov <= 0.0f) continue;
            a[x - lo] = static_cast<uint8_t>(std::lround(cov * 255.0f));
        }
    }
    // Painted before the move, which takes the mask's bytes away.
    lay(m);
    rings_.push_back(std::move(m));
}

void Surface::blit(const Image& img, int x, int y, int srcY0, int srcY1, bool opaque, uint8_t alpha) {
    if (alpha == 0) return;
    srcY0 = std::max(srcY0, 0);
    srcY1 = std::min(srcY1, img.h);
    // (x, y) is where row 0 of the picture would lie, even when it isn't copied: with y 100 and
    // srcY0 20 the first row lands on 120.
    PixelRect dst = PixelRect{x, y + srcY0, x + img.w, y + srcY1}.intersect(clip_);
    if (dst.empty()) return;
    if (recording_) {
        Command k(Command::Kind::Blit, dst, x, y);
        k.image = &img;
        k.srcY0 = srcY0;
        k.srcY1 = srcY1;
        k.opaque = opaque;
        k.alpha8 = alpha;
        // The caller's word is taken for `opaque`: every pixel in these rows must have full
        // opacity, or what lies under them is wrongly left out.
        k.covers = opaque && alpha == 255;
        keep(k);
        return;
    }
    const int n = dst.x1 - dst.x0;
    for (int dy = dst.y0; dy < dst.y1; ++dy) {
        const uint32_t* s = img.px.data() + static_cast<size_t>(dy - y) * static_cast<size_t>(img.w) +
                            static_cast<size_t>(dst.x0 - x);
        uint32_t* d = px_.data() + static_cast<size_t>(dy) * static_cast<size_t>(w_) + static_cast<size_t>(dst.x0);
        if (alpha == 255) {
            if (opaque) std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            else
                for (int i = 0; i < n; ++i) d[i] = over(s[i], d[i]);
        } else {
            for (int i = 0; i < n; ++i) d[i] = over(scale(s[i], alpha), d[i]);
        }
    }
}

void Surface::blitMask(const Mask& m, int x, int y, uint32_t colour) {
    if ((colour >> 24) == 0) return;
    PixelRect dst = PixelRect{x, y, x + m.w, y + m.h}.intersect(clip_);
    if (dst.empty()) return;
    if (recording_) {
        Command k(Command::Kind::BlitMask, dst, x, y);
        k.mask = &m;
        k.premul = colour;
        // Never marked as covering, so whatever lies under a mask is painted too.
        keep(k);
        return;
    }
    for (int dy = dst.y0; dy < dst.y1; ++dy) {
        const uint8_t* s = m.a.data() + static_cast<size_t>(dy - y) * static_cast<size_t>(m.w) + static_cast<size_t>(dst.x0 - x);
        uint32_t* d = px_.data() + static_cast<size_t>(dy) * static_cast<size_t>(w_) + static_cast<size_t>(dst.x0);
        // Scaling by 0 and by 255 are exact, so the empty and the full pixel need no case of their own.
        const size_t n = static_cast<size_t>(dst.x1 - dst.x0);
        for (size_t i = 0; i < n; ++i) d[i] = over(scale(colour, s[i]), d[i]);
    }
}

// ---- painting only what changed ----------------------------------------------------------------
void Surface::beginFrame() {
    recording_ = true;
    commands_.clear();
    points_.clear();
    // Gives unnamed pictures and masks a fresh hash each frame, through ~frames_ in keep().
    ++frames_;
}

bool Surface::keep(Command c) {
    c.clip = clip_;
    // Returns false and stores nothing when the call lies outside the clip; every stored command
    // therefore has bounds that are not empty and lie within the surface, as the tile loops in
    // endFrame() need.
    c.bounds = c.bounds.intersect(clip_);
    if (c.bounds.empty()) return false;
    Hasher h;
    h.add(static_cast<uint64_t>(c.kind));
    h.add(c.clip);
    h.add(c.bounds);
    switch (c.kind) {
    case Command::Kind::Rect:
        h.add(c.rect.x);
        h.add(c.rect.y);
        h.add(c.rect.w);
        h.add(c.rect.h);
        h.add(c.colour);
        h.add(c.alpha);
        break;
    case Command::Kind::Polygon:
        h.add(c.colour);
        h.add(c.alpha);
        break; // the corners are added by the caller's copy below
    case Command::Kind::Ring:
        h.add(c.cx);
        h.add(c.cy);
        h.add(c.outer);
        h.add(c.inner);
        h.add(c.colour);
        h.add(c.alpha);
        break;
    case Command::Kind::Blit:
        // An unnamed picture is never taken for the last frame's.
        h.add(c.image->id ? c.image->id : ~frames_);
        h.add(c.x);
        h.add(c.y);
        h.add(c.srcY0);
        h.add(c.srcY1);
        h.add(static_cast<uint64_t>(c.opaque) << 8 | c.alpha8);
        break;
    case Command::Kind::BlitMask:
        h.add(c.mask->id ? c.mask->id : ~frames_);
        h.add(c.x);
        h.add(c.y);
        h.add(static_cast<uint64_t>(c.premul));
        break;
    case Command::Kind::Pixels: h.add(static_cast<uint64_t>(c.premul) << 8 | c.alpha8); break;
    }
    c.hash = h.h;
    commands_.push_back(c);
    return true;
}

void Surface::run(const Command& c, const PixelRect& area) {
    // recording_ must be off here, or the call below would be stored again instead of painted. The
    // clip is left changed; endFrame() resets it at the end.
    clip_ = c.clip.intersect(area);
    switch (c.kind) {
    case Command::Kind::Rect: fillRect(c.rect, c.colour, c.alpha); break;
    case Command::Kind::Polygon: {
        std::vector<Vec2> pts(points_.begin() + c.first, points_.begin() + c.first + c.count);
        fillPolygon(pts, c.colour, c.alpha);
        break;
    }
    case Command::Kind::Ring: fillRing(c.cx, c.cy, c.outer, c.inner, c.colour, c.alpha); break;
    case Command::Kind::Blit: blit(*c.image, c.x, c.y, c.srcY0, c.srcY1, c.opaque, c.alpha8); break;
    case Command::Kind::BlitMask: blitMask(*c.mask, c.x, c.y, c.premul); break;
    // The clipped bounds can stand in for the rectangle first asked for, because it was in whole
    // pixels already.
    case Command::Kind::Pixels: fillPixels(c.bounds, c.premul, c.alpha8); break;
    }
}

void Surface::endFrame(bool onlyChanged) {
    recording_ = false;
    painted_.clear();
    // A polygon is named by its corners too.
    for (Command& c : commands_)
        if (c.kind == Command::Kind::Polygon) {
            Hasher h{c.hash};
            for (uint32_t i = c.first; i < c.first + c.count; ++i) {
                h.add(points_[i].x);
                h.add(points_[i].y);
            }
            c.hash = h.h;
        }
    // Rounded up so that a partial tile counts: a width of 130 gives 3 tiles.
    const int tw = (w_ + kTile - 1) / kTile, th = (h_ + kTile - 1) / kTile;
    // All tiles start from one value, so a tile that no call touches compares equal from frame to
    // frame.
    tiles_.assign(static_cast<size_t>(tw) * static_cast<size_t>(th), 0x9e3779b97f4a7c15ull);
    for (const Command& c : commands_)
        for (int ty = c.bounds.y0 / kTile; ty <= (c.bounds.y1 - 1) / kTile; ++ty)
            for (int tx = c.bounds.x0 / kTile; tx <= (c.bounds.x1 - 1) / kTile; ++tx) {
                Hasher h{tiles_[static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)]};
                // Folded in the order of the calls, so a tile's value stands for everything drawn
                // on it and in which order.
                h.add(c.hash);
                tiles_[static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)] = h.h;
            }
    // The size comparison alone would miss a change from 2 by 3 tiles to 3 by 2; resize() clears
    // known_ for that.
    const bool all = !onlyChanged || !known_ || lastTiles_.size() != tiles_.size();
    auto changed = [&](int tx, int ty) {
        const size_t i = static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx);
        return all || tiles_[i] != lastTiles_[i];
    };
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw;) {
            if (!changed(tx, ty)) {
                ++tx;
                continue;
            }
            // Neighbouring changed tiles in a row become one band, so a call across them runs
            // once: tiles 1 to 3 give x 64 to 256.
            const int from = tx;
            while (tx < tw && changed(tx, ty)) ++tx;
            painted_.push_back({from * kTile, ty * kTile, std::min(w_, tx * kTile), std::min(h_, (ty + 1) * kTile)});
        }
    for (const PixelRect& area : painted_) {
        // What lies under the last call that covers the whole place with opaque pixels never shows.
        size_t start = 0;
        // Searched from the last call backwards. A single call must cover the whole band; if none
        // does, start stays 0 and everything is replayed.
        for (size_t i = commands_.size(); i-- > 0;)
            if (commands_[i].covers && contains(commands_[i].bounds, area)) {
                start = i;
                break;
            }
        for (size_t i = start; i < commands_.size(); ++i)
            if (!commands_[i].bounds.intersect(area).empty()) run(commands_[i], area);
    }
    // This frame's tiles become the ones to compare with; the old ones are overwritten by the next
    // assign.
    tiles_.swap(lastTiles_);
    known_ = true;
    resetClip();
}

size_t Surface::paintedPixels() const {
    size_t n = 0;
    // The bands never overlap, so the sum counts each pixel once.
    for (const PixelRect& r : painted_) n += static_cast<size_t>(r.x1 - r.x0) * static_cast<size_t>(r.y1 - r.y0);
    return n;
}

} // namespace platform::canvas
