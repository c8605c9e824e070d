// A label's colour markup is read, never drawn: the achievements' tasks show their target in the
// game's red and the rest in the label's own colour.
#include <gtest/gtest.h>

#include "engine/services.h"
#include "platform/canvas/text_cache.h"
#include "platform/canvas/text_layout.h"

namespace platform::canvas {
namespace {

TEST(ColourMarkup, IsReadOutOfTheTextAndColoursWhatItEncloses) {
    struct Case {
        const char* text;
        const char* plain;
        const char* coloured; // '1' for each byte in the first colour, '.' for the label's own
    };
    const Case cases[] = {
        {"Kill <color=#951717>50</color> enemies", "Kill 50 enemies", ".....11........"},
        {"plain text", "plain text", ".........."},
        // Not markup: left as it is.
        {"a <color=#95171>b</color>", "a <color=#95171>b</color>", "........................."},
        {"<color=#ffffff>all", "all", "111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MarkedText m = readColourMarkup(c.text);
        EXPECT_EQ(m.plain, c.plain);
        std::string coloured;
        for (int at : m.colourAt)
            coloured += at < 0 ? '.' : static_cast<char>('1' + at);
        EXPECT_EQ(coloured, c.coloured);
    }
    const MarkedText red = readColourMarkup("<color=#951717>x</color>");
    ASSERT_EQ(red.colours.size(), 1u);
    EXPECT_EQ(red.colours[0], engine::Color::rgb(0x95, 0x17, 0x17));
}

TEST(ColourMarkup, TheMarkedLettersAreCutIntoATintOfTheirOwnOnTheirLine) {
    engine::Log log;
    TextCache cache(log);
    ASSERT_TRUE(cache.ready()) << "DejaVu Sans is installed with fonts-dejavu-core";
    const TextCache::Block* marked = cache.layout("Kill <color=#951717>50</color> enemies", 32, false, 0);
    const TextCache::Block* plain = cache.layout("Kill 50 enemies", 32, false, 0);
    ASSERT_TRUE(marked && plain);
    ASSERT_EQ(marked->lines.size(), 1u);
    EXPECT_EQ(marked->lines[0].width, plain->lines[0].width) << "the markup takes no room";
    ASSERT_EQ(marked->lines[0].tints.size(), 1u);
    const TextCache::Line::Tint& tint = marked->lines[0].tints[0];
    EXPECT_EQ(tint.colour, engine::Color::rgb(0x95, 0x17, 0x17));
    EXPECT_GT(tint.x, 0);
    // The plain line's ink is the marked line's and its tint's together.
    auto inked = [](const Mask& m) {
        int n = 0;
        for (uint8_t a : m.a)
            n += a;
        return n;
    };
    EXPECT_EQ(inked(marked->lines[0].mask) + inked(tint.mask), inked(plain->lines[0].mask));
    EXPECT_GT(inked(tint.mask), 0);
    // Wrapped, the colour stays with its letters on the second line.
    const TextCache::Block* wrapped =
        cache.layout("Collect relics from the Relic Goblin <color=#951717>100</color> times", 32, false, 300);
    ASSERT_TRUE(wrapped);
    ASSERT_GT(wrapped->lines.size(), 1u);
    EXPECT_TRUE(wrapped->lines[0].tints.empty());
    size_t tints = 0;
    for (const auto& l : wrapped->lines)
        tints += l.tints.size();
    EXPECT_EQ(tints, 1u);
}

} // namespace
} // namespace platform::canvas
