// The frame both front ends draw into: a block of opaque 32-bit pixels in memory order R, G, B, A
// (what a browser's canvas and SDL's RGBA32 take), with the few operations the renderer needs:
// filling rectangles and smooth convex shapes, copying prepared pictures and tinting glyph masks,
// all inside a clip rectangle. The desktop copies it to its window, the web to its <canvas>.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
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

// Storage whose new elements are left as they come (unwritten memory): a new picture's painters
// clear its rows themselves, each painter its own rows, so megabytes of scenery are not first
// cleared by one of them.
template <class T>
struct Uncleared : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Uncleared<U>;
    };
    Uncleared() = default;
    template <class U>
    Uncleared(const Uncleared<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A picture ready to copy: premultiplied pixels, row by row. `id` names these very pixels for as
// long as they are kept (0: unnamed), so a frame that copies the same picture to the same place
// is known to draw what the last one drew.
struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t, Uncleared<uint32_t>> px; // resized without clearing: write before reading
    uint64_t id = 0;
};

// Coverage only (glyphs): one byte a pixel, row by row, drawn in any colour; `id` as an image's.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
    uint64_t id = 0;
};

// A new name for a picture or mask just made, never given before in this process.
uint64_t newPictureId();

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
    // One premultiplied pixel over the whole pixels of `r`, scaled by `alpha` (0..255): exactly
    // what copying a picture made all of that pixel gives.
    void fillPixels(const PixelRect& r, uint32_t pixel, uint8_t alpha = 255);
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

    // ---- painting only what changed ----
    // Between beginFrame() and endFrame() the drawing calls above are kept, not painted. endFrame()
    // then paints them band by band, each band from the last call that covers it with opaque
    // pixels; with `onlyChanged`, only the tiles where they differ from the last frame kept on
    // this surface (everything the first time, after a resize and after forget()). Every pixel
    // comes out as painting every call would make it. The pictures and masks the calls name must
    // live until endFrame().
    void beginFrame();
    void endFrame(bool onlyChanged);
    // The pixels were changed by someone else: the next frame is painted whole.
    void forget() { known_ = false; }
    // The places endFrame() painted, and how many pixels they hold.
    const std::vector<PixelRect>& painted() const { return painted_; }
    size_t paintedPixels() const;

  private:
    struct Command {
        enum class Kind : uint8_t { Rect, Polygon, Ring, Blit, BlitMask, Pixels };
        Command() = default;
        Command(Kind k, const PixelRect& b, int atX = 0, int atY = 0) : kind(k), bounds(b), x(atX), y(atY) {}
        Kind kind = Kind::Rect;
        PixelRect clip{}, bounds{}; // the clip it was drawn under; what it may touch inside it
        uint64_t hash = 0;
        bool covers = false; // every pixel of `bounds` comes out opaque whatever lay under it
        FRect rect{};
        engine::Color colour{};
        float alpha = 1.0f;
        uint32_t first = 0, count = 0; // a polygon's corners in points_
        float cx = 0, cy = 0, outer = 0, inner = 0;
        const Image* image = nullptr;
        const Mask* mask = nullptr;
        int x = 0, y = 0, srcY0 = 0, srcY1 = 0;
        bool opaque = false;
        uint8_t alpha8 = 255;
        uint32_t premul = 0;
    };
    bool keep(Command c);
    void run(const Command& c, const PixelRect& area);
    // One premultiplied pixel over the box (inside the clip): copied where opaque, else blended.
    void lay(const PixelRect& box, uint32_t premultipliedPixel);

    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
    PixelRect clip_;
    std::vector<float> cover_;
    // The coverage of the rings painted lately, each for its very circle and clip: a ripple from a
    // finger that taps the same spot again goes through the same rings, and a ring that stays put
    // (reduced motion) is the same every frame.
    struct RingMask {
        float cx, cy, outer, inner;
        PixelRect clip;
        int y0, lo, width;
        std::vector<uint8_t> alpha; // a row of `width` from `lo` for each row from `y0`
        uint64_t used;
    };
    std::vector<RingMask> rings_;
    uint64_t ringUses_ = 0;

    bool recording_ = false;
    bool known_ = false; // the pixels hold the last frame kept, and tiles_ its tiles
    uint64_t frames_ = 0;
    std::vector<Command> commands_;
    std::vector<engine::Vec2> points_;
    std::vector<uint64_t> tiles_, lastTiles_;
    std::vector<PixelRect> painted_;
};

} // namespace platform::canvas
