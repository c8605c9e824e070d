// A small software painter for the picture cache: fills convex shapes into a straight-alpha
// 32-bit image with smooth edges (four samples down each pixel, exact cover across). Pictures come
// out the same on every graphics driver, and are drawn once then reused as textures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "scenes/art/art.h"

namespace platform::canvas {

class Raster {
  public:
    Raster(int width, int height);
    // Paints into `pixels` (width x height, cleared by the caller), touching only rows
    // [rowFrom, rowTo): a strip of a larger picture, which several painters share out. A strip
    // comes out exactly as the same rows of the whole picture painted at once.
    Raster(int width, int height, uint32_t* pixels, int rowFrom, int rowTo);
    Raster(const Raster&) = delete; // a raster paints through a pointer to its pixels
    Raster& operator=(const Raster&) = delete;
    int width() const { return w_; }
    int height() const { return h_; }
    // Pixels as 0xAARRGGBB, row by row, not premultiplied (a raster that owns its pixels).
    const std::vector<uint32_t>& pixels() const { return own_; }
    uint32_t at(int x, int y) const { return px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]; }

    // Runs of rows that show something: a fully opaque run can be copied, the others need blending;
    // rows with nothing on them are left out. Opaque runs shorter than a few rows join their
    // neighbours, so a picture is a handful of bands at most.
    struct Band {
        int y0, y1; // rows y0 .. y1 - 1
        bool opaque;
        bool operator==(const Band&) const = default;
    };
    std::vector<Band> bands() const;
    // What a row shows, and the bands of a picture whose rows show that.
    enum class Shows : uint8_t { Nothing, Something, Everything };
    Shows rowShows(int y) const;
    static std::vector<Band> bandsOf(const std::vector<Shows>& rows);

    // Shapes in pixel coordinates, y down, painted over what is there.
    void fillPolygon(const std::vector<engine::Vec2>& pts, engine::Color c);
    void fillRect(float x, float y, float w, float h, engine::Color top, engine::Color bottom);
    void fillEllipse(float cx, float cy, float rx, float ry, engine::Color c);
    void fillRoundRect(float x, float y, float w, float h, float radius, engine::Color c);

    // Paints recipe shapes (in their -0.5..0.5 box, y up) tinted, the box being boxW x boxH pixels
    // with its top-left corner at (boxX, boxY) in the image (the whole image by default).
    void paint(const std::vector<scenes::art::ArtShape>& shapes, bool flip, engine::Color tint);
    void paint(const std::vector<scenes::art::ArtShape>& shapes, bool flip, engine::Color tint, float boxX, float boxY,
               float boxW, float boxH);
    // The same, every pixel painted shape by shape. paint() gives these very pixels; a picture made
    // only of rectangles (a button without corners, a band) it paints a column of each run of
    // like columns and copies it across.
    void paintEveryPixel(const std::vector<scenes::art::ArtShape>& shapes, bool flip, engine::Color tint, float boxX,
                         float boxY, float boxW, float boxH);

  private:
    void blendRow(int y, const std::vector<float>& cover, int x0, int x1, engine::Color c);
    int w_, h_;
    std::vector<uint32_t> own_;
    uint32_t* px_;
    int rowFrom_, rowTo_; // the rows painted
    int colFrom_ = 0, colTo_ = 0; // and the columns
    std::vector<float> cover_;
};

} // namespace platform::canvas
