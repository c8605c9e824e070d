/*
 * Checks the text against the grammar by hand first, then lets from_chars compute the value; `out`
 * changes only on success.
 */
#include "app/number_text.h"

#include <charconv>
#include <cmath>

namespace app {

bool parseDecimal(std::string_view s, double& out) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t whole = 0, fraction = 0;
    while (i < s.size() && digit(s[i])) ++i, ++whole;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && digit(s[i])) ++i, ++fraction;
    }
    // ".5" and "5." each have one digit and pass; "." and "+" have none and fail. This also makes
    // s[0] below valid.
    if (whole == 0 && fraction == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < s.size() && digit(s[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    if (i != s.size()) return false;
    // from_chars takes no "+", and reads the rest exactly as checked above.
    const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
    double v = 0;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), v, std::chars_format::general);
    // A value out of double's range, such as "1e999", fits the grammar but fails here.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace app
