/*
 * Checks the font code from file lookup to finished mask: a font found on the machine is opened,
 * measured and rendered, and the rendered mask is held against the measurement. Decoding and
 * outline growth are tested without a font, on literal bytes and on a generated mask, so they do
 * not depend on what is installed.
 */
#include "platform/canvas/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/canvas/text_cache.h"

namespace platform::canvas {
namespace {

// Null means either that no font file was found or that it would not open; the error text is
// dropped, so callers check before use.
std::unique_ptr<Font> open(bool bold) {
    auto file = findFont(bold);
    if (!file) return nullptr;
    std::string error;
    return Font::open(*file, error);
}

TEST(Font, DejaVuMeasuresAndRendersWhatItMeasures) {
    auto regular = open(false), bold = open(true);
    ASSERT_TRUE(regular && bold) << "DejaVu Sans is installed with fonts-dejavu-core";
    EXPECT_EQ(regular->measure("", 32), 0);
    float play = regular->measure("Play", 32);
    EXPECT_GT(play, 40);
    EXPECT_LT(play, 100);
    EXPECT_NEAR(regular->measure("Play", 64), 2 * play, 1.0f);
    EXPECT_GT(bold->measure("Play", 32), play);
    Mask m = regular->render("Play", 32);
    EXPECT_EQ(m.w, static_cast<int>(std::ceil(play)));
    EXPECT_EQ(m.h, regular->lineSkip(32));
    int inked = 0;
    for (uint8_t a : m.a) inked += a > 128;
    EXPECT_GT(inked, 50);
    EXPECT_TRUE(regular->render("", 32).a.empty());
}

TEST(Font, ReadsUtf8AndMarksBrokenSequences) {
    EXPECT_EQ(decodeUtf8("Aé€😀"), (std::vector<uint32_t>{0x41, 0xe9, 0x20ac, 0x1f600}));
    EXPECT_EQ(decodeUtf8("a\xc3"), (std::vector<uint32_t>{0x61, 0xfffd}));      // cut short
    // 0x28 cannot continue the sequence 0xe2 opens, so it is read afresh as a bracket, and 0xa1 is
    // left as a stray continuation.
    EXPECT_EQ(decodeUtf8("\xe2\x28\xa1"), (std::vector<uint32_t>{0xfffd, 0x28, 0xfffd})); // a bad continuation
    EXPECT_EQ(decodeUtf8("\xff"), (std::vector<uint32_t>{0xfffd}));
}

TEST(Font, AMissingFontFileIsAReasonNotACrash) {
    std::string error;
    EXPECT_EQ(Font::open("/nonexistent/DejaVuSans.ttf", error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// A label's outline is its letters grown by a disc: each pixel takes the strongest coverage of the
// letters within the disc about it (the disc's half-width at each height as the outline rounds it).
TEST(Font, AnOutlineTakesTheStrongestCoverageWithinItsDisc) {
    Mask m;
    m.w = 23;
    m.h = 11;
    m.a.resize(static_cast<size_t>(m.w) * m.h);
    // A fixed seed gives the same mask on every run; about a third of its pixels get coverage.
    uint32_t seed = 7;
    for (uint8_t& v : m.a) {
        seed = seed * 1103515245u + 12345u;
        v = (seed >> 16) % 3 == 0 ? static_cast<uint8_t>(seed >> 24) : 0;
    }
    // Radius 9 spans 19 rows, more than the mask's 11, so the disc overhangs both edges.
    for (int radius : {1, 2, 3, 5, 9}) {
        const Mask out = grown(m, radius);
        ASSERT_EQ(out.w, m.w + 2 * radius);
        ASSERT_EQ(out.h, m.h + 2 * radius);
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x) {
                uint8_t strongest = 0;
                for (int dy = -radius; dy <= radius; ++dy) {
                    // For radius 2 the half-widths from top to bottom are 0, 2, 2, 2, 0.
                    const int half = static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.35f));
                    // The outline's pixel (radius, radius) lies over the mask's (0, 0).
                    const int sy = y - radius - dy;
                    for (int sx = x - radius - half; sx <= x - radius + half; ++sx)
                        if (sy >= 0 && sy < m.h && sx >= 0 && sx < m.w)
                            strongest = std::max(strongest, m.a[static_cast<size_t>(sy) * m.w + static_cast<size_t>(sx)]);
                }
                ASSERT_EQ(out.a[static_cast<size_t>(y) * out.w + static_cast<size_t>(x)], strongest)
                    << "radius " << radius << " at " << x << "," << y;
            }
    }
}

} // namespace
} // namespace platform::canvas
