// Floating-point to_chars and from_chars for the web build's C++ library, on top of its C library's
// printf and strtod (both exact): the shortest text is the fewest significant digits that read
// back as the same value, the nearest such text when several have that length.
#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace std {
namespace {

// A float is read with strtof directly: going through double would round twice and could land on a
// neighbouring float.
template <class F> F parse(const char* s) {
    if constexpr (is_same_v<F, float>) return strtof(s, nullptr);
    else return strtod(s, nullptr);
}

// Copies the text without a closing NUL. When it does not fit, nothing is written and the result
// points at `last`.
to_chars_result put(char* first, char* last, const string& s) {
    if (static_cast<size_t>(last - first) < s.size()) return {last, errc::value_too_large};
    memcpy(first, s.data(), s.size());
    return {first + s.size(), errc{}};
}

// Prints twice: the first call only measures, the second fills a string with one extra place for
// the NUL, which is then cut off. The format must take a precision and a double.
string printed(const char* format, int precision, double v) {
    int n = snprintf(nullptr, 0, format, precision, v);
    string s(static_cast<size_t>(n) + 1, '\0');
    snprintf(s.data(), s.size(), format, precision, v);
    s.resize(static_cast<size_t>(n));
    return s;
}

// The significant digits and the exponent of "d.ddde+XX".
void split(const string& sci, string& digits, int& exp10) {
    // "1.20e+05" gives the digits "12" and the exponent 5: the point is skipped and trailing zeros
    // are dropped, though one digit always stays.
    size_t e = sci.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (sci[i] >= '0' && sci[i] <= '9') digits += sci[i];
    exp10 = atoi(sci.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The inverse of split: "12" and 5 give "1.2e+05", with at least two exponent digits as printf
// writes them.
string sciText(const string& digits, int exp10) {
    string s(1, digits[0]);
    if (digits.size() > 1) s += "." + digits.substr(1);
    s += exp10 < 0 ? "e-" : "e+";
    string e = to_string(exp10 < 0 ? -exp10 : exp10);
    if (e.size() < 2) e = "0" + e;
    return s + e;
}

// Fixed notation of the digits; whole numbers are written out exactly, as printf's %.0f does.
string fixedText(const string& digits, int exp10, double value) {
    // With digits "123", exponent 1 gives "12.3"; with "15", exponent -3 gives "0.0015". From
    // exponent n - 1 upwards the value is whole, and padding with zeros would be inexact: the
    // double 1e23 is really 99999999999999991611392.
    const int n = static_cast<int>(digits.size());
    if (exp10 >= n - 1) return printed("%.*f", 0, value);
    if (exp10 >= 0) return digits.substr(0, static_cast<size_t>(exp10) + 1) + "." + digits.substr(static_cast<size_t>(exp10) + 1);
    return "0." + string(static_cast<size_t>(-exp10 - 1), '0') + digits;
}

// The shortest digits that read back as v (v finite and above zero).
template <class F> void shortest(F v, string& digits, int& exp10) {
    // 9 digits for float and 17 for double always read back as the same value, so the loop surely
    // ends with a result.
    constexpr int kMost = numeric_limits<F>::max_digits10;
    int mantissaExp = 0;
    const bool boundary = frexp(v, &mantissaExp) == static_cast<F>(0.5); // a power of two: the gap below is half the gap above
    for (int p = 1; p <= kMost; ++p) {
        // Widening a float to double is exact, so printf rounds the true value to p digits.
        string sci = printed("%.*e", p - 1, static_cast<double>(v));
        if (parse<F>(sci.c_str()) == v || p == kMost) {
            split(sci, digits, exp10);
            return;
        }
        if (boundary) {
            // The nearest p digits fell below, outside the narrow lower gap; the next ones up may fit.
            string d;
            int e = 0;
            split(sci, d, e);
            // split dropped trailing zeros; they return here so that the increment hits digit p.
            // For p = 3, "12" becomes "120" and then "121".
            d.resize(static_cast<size_t>(p), '0');
            int i = p - 1;
            while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
            // All digits were nines: "999" has turned into "000", and becomes "100" with the
            // exponent one higher.
            if (i < 0) {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++e;
            } else {
                ++d[static_cast<size_t>(i)];
            }
            string up = sciText(d, e);
            if (parse<F>(up.c_str()) == v) {
                split(up, digits, exp10);
                return;
            }
        }
    }
}

// Special values and the sign are dealt with first, so the digit search sees only finite values
// above zero. `plain` stands for the overload without a format, which chooses the shorter notation
// itself.
template <class F> to_chars_result shortestChars(char* first, char* last, F value, chars_format fmt, bool plain) {
    if (isnan(value)) return put(first, last, signbit(value) ? "-nan" : "nan");
    string sign = signbit(value) ? "-" : "";
    if (isinf(value)) return put(first, last, sign + "inf");
    F v = fabs(value);
    if (v == 0) {
        if (fmt == chars_format::scientific) return put(first, last, sign + "0e+00");
        return put(first, last, sign + "0");
    }
    // A negative precision counts as none given, so printf writes as many hex digits as the exact
    // value needs. substr removes the "0x", which comes first because v has no sign.
    if (fmt == chars_format::hex) return put(first, last, sign + printed("%.*a", -1, static_cast<double>(v)).substr(2));
    string digits;
    int exp10 = 0;
    shortest(v, digits, exp10);
    string sci = sciText(digits, exp10), fixed = fixedText(digits, exp10, static_cast<double>(v));
    string out;
    // Fixed wins a tie: 10000 stays as it is against "1e+04", while 100000 becomes "1e+05".
    if (plain) out = fixed.size() <= sci.size() ? fixed : sci;
    else if (fmt == chars_format::fixed) out = fixed;
    else if (fmt == chars_format::scientific) out = sci;
    else out = exp10 < -4 || exp10 >= max(static_cast<int>(digits.size()), 1) ? sci : fixed;
    return put(first, last, sign + out);
}

template <class F> to_chars_result precisionChars(char* first, char* last, F value, chars_format fmt, int precision) {
    if (precision < 0) return shortestChars(first, last, value, fmt, false);
    if (isnan(value)) return put(first, last, signbit(value) ? "-nan" : "nan");
    if (isinf(value)) return put(first, last, signbit(value) ? "-inf" : "inf");
    const char* format = fmt == chars_format::fixed ? "%.*f" : fmt == chars_format::scientific ? "%.*e"
                         : fmt == chars_format::hex                                            ? "%.*a"
                                                                                               : "%.*g";
    string s = printed(format, precision, static_cast<double>(value));
    // Drops printf's "0x" but keeps a sign before it: "-0x1.8p+0" becomes "-1.8p+0".
    if (fmt == chars_format::hex) s.erase(s[0] == '-' ? 1 : 0, 2);
    return put(first, last, s);
}

// Setting bit 0x20 turns capital letters into small ones, so `word` must be in small letters. The
// end is checked before each read.
bool lowerEquals(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

// Checks the grammar itself and copies only accepted characters into `text`, because strtod would
// also take leading spaces, a plus sign or a "0x", and needs a closing NUL that the range may
// lack. On an error `value` is left untouched.
template <class F> from_chars_result readChars(const char* first, const char* last, F& value, chars_format fmt) {
    const char* p = first;
    string text;
    if (p != last && *p == '-') {
        text += '-';
        ++p;
    }
    if (lowerEquals(p, last, "inf")) {
        // The longer word is taken only when complete: "infinite" reads as "inf" and stops after
        // three characters.
        p += lowerEquals(p, last, "infinity") ? 8 : 3;
        value = text.empty() ? numeric_limits<F>::infinity() : -numeric_limits<F>::infinity();
        return {p, errc{}};
    }
    if (lowerEquals(p, last, "nan")) {
        p += 3;
        // A suffix as in "nan(12)" is consumed only if its bracket closes; otherwise reading ends
        // right after "nan".
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = text.empty() ? numeric_limits<F>::quiet_NaN() : -numeric_limits<F>::quiet_NaN();
        return {p, errc{}};
    }
    const bool hex = fmt == chars_format::hex;
    auto isDigit = [&](char c) { return hex ? isxdigit(static_cast<unsigned char>(c)) != 0 : c >= '0' && c <= '9'; };
    // The input carries no prefix in hex format, but strtod needs one: "1.8" is parsed as "0x1.8".
    if (hex) text += "0x";
    size_t digits = 0;
    bool nonZero = false;
    while (p != last && isDigit(*p)) {
        nonZero = nonZero || *p != '0';
        text += *p++;
        ++digits;
    }
    if (p != last && *p == '.') {
        text += *p++;
        while (p != last && isDigit(*p)) {
            nonZero = nonZero || *p != '0';
            text += *p++;
            ++digits;
        }
    }
    // One digit on either side of the point is enough, so ".5" and "5." pass, while "-" and "." do
    // not.
    if (digits == 0) return {first, errc::invalid_argument};
    const char mark = hex ? 'p' : 'e';
    // In fixed format the exponent is not read: "1e5" gives 1 and stops at the "e".
    bool exponentAllowed = hex || (fmt & chars_format::scientific) == chars_format::scientific;
    bool exponentNeeded = fmt == chars_format::scientific;
    bool hadExponent = false;
    if (exponentAllowed && p != last && (*p | 0x20) == mark) {
        const char* q = p + 1;
        // The exponent is gathered apart and joined only once it has a digit, so "1e+" in general
        // format reads as 1 with the end left at the "e".
        string e(1, mark);
        if (q != last && (*q == '+' || *q == '-')) e += *q++;
        if (q != last && *q >= '0' && *q <= '9') {
            while (q != last && *q >= '0' && *q <= '9') e += *q++;
            text += e;
            p = q;
            hadExponent = true;
        }
    }
    if (exponentNeeded && !hadExponent) return {first, errc::invalid_argument};
    // strtod sets errno on failure but does not clear it on success, so an old ERANGE would be
    // mistaken for this number's.
    errno = 0;
    F v = parse<F>(text.c_str());
    // ERANGE alone is not enough, as it may also come with a tiny but usable result. Only
    // infinity, or zero from digits that were not all zero, is out of range; the end still points
    // past the number.
    if ((isinf(v) || (v == 0 && nonZero)) && errno == ERANGE) return {p, errc::result_out_of_range};
    value = v;
    return {p, errc{}};
}

} // namespace

// With `plain` set, the general format passed here does not decide the notation; the lengths do.
to_chars_result to_chars(char* first, char* last, float value) {
    return shortestChars(first, last, value, chars_format::general, true);
}
to_chars_result to_chars(char* first, char* last, double value) {
    return shortestChars(first, last, value, chars_format::general, true);
}
to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
    return shortestChars(first, last, value, fmt, false);
}
to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
    return shortestChars(first, last, value, fmt, false);
}
// A negative precision falls back to the shortest text in the given format.
to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
    return precisionChars(first, last, value, fmt, precision);
}
to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
    return precisionChars(first, last, value, fmt, precision);
}
from_chars_result from_chars(const char* first, const char* last, float& value, chars_format fmt) {
    return readChars(first, last, value, fmt);
}
from_chars_result from_chars(const char* first, const char* last, double& value, chars_format fmt) {
    return readChars(first, last, value, fmt);
}

} // namespace std

#endif
