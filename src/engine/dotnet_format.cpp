#include "engine/dotnet_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace engine::dotnet {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A finite value as the runtime sees it: 0.d1d2d3... × 10^scale. No trailing zeros are kept;
// no digits at all means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

void trimTrailingZeros(std::string& s) {
    while (!s.empty() && s.back() == '0')
        s.pop_back();
}

// Every decimal digit of the binary value. Rounding has to look at the exact value: the nearest
// shorter text of 1.005 is "1.005", but the double underneath is 1.00499999999999989...
Decimal exactDigits(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    // v = m * 2^k with a 53-bit m: its exact decimal form has at most 17 + k*log10(2) digits when
    // k >= 0, and at most 17 + (-k)*log10(5) when k < 0 (2^-k = 5^-k / 10^-k). Asking for that many
    // (never more than 770: no double has more than 767 significant digits) is exact, and far
    // quicker than always writing 770 for a whole number of gold.
    int e2 = 0;
    std::frexp(v, &e2);
    int k = e2 - 53;
    int precision = 20 + (k >= 0 ? (k * 30103 + 99999) / 100000 : (-k * 69897 + 99999) / 100000);
    if (precision > 770) precision = 770;
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = s.find('e');
    d.digits.push_back(s[0]);
    d.digits.append(s.substr(2, e - 2));
    int exp10 = 0;
    std::string_view ex = s.substr(e + 1);
    if (!ex.empty() && ex[0] == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), exp10);
    d.scale = exp10 + 1;
    trimTrailingZeros(d.digits);
    return d;
}

// Keeps the first `keep` digits, rounding the rest half away from zero: since a tie goes up as
// well, the first dropped digit alone decides.
void roundTo(Decimal& d, int keep) {
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) return;
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.push_back('1');
            d.scale += 1;
        } else {
            d.digits.back() = static_cast<char>(d.digits.back() + 1);
        }
    }
    trimTrailingZeros(d.digits);
}

// Digit i of the value counted from the first significant one; zeros outside the kept digits.
char digitAt(const Decimal& d, int i) {
    return i >= 0 && static_cast<size_t>(i) < d.digits.size() ? d.digits[static_cast<size_t>(i)] : '0';
}

std::string nonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

struct Pattern {
    int minInteger = 0;  // placeholders from the first '0' before the point
    int decimals = 0;    // placeholders after the point
    int minDecimals = 0; // up to the last '0' after the point
};

Pattern parsePattern(std::string_view format) {
    Pattern p;
    bool afterPoint = false;
    int integerPlaces = 0;
    int firstZero = -1;
    for (char c : format) {
        if (c == '.') {
            if (afterPoint)
                throw std::invalid_argument("number format with two points: " + std::string(format));
            afterPoint = true;
        } else if (c == '#' || c == '0') {
            if (afterPoint) {
                ++p.decimals;
                if (c == '0') p.minDecimals = p.decimals;
            } else {
                if (c == '0' && firstZero < 0) firstZero = integerPlaces;
                ++integerPlaces;
            }
        } else {
            throw std::invalid_argument("unsupported character in number format: " + std::string(format));
        }
    }
    if (firstZero >= 0) p.minInteger = integerPlaces - firstZero;
    return p;
}

// A whole number with no more digits than are kept: rounding leaves its digits as they are, so it is
// written straight from its integer (the same text the general path gives, far quicker: most gold,
// kill and damage figures are whole).
std::optional<std::string> whole(double v, int keptDigits, const Pattern& p) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (keptDigits < 1 || keptDigits > 15) return std::nullopt;
    const double a = std::fabs(v);
    if (!(a < kPowers[keptDigits]) || a != std::floor(a)) return std::nullopt;
    char buf[24];
    char* end = buf;
    if (a != 0) end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(a)).ptr;
    const size_t digits = static_cast<size_t>(end - buf);
    std::string out;
    out.reserve(digits + static_cast<size_t>(p.minInteger + p.minDecimals) + 2);
    if (a != 0 && std::signbit(v)) out.push_back('-');
    if (digits < static_cast<size_t>(p.minInteger)) out.append(static_cast<size_t>(p.minInteger) - digits, '0');
    out.append(buf, digits);
    if (p.minDecimals > 0) {
        out.push_back('.');
        out.append(static_cast<size_t>(p.minDecimals), '0');
    }
    return out;
}

std::string custom(double v, int keptDigits, std::string_view format) {
    Pattern p = parsePattern(format);
    if (!std::isfinite(v)) return nonFinite(v);
    if (std::optional<std::string> w = whole(v, keptDigits, p)) return std::move(*w);
    Decimal d = exactDigits(v);
    roundTo(d, keptDigits);
    roundTo(d, d.scale + p.decimals);

    std::string integer;
    for (int i = 0; i < d.scale; ++i)
        integer.push_back(digitAt(d, i));
    if (integer.size() < static_cast<size_t>(p.minInteger))
        integer.insert(0, static_cast<size_t>(p.minInteger) - integer.size(), '0');
    std::string fraction;
    for (int j = 0; j < p.decimals; ++j)
        fraction.push_back(digitAt(d, d.scale + j));
    while (fraction.size() > static_cast<size_t>(p.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    if (d.negative && !d.digits.empty()) out.push_back('-');
    out += integer;
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
    return out;
}

std::string general(double v, int precision) {
    if (!std::isfinite(v)) return nonFinite(v);
    if (v == 0) return "0";
    Decimal d = exactDigits(v);
    roundTo(d, precision);
    const int n = static_cast<int>(d.digits.size());
    const int exponent = d.scale - 1;
    std::string out = d.negative ? "-" : "";
    if (exponent > -5 && exponent < precision) {
        if (d.scale <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-d.scale), '0');
            out += d.digits;
        } else {
            for (int i = 0; i < d.scale; ++i)
                out.push_back(digitAt(d, i));
            if (n > d.scale) {
                out.push_back('.');
                out += d.digits.substr(static_cast<size_t>(d.scale));
            }
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (n > 1) {
        out.push_back('.');
        out += d.digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, 1, '0');
    return out + e;
}

} // namespace

std::string formatCustom(double v, std::string_view format) {
    return format.empty() ? toString(v) : custom(v, kDoubleDigits, format);
}

std::string formatCustom(float v, std::string_view format) {
    return format.empty() ? toString(v) : custom(v, kFloatDigits, format);
}

std::string toString(double v) {
    return general(v, kDoubleDigits);
}

std::string toString(float v) {
    return general(v, kFloatDigits);
}

std::string formatComposite(std::string_view composite, std::initializer_list<Arg> args) {
    std::string out;
    size_t i = 0;
    auto bad = [&](const char* why) {
        return std::invalid_argument(std::string(why) + " in composite format: " + std::string(composite));
    };
    while (i < composite.size()) {
        char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw bad("unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        size_t close = composite.find('}', i);
        if (close == std::string_view::npos) throw bad("unclosed item");
        std::string_view item = composite.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        std::string_view indexText = item.substr(0, colon);
        std::string_view format =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (ec != std::errc() || end != indexText.data() + indexText.size() || indexText.empty())
            throw bad("bad item index");
        if (index >= args.size()) throw bad("item index without an argument");
        const Arg& a = *(args.begin() + index);
        out += a.single ? formatCustom(static_cast<float>(a.value), format) : formatCustom(a.value, format);
        i = close + 1;
    }
    return out;
}

std::string minutesSeconds(float minutes, float seconds) {
    return formatCustom(minutes, "0") + ":" + formatCustom(seconds, "00");
}

} // namespace engine::dotnet
