/*
 * Checks font measuring, rendering and UTF-8 decoding, with installed fonts opened through one
 * helper and compared across weights and sizes.
 */
#include "platform/canvas/font.h"

#include <gtest/gtest.h>

#include "platform/canvas/text_cache.h"

namespace platform::canvas {
namespace {

// Null when no font is found or it fails to open; the error text is dropped, so callers check the
// pointer.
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
    // The mask is the measured width rounded up to whole pixels, and one line high whatever the
    // letters.
    EXPECT_EQ(m.w, static_cast<int>(std::ceil(play)));
    EXPECT_EQ(m.h, regular->lineSkip(32));
    int inked = 0;
    for (uint8_t a : m.a) inked += a > 128;
    EXPECT_GT(inked, 50);
    EXPECT_TRUE(regular->render("", 32).a.empty());
}

TEST(Font, ReadsUtf8AndMarksBrokenSequences) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(decodeUtf8("Aé€😀"), (std::vector<uint32_t>{0x41, 0xe9, 0x20ac, 0x1f600}));
    EXPECT_EQ(decodeUtf8("a\xc3"), (std::vector<uint32_t>{0x61, 0xfffd}));      // cut short
    // 0x28 can't continue the sequence, so it is decoded again as its own character, and the
    // leftover 0xa1 gets a second mark.
    EXPECT_EQ(decodeUtf8("\xe2\x28\xa1"), (std::vector<uint32_t>{0xfffd, 0x28, 0xfffd})); // a bad continuation
    EXPECT_EQ(decodeUtf8("\xff"), (std::vector<uint32_t>{0xfffd}));
}

TEST(Font, AMissingFontFileIsAReasonNotACrash) {
    std::string error;
    EXPECT_EQ(Font::open("/nonexistent/DejaVuSans.ttf", error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

} // namespace
} // namespace platform::canvas
