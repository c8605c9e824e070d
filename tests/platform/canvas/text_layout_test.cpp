#include "platform/canvas/text_layout.h"

#include <gtest/gtest.h>

namespace platform::canvas {
namespace {

// Every character is 10 pixels wide.
float mono(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

TEST(TextLayout, WrapsAtSpacesToFitTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Buy Sword 7", 0, {"Buy Sword 7"}},                       // no wrapping asked
        {"Buy Sword 7", 200, {"Buy Sword 7"}},                     // fits
        {"Buy Sword 7", 90, {"Buy Sword", "7"}},                   // 11 chars in 9
        {"one two three four", 90, {"one two", "three", "four"}},  // greedy
        {"Essence upgrade", 50, {"Essence", "upgrade"}},           // words wider than the line stay whole
        {"Gold\nx2", 200, {"Gold", "x2"}},                         // newlines always break
        {"a\n\nb", 200, {"a", "", "b"}},                           // blank lines are kept
        {"", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, c.width, mono), c.lines) << c.text << " in " << c.width;
}

TEST(TextLayout, AlignsLinesInTheirRectangle) {
    EXPECT_FLOAT_EQ(alignLine(engine::Align::Left, 100, 200, 50), 100);
    EXPECT_FLOAT_EQ(alignLine(engine::Align::Center, 100, 200, 50), 175);
    EXPECT_FLOAT_EQ(alignLine(engine::Align::Right, 100, 200, 50), 250);
    // A label without a width is placed about its point.
    EXPECT_FLOAT_EQ(alignLine(engine::Align::Center, 100, 0, 50), 75);
    EXPECT_FLOAT_EQ(centreBlock(0, 100, 40), 30);
}

} // namespace
} // namespace platform::canvas
