#include "platform/canvas/raster.h"

#include <gtest/gtest.h>

#include "scenes/art/art.h"

namespace platform::canvas {

void PrintTo(const Raster::Band& b, std::ostream* os) { *os << "[" << b.y0 << "," << b.y1 << ")" << (b.opaque ? "copy" : "blend"); }

namespace {

// The picture cache copies fully opaque rows, blends the others and skips empty ones: the bands
// must cover every row that shows something, and call a band opaque only when all of it is.
TEST(Raster, BandsCoverWhatShowsAndCopyOnlyOpaqueRows) {
    const engine::Color solid{0.2f, 0.5f, 0.3f, 1.0f};
    const engine::Color glass{1.0f, 1.0f, 1.0f, 0.5f};

    Raster hills(40, 60); // empty sky, a soft ridge, then solid ground
    hills.fillRect(0, 20, 40, 40, solid, solid);
    hills.fillRect(0, 10, 40, 10, glass, glass);
    EXPECT_EQ(hills.bands(), (std::vector<Raster::Band>{{10, 20, false}, {20, 60, true}}));

    Raster strip(40, 30); // an opaque run too short to be worth its own copy joins its neighbours
    strip.fillRect(0, 5, 40, 20, glass, glass);
    strip.fillRect(0, 12, 40, 3, solid, solid);
    EXPECT_EQ(strip.bands(), (std::vector<Raster::Band>{{5, 25, false}}));

    Raster gap(40, 40); // a solid block, empty rows, another block
    gap.fillRect(0, 0, 40, 10, solid, solid);
    gap.fillRect(0, 30, 40, 10, solid, solid);
    EXPECT_EQ(gap.bands(), (std::vector<Raster::Band>{{0, 10, true}, {30, 40, true}}));

    Raster partial(40, 20); // one column missing makes every row blend
    partial.fillRect(1, 0, 39, 20, solid, solid);
    EXPECT_EQ(partial.bands(), (std::vector<Raster::Band>{{0, 20, false}}));

    EXPECT_TRUE(Raster(40, 20).bands().empty());
    EXPECT_TRUE(Raster(0, 0).bands().empty());
}

// Several painters share a large picture out in strips of rows: each strip must come out as the
// same rows of the picture painted at once, whatever the cut (gradients, smooth edges, shapes
// leaning over a cut, a flipped figure).
TEST(Raster, StripsPaintTheRowsOfTheWholePicture) {
    for (const char* id : {"bg:sky:town", "bg:ground:road", "member3", "crest"}) {
        const auto shapes = scenes::art::artRecipe(id);
        ASSERT_FALSE(shapes.empty()) << id;
        for (bool flip : {false, true}) {
            const int w = 157, h = 203;
            Raster whole(w, h);
            whole.paint(shapes, flip, {1, 1, 1, 1}, 3, 2, 150, 199);
            for (int cut : {1, 7, 64}) {
                std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0u);
                for (int y = 0; y < h; y += cut) {
                    Raster strip(w, h, px.data(), y, y + cut);
                    strip.paint(shapes, flip, {1, 1, 1, 1}, 3, 2, 150, 199);
                }
                EXPECT_EQ(px, whole.pixels()) << id << (flip ? " flipped" : "") << " in strips of " << cut;
            }
        }
    }
}

// A picture made only of rectangles is painted a column per run of like columns and copied
// across: the very pixels of painting every one, whatever the edges (fractional, leaning out of
// the picture, a band inset from both sides), gradients, flips and strips.
TEST(Raster, RectanglesPaintedByColumnsMatchEveryPixelPainted) {
    auto rect = [](float x, float y, float w, float h, engine::Color c) {
        scenes::art::ArtShape s;
        s.kind = scenes::art::ShapeKind::Rect;
        s.x = x;
        s.y = y;
        s.w = w;
        s.h = h;
        s.color = c;
        return s;
    };
    const engine::Color dark{0.1f, 0.1f, 0.12f, 0.78f}, shade{0.05f, 0.05f, 0.05f, 0.78f}, sheen{1, 1, 1, 0.12f};
    auto fade = rect(0.1f, -0.2f, 0.7f, 0.5f, {0.9f, 0.6f, 0.2f, 1});
    fade.gradient = true;
    fade.bottom = {0.2f, 0.3f, 0.8f, 0.4f};
    const std::vector<std::vector<scenes::art::ArtShape>> pictures = {
        {rect(0, -0.02f, 1, 0.96f, shade), rect(0, 0.02f, 1, 0.96f, dark), rect(0, 0.3f, 0.9943f, 0.4f, sheen)},
        {rect(0.013f, 0.1f, 0.37f, 0.52f, dark), rect(-0.3f, 0, 0.6f, 1.4f, sheen), fade},
        {rect(0.45f, 0, 0.3f, 0.3f, dark)},
    };
    for (const auto& shapes : pictures)
        for (int w : {17, 64, 203})
            for (bool flip : {false, true}) {
                const int h = 41;
                const float boxW = static_cast<float>(w) - 0.6f;
                Raster every(w, h), byColumns(w, h);
                every.paintEveryPixel(shapes, flip, {1, 1, 1, 1}, 0.3f, 0.5f, boxW, 39.7f);
                byColumns.paint(shapes, flip, {1, 1, 1, 1}, 0.3f, 0.5f, boxW, 39.7f);
                EXPECT_EQ(byColumns.pixels(), every.pixels()) << w << (flip ? " flipped" : "");
                std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0u);
                for (int y = 0; y < h; y += 9) Raster(w, h, px.data(), y, y + 9).paint(shapes, flip, {1, 1, 1, 1}, 0.3f, 0.5f, boxW, 39.7f);
                EXPECT_EQ(px, every.pixels()) << w << (flip ? " flipped" : "") << " in strips";
            }
}

} // namespace
} // namespace platform::canvas
