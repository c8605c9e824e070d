#include "platform/canvas/surface.h"

#include <gtest/gtest.h>

#include "platform/canvas/raster.h"

namespace platform::canvas {
namespace {

constexpr uint32_t kBlack = 0xff000000u;
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xff000000u | (b << 16) | (g << 8) | r; }
int red(uint32_t p) { return static_cast<int>(p & 0xff); }
int blue(uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }

// The frame the front ends present: opaque pixels in R, G, B, A order, every operation inside the clip.
// A plain rectangle (a backdrop, a shade, the fade's black) is laid straight instead of painted
// as a picture and copied: the same pixels, for any colour, opacity, size and clip.
TEST(Surface, APlainRectangleLaidStraightIsItsPictureCopied) {
    const engine::Color colours[] = {{0.03f, 0.02f, 0.05f, 0.78f}, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.5f},
                                     {1, 1, 1, 0.18f}, {0.22f, 0.22f, 0.24f, 0.003f}, {0.9f, 0.1f, 0.3f, 1}};
    for (const engine::Color& c : colours)
        for (int w : {1, 5, 37})
            for (int h : {3, 8, 21})
                for (uint8_t alpha : {uint8_t{255}, uint8_t{200}, uint8_t{1}}) {
                    Raster picture(w, h);
                    picture.fillRect(0, 0, static_cast<float>(w), static_cast<float>(h), c, c);
                    Image img;
                    img.w = w;
                    img.h = h;
                    for (uint32_t p : picture.pixels()) img.px.push_back(fromStraightArgb(p));
                    Raster dot(1, 1);
                    dot.fillRect(0, 0, 1, 1, c, c);
                    Surface copied(48, 32), laid(48, 32);
                    for (Surface* s : {&copied, &laid}) {
                        s->fillRect({0, 0, 24, 32}, {0.2f, 0.6f, 0.9f, 1});
                        s->fillRect({10, 4, 30, 20}, {1, 0.4f, 0.1f, 0.6f});
                        s->setClip({2, 1, 40, 30});
                    }
                    for (const Raster::Band& band : picture.bands())
                        copied.blit(img, 5, 3, band.y0, band.y1, band.opaque && alpha == 255, alpha);
                    laid.fillPixels({5, 3, 5 + w, 3 + h}, fromStraightArgb(dot.at(0, 0)), alpha);
                    for (int y = 0; y < 32; ++y)
                        for (int x = 0; x < 48; ++x)
                            ASSERT_EQ(copied.at(x, y), laid.at(x, y)) << w << "x" << h << " alpha " << int{alpha} << " at " << x << "," << y;
                }
}

TEST(Surface, FillsAndBlendsInsideTheClip) {
    Surface s(10, 10);
    EXPECT_EQ(s.at(0, 0), kBlack);
    s.setClip({2, 2, 8, 8});
    s.fillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    EXPECT_EQ(s.at(1, 1), kBlack);
    EXPECT_EQ(s.at(2, 2), rgb(255, 0, 0));
    EXPECT_EQ(s.at(7, 7), rgb(255, 0, 0));
    EXPECT_EQ(s.at(8, 8), kBlack);
    s.resetClip();
    s.fillRect({2.4f, 2.4f, 0.8f, 0.8f}, {0, 0, 1, 1}, 0.5f); // rounds to the pixel (2, 2), blue at half
    EXPECT_NEAR(red(s.at(2, 2)), 127, 1);
    EXPECT_NEAR(blue(s.at(2, 2)), 128, 1);
    EXPECT_EQ(s.at(3, 3), rgb(255, 0, 0));
}

TEST(Surface, CopiesPicturesStraightOrBlendedAndFaded) {
    Image img{2, 2, {premultiplied({0, 0, 1, 1}), premultiplied({0, 0, 1, 0.5f}), 0, premultiplied({1, 1, 1, 1})}};
    Surface s(4, 4);
    s.fillRect({0, 0, 4, 4}, {1, 0, 0, 1});
    s.blit(img, 1, 1, 0, 2, false);
    EXPECT_EQ(s.at(1, 1), rgb(0, 0, 255));
    EXPECT_NEAR(red(s.at(2, 1)), 127, 1); // half blue over red
    EXPECT_NEAR(blue(s.at(2, 1)), 128, 1);
    EXPECT_EQ(s.at(1, 2), rgb(255, 0, 0)); // an empty pixel leaves what is there
    s.blit(img, -1, -1, 0, 2, true); // clipped at the edges: only its last pixel lands
    EXPECT_EQ(s.at(0, 0), rgb(255, 255, 255));
    s.blit(img, 2, 2, 1, 2, false, 128); // its second row alone, faded to half
    EXPECT_EQ(s.at(2, 3), rgb(255, 0, 0));
    EXPECT_NEAR(blue(s.at(3, 3)), 128, 1);
    EXPECT_NEAR(red(s.at(3, 3)), 255, 1);
}

TEST(Surface, GlyphMasksTakeTheColourAndShapesHaveSmoothEdges) {
    Surface s(4, 1);
    s.blitMask({3, 1, {255, 128, 0}}, 0, 0, premultiplied({0, 1, 0, 1}));
    EXPECT_EQ(s.at(0, 0), rgb(0, 255, 0));
    EXPECT_NEAR(static_cast<int>((s.at(1, 0) >> 8) & 0xff), 128, 1);
    EXPECT_EQ(s.at(2, 0), kBlack);

    Surface c(20, 20);
    c.fillEllipse(10, 10, 6, 6, {1, 1, 1, 1});
    EXPECT_EQ(c.at(10, 10), rgb(255, 255, 255));
    EXPECT_EQ(c.at(1, 1), kBlack);
    int edge = red(c.at(15, 10)) + red(c.at(16, 10)); // the rim is partly covered, not stepped
    EXPECT_GT(edge, 0);
    EXPECT_LT(red(c.at(16, 10)), 255);
}

TEST(Surface, StraightPicturesBecomePremultiplied) {
    EXPECT_EQ(fromStraightArgb(0xff102030u), rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(fromStraightArgb(0x00ffffffu), 0u);
    uint32_t half = fromStraightArgb(0x80ff0000u);
    EXPECT_EQ(half >> 24, 0x80u);
    EXPECT_EQ(red(half), 0x80);
}

} // namespace
} // namespace platform::canvas
