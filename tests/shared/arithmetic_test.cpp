/*
 * Checks the number helpers against tables of inputs and expected results, printing the input when
 * one fails. Rounding and truncation are tried at ties, beside ties and at the edges of the 32-bit
 * range. The text helpers are tried where a suffix starts and where text stops.
 */
#include "shared/arithmetic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

using namespace shared;

namespace {

TEST(RoundEven, HalvesGoToTheEvenNeighbour) {
    // 2.4999998f and 2.5000002f are the floats on either side of 2.5, so they must not be taken
    // for ties. 8388607.5f is the largest float with a fraction.
    const std::pair<float, float> cases[] = {
        {12.5f, 12.0f}, {13.5f, 14.0f},       {-2.5f, -2.0f},           {-3.5f, -4.0f},
        {0.5f, 0.0f},   {1.5f, 2.0f},         {2.4999998f, 2.0f},       {2.5000002f, 3.0f},
        {-0.6f, -1.0f}, {353.55338f, 354.0f}, {8388607.5f, 8388608.0f}, {16777216.0f, 16777216.0f},
        {1e30f, 1e30f},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(roundEven(v), expected) << v;
    // NaN is unequal even to itself, so it cannot sit in the table.
    EXPECT_TRUE(std::isnan(roundEven(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(roundEven(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}

TEST(RoundEven, DoesNotDependOnTheRoundingMode) {
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    const float down = roundEven(12.5f);
    const float up = roundEven(13.5f);
    // The old mode returns before the checks, so nothing later rounds upward. 12.5 is the telling
    // case: rounding by the current mode would give 13.
    std::fesetround(saved);
    EXPECT_EQ(down, 12.0f);
    EXPECT_EQ(up, 14.0f);
}

TEST(TruncateToInt, TowardZeroAndSaturating) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // C++ leaves converting NaN or an out-of-range float to an integer undefined, so those results
    // are pinned here.
    const std::pair<float, std::int32_t> cases[] = {
        {499.5f, 499},
        {-499.5f, -499},
        {0.999f, 0},
        {-0.999f, 0},
        {2147483520.0f, 2147483520}, // largest float below 2^31
        {2147483648.0f, max},
        {1e20f, max},
        {std::numeric_limits<float>::infinity(), max},
        {-2147483648.0f, min},
        {-1e20f, min},
        {-std::numeric_limits<float>::infinity(), min},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(truncateToInt(v), expected) << v;
}

TEST(AbbreviatedAmount, BalancesAsTheLabelsShowThem) {
    // The suffix follows the unrounded balance: 999999 is 999.999 thousand and shows 1000.0K, not
    // 1.0M.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-5, "-5"},
        {9999, "9999"},
        {9999.4, "9999"},
        {9999.5, "10000"}, // rounds up but stays unshortened: the threshold looks at the balance
        {10000, "10.0K"},
        {10000.5, "10.0K"},
        {12345, "12.3K"},
        {12350, "12.4K"},
        {999999, "1000.0K"},
        {1000000, "1.0M"},
        {2500000, "2.5M"},
        {999999999, "1000.0M"},
        {1000000000, "1.0T"},
        {7300000000, "7.3T"},
        {999999995903, "1000.0T"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [v, text] : cases) {
        auto shown = abbreviatedAmount(v);
        ASSERT_TRUE(shown.has_value()) << v;
        EXPECT_EQ(*shown, text) << v;
    }
}

TEST(AbbreviatedAmount, NoTextFromTheCapOnOrForNaN) {
    // 999999995904 is the float nearest to 1e12; one less still has a text above.
    for (double v : {999999995904.0, 1e12, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(abbreviatedAmount(v).has_value()) << v;
}

TEST(AbbreviatedDamage, FloatingCombatNumbers) {
    // Damage shortens from 1000 on and keeps two decimals: 12345 is 12.35K here but 12.3K as a
    // balance.
    const std::pair<float, const char*> cases[] = {
        {354.0f, "354"},      {999.4f, "999"},       {999.5f, "1000"},  {1000.0f, "1.00K"},
        {12345.0f, "12.35K"}, {1500000.0f, "1.50M"}, {2.5e9f, "2.50T"},
    };
    for (const auto& [v, text] : cases) {
        auto shown = abbreviatedDamage(v);
        ASSERT_TRUE(shown.has_value()) << v;
        EXPECT_EQ(*shown, text) << v;
    }
    EXPECT_FALSE(abbreviatedDamage(999999995904.0f).has_value());
    EXPECT_FALSE(abbreviatedDamage(std::numeric_limits<float>::quiet_NaN()).has_value());
}

} // namespace
