// The number texts the runtime wrote for the cases that matter most to the labels; the full
// comparison against the runtime itself runs in the interop tests.
#include "engine/dotnet_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace engine::dotnet;

namespace {

struct CustomCase {
    double value;
    const char* format;
    const char* text;
};

// A 0 in the pattern forces a digit while # drops an empty one, so 0.4 is "0" with "#0" but
// nothing with "#". Rounding takes two steps: 1.45 is stored slightly below 1.45, the cut to
// fifteen digits restores the tie, and the tie then goes up to 1.5. Rounding the stored value
// directly would give 1.4.
TEST(DotnetFormat, CustomFormatsOfDoubles) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Some literals have no exact double: 9007199254740993 is stored as 9007199254740992, and
    // keeping fifteen digits then leaves 9007199254740990.
    const CustomCase cases[] = {
        // Halves go away from zero, after the value is cut to 15 digits (1.005 is 1.00499999... in binary).
        {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},
        {1.005, "#0.00", "1.01"},
        {12.345, "#0.00", "12.35"},
        {12.345, "#0.0", "12.3"},
        {1.45, "#0.0", "1.5"},
        {9999.5, "#0", "10000"},
        {99.995, "#0.0", "100.0"},
        {0.05, "#0.0", "0.1"},
        {-0.05, "#0.0", "-0.1"},
        // A result of zero has no sign.
        {-0.4, "#0", "0"},
        {-0.0049, "#0.0", "0.0"},
        {-0.0, "#0.00", "0.00"},
        {-0.4, "#0.0", "-0.4"},
        // Every integer digit prints; digits beyond the fifteenth are zeros.
        {999999995904.0, "#0.0", "999999995904.0"},
        {1.2345678901234568e25, "#0", "12345678901234600000000000"},
        {1234567890123456.0, "#0", "1234567890123460"},
        {std::numeric_limits<double>::denorm_min(), "#0.00", "0.00"},
        // A tie at the sixteenth digit also goes away from zero.
        {123456789012344.5, "#0", "123456789012345"},
        // Patterns beyond the three labels use.
        {7.0, "00", "07"},
        {0.5, "0", "1"},
        {0.4, "#", ""},
        {1.5, "#0.##", "1.5"},
        {2.0, "#0.##", "2"},
        {0.25, "#.0", ".3"},
        {1.0 / 3.0, "0.00000000000000000000", "0.33333333333333300000"},
        // Whole numbers, written straight from their digits up to the fifteenth.
        {0.0, "#0", "0"},
        {0.0, "#", ""},
        {-0.0, "#0", "0"},
        {-5.0, "#0", "-5"},
        {1200.0, "#0.0", "1200.0"},
        {42.0, "00000", "00042"},
        {999999999999999.0, "#0", "999999999999999"},
        {1e15, "#0", "1000000000000000"},
        {-9007199254740993.0, "#0", "-9007199254740990"},
        {std::numeric_limits<double>::quiet_NaN(), "#0", "NaN"},
        {inf, "#0.0", "Infinity"},
        {-inf, "#0.00", "-Infinity"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every failing row, and the
    // message names the value and pattern of each.
    for (const auto& c : cases)
        EXPECT_EQ(formatCustom(c.value, c.format), c.text) << c.value << " with \"" << c.format << '"';
}

// The value must stay a float. As a double, 1.005f is about 1.004999995, which fifteen digits
// would round to 1.00; cut to seven digits it is 1.005 and gives the expected 1.01.
struct FloatCase {
    float value;
    const char* format;
    const char* text;
};

TEST(DotnetFormat, CustomFormatsOfFloatsKeepSevenDigits) {
    // 16777216 has eight digits, so the seventh is rounded and a zero fills the last place:
    // 16777220.
    const FloatCase cases[] = {
        {2.5f, "#0", "3"},
        {3.5f, "#0", "4"},
        {1.005f, "#0.00", "1.01"},
        {0.45f, "#0.0", "0.5"},
        {9999.5f, "#0.00", "9999.50"},
        {16777216.0f, "#0", "16777220"},
        {12345678.0f, "#0.0", "12345680.0"},
        {1234566.5f, "#0", "1234567"},
        {-0.4f, "#0", "0"},
        {9999999.0f, "#0", "9999999"},
        {-250.0f, "#0.00", "-250.00"},
        {std::numeric_limits<float>::max(), "#0", "340282300000000000000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatCustom(c.value, c.format), c.text) << c.value << " with \"" << c.format << '"';
}

// Without a pattern, large and small values switch to an exponent: 123456789012345 and 0.0001 stay
// plain, while 1e15 and 1e-5 become 1E+15 and 1E-05. The exponent has a sign and at least two
// digits. A custom pattern never switches in the rows above, where "#0" writes 1e15 out in full.
TEST(DotnetFormat, DefaultTextOfDoubleIsFifteenDigits) {
    const std::pair<double, const char*> cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {12345.0, "12345"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {1e20, "1E+20"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(toString(v), text) << v;
}

// For floats the switch comes at eight integer digits: 9999999 stays plain and 10000000 becomes
// 1E+07.
TEST(DotnetFormat, DefaultTextOfFloatIsSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {1.0f / 3.0f, "0.3333333"},
        {12.5f, "12.5"},
        {16777216.0f, "1.677722E+07"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(toString(v), text) << v;
}

TEST(DotnetFormat, CompositeTimer) {
    EXPECT_EQ(minutesSeconds(2.0f, 5.0f), "2:05");
    EXPECT_EQ(minutesSeconds(0.0f, 59.0f), "0:59");
    // Each part is rounded on its own: -0.4 minutes becomes 0 and loses its sign, and 2.5 seconds
    // goes up to 3, padded to 03.
    EXPECT_EQ(minutesSeconds(-0.4f, 2.5f), "0:03");
    // NaN replaces only its own part; the seconds are still padded.
    EXPECT_EQ(minutesSeconds(std::numeric_limits<float>::quiet_NaN(), 1.0f), "NaN:01");
    EXPECT_EQ(formatComposite("{0:0}:{1:00}", {2.0f, 5.0f}), "2:05");
    // Each argument keeps its own digits: a float 1/3 has seven, a double fifteen.
    EXPECT_EQ(formatComposite("{0} {1}", {1.0f / 3.0f, 1.0 / 3.0}), "0.3333333 0.333333333333333");
    // Doubled braces stand for one literal brace. The first of the three closing braces ends the
    // item and the other two print one. Arguments may be used out of order, and 2.25 rounds away
    // from zero to 2.3.
    EXPECT_EQ(formatComposite("{{{1:#0.0}}} {0}", {1.0, 2.25}), "{2.3} 1");
}

TEST(DotnetFormat, MalformedFormatsAreRejected) {
    // The thousands comma is refused rather than ignored, although .NET itself accepts it in a
    // pattern.
    EXPECT_THROW(formatCustom(1.0, "#,##0"), std::invalid_argument);
    EXPECT_THROW(formatCustom(1.0, "0.0.0"), std::invalid_argument);
    // The index counts from zero, so {1} needs a second argument. The next lines reject an
    // unclosed item, a lone closing brace and an index that is not a number.
    EXPECT_THROW(formatComposite("{1}", {1.0}), std::invalid_argument);
    EXPECT_THROW(formatComposite("{0", {1.0}), std::invalid_argument);
    EXPECT_THROW(formatComposite("}", {1.0}), std::invalid_argument);
    EXPECT_THROW(formatComposite("{x}", {1.0}), std::invalid_argument);
}

} // namespace
