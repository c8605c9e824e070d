/*
 * Rounds, converts and shortens numbers, settling NaN and out-of-range input by explicit tests
 * before a cast or a format is reached.
 */
#include "shared/arithmetic.h"

#include <cmath>
#include <limits>

#include "engine/dotnet_format.h"

namespace shared {

float roundEven(float v) {
    float r = std::round(v); // halves away from zero
    // An exact half is halved, rounded and doubled, which gives an even result: 2.5 becomes 1.25,
    // then 1, then 2; 3.5 becomes 1.75, then 2, then 4.
    if (std::fabs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v * 0.5f);
    return r;
}

// Widening loses nothing, so a float truncates as its double does.
std::int32_t truncateToInt(float v) { return truncateToInt(static_cast<double>(v)); }

std::int32_t truncateToInt(double v) {
    if (std::isnan(v)) return 0;
    // 2^31 is the first value that does not fit.
    constexpr double kLimit = 2147483648.0;
    if (v >= kLimit) return std::numeric_limits<std::int32_t>::max();
    // Strictly below, since -2^31 itself fits. Casting an out-of-range double would be undefined
    // behaviour, so both limits are tested first.
    if (v < -kLimit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::int32_t addToCounter(std::int32_t counter, std::int32_t amount) {
    // Added in 64 bits, where two 32-bit values cannot overflow.
    const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::optional<std::string> abbreviatedAmount(double v) {
    using engine::dotnet::formatCustom;
    if (std::isnan(v) || v >= kAbbreviationCap) return std::nullopt;
    // Negative balances also end here and stay whole.
    if (v < 10000.0) return formatCustom(v, "#0");
    if (v < 1000000.0) return formatCustom(v / 1000.0, "#0.0") + "K";
    if (v < 1000000000.0) return formatCustom(v / 1000000.0, "#0.0") + "M";
    return formatCustom(v / 1000000000.0, "#0.0") + "T";
}

std::optional<std::string> abbreviatedDamage(float v) {
    using engine::dotnet::formatCustom;
    // The cap is exactly a float, so the cast keeps its value. 1234 damage gives "1.23K", while a
    // balance of 1234 stays "1234".
    if (std::isnan(v) || v >= static_cast<float>(kAbbreviationCap)) return std::nullopt;
    if (v < 1000.0f) return formatCustom(v, "#0");
    if (v < 1000000.0f) return formatCustom(v / 1000.0f, "#0.00") + "K";
    if (v < 1000000000.0f) return formatCustom(v / 1000000.0f, "#0.00") + "M";
    return formatCustom(v / 1000000000.0f, "#0.00") + "T";
}

} // namespace shared
