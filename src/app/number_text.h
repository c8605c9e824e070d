// Numbers as the command line and input scripts write them, read one way everywhere: decimal digits
// with an optional sign, fraction and exponent ("12", "0.25", ".5", "1e3", "-2"). No hexadecimal, no
// "inf" or "nan", no blanks around, nothing after.
#pragma once

#include <string_view>

namespace app {

// The longest a headless run or a script may last: one simulated week.
inline constexpr double kMaxSimulatedSeconds = 604800.0;

// True (and the value in `out`) when the whole text is such a number and it is finite.
bool parseDecimal(std::string_view text, double& out);

} // namespace app
