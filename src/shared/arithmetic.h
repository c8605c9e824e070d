// The game's arithmetic rules in one place: the round with halves to the even neighbour, the
// conversion of amounts to 32-bit counters, and the shortened text of currency balances.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shared {

// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14, -2.5 -> -2); the
// result stays a single-precision value. Independent of the floating-point rounding mode.
float roundEven(float v);

// An amount turned into a 32-bit counter: truncated toward zero. NaN gives 0 and values beyond
// the counter's range give its limit, so a runaway amount never wraps a score negative.
std::int32_t truncateToInt(float v);
// The same for a balance's amount (a widened reward, a whole number of relics).
std::int32_t truncateToInt(double v);

// A lifetime score grown by an amount: it stops at the counter's limits instead of wrapping, so a
// long game's gold total never turns negative.
std::int32_t addToCounter(std::int32_t counter, std::int32_t amount);

// The balance cap: the single-precision value nearest to 10^12. From here on a balance label is
// left as it is.
inline constexpr double kAbbreviationCap = 999999995904.0;

// A balance as the currency labels show it: below ten thousand whole ("#0"); then thousands,
// millions and billions with one decimal and "K", "M" or "T" (12345 -> "12.3K"). At or above the
// cap, or for NaN, there is no text: the label keeps what it showed.
std::optional<std::string> abbreviatedAmount(double v);

// The floating combat number over a struck enemy: whole below one thousand, then two decimals with
// "K", "M" or "T"; computed in single precision. No text at or above the cap (or for NaN): the
// number keeps its template's text.
std::optional<std::string> abbreviatedDamage(float v);

} // namespace shared
