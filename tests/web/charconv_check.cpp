// Prints how numbers turn into text and back with to_chars and from_chars, for a fixed list of
// values and texts. Built natively and for the web; the web tests compare the two outputs, so the
// web build's own floating-point conversions are held to the desktop's standard library.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The start value is fixed so that both builds draw the same numbers. It must not be zero, since
// the shifts and xors below would then return zero forever.
uint64_t state = 0x9e3779b97f4a7c15ull;
// An xorshift generator using integer steps alone, so the inputs do not depend on the
// floating-point code being compared. Every call moves the state on, so adding or reordering calls
// changes the values that follow.
uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

template <class F> std::string shortest(F v) {
    char buf[128];
    // Without a precision, to_chars writes the shortest text that reads back as the same value. It
    // adds no terminating zero, hence the string is cut at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : "error";
}

// The count after "used" shows where parsing stopped: "2.5e-3x" uses 6 characters, and "1e" uses 1
// because an exponent without digits is not taken.
template <class F> std::string readBack(const std::string& s) {
    F v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::invalid_argument) return "invalid";
    if (r.ec == std::errc::result_out_of_range) return "out of range";
    return shortest(v) + " used " + std::to_string(r.ptr - s.data());
}

} // namespace

int main() {
    std::vector<double> doubles = {1.0, 0.1, 0.3, 1.005, 123456.0, 1e4, 1e5, 1e15, 1e16, 1e21, 1e22, 1e23,
                                   9007199254740993.0, 1234567890123456789.0, 5e-324, 2.2250738585072014e-308,
                                   1.7976931348623157e308, 0.000123, 0.0001, 0.00001, 3.0517578125e-05,
                                   std::ldexp(1.0, 60), std::ldexp(1.0, -30), 2.5, 100.5, 1.5e300, 4.35, 8.0 / 3.0};
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = next();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        // Random bits can form a NaN or an infinity, which are left out here.
        if (std::isfinite(d)) doubles.push_back(d);
        doubles.push_back(static_cast<double>(next() % 100000000) / 1000.0);
        // Powers of two from -1000 to 999. Their lower neighbour is closer than the upper one, a
        // special case for shortest-text algorithms.
        doubles.push_back(std::ldexp(1.0, static_cast<int>(next() % 2000) - 1000));
    }
    std::vector<float> floats = {1.0f, 0.1f, 0.3f, 16777217.0f, 3.4028235e38f, 1e-45f, 1.17549435e-38f, 1e10f, 12345678.0f};
    for (int i = 0; i < 20000; ++i) {
        auto bits = static_cast<uint32_t>(next());
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) floats.push_back(f);
        // Exponents run from -140 to 129, so the low end gives subnormal floats and 128 and 129
        // overflow to infinity.
        floats.push_back(std::ldexp(1.0f, static_cast<int>(next() % 270) - 140));
        floats.push_back(static_cast<float>(next() % 10000000) / 100.0f);
    }
    for (double d : doubles) {
        std::string s = shortest(d);
        std::printf("d %s | %s\n", s.c_str(), readBack<double>(s).c_str());
    }
    for (float f : floats) {
        std::string s = shortest(f);
        std::printf("f %s | %s\n", s.c_str(), readBack<float>(s).c_str());
    }
    for (double d : {1.005, 0.1, 5e-324, 1e23, 123.456, 1.7976931348623157e308}) {
        // A double has at most 767 significant decimal digits, so 770 places print its exact
        // value. The 900 characters also hold the leading digit, point and exponent.
        std::vector<char> buf(900);
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), d, std::chars_format::scientific, 770);
        std::printf("e %s\n", std::string(buf.data(), r.ptr).c_str());
    }
    // from_chars accepts neither a leading plus nor a space, so "+1" and " 1" are invalid, while
    // "0x10" reads as 0 and uses 1 character.
    for (const char* t : {"12.5", "-0.25", "1e5", "1e", "1e+", "2.5e-3x", ".5", "5.", "-", "", "+1", " 1", "inf", "-infinity",
                          "nan", "1e400", "1e-400", "0x10", "00012", "3.14159265358979323846264338327950288"}) {
        std::printf("r \"%s\" double %s float %s\n", t, readBack<double>(t).c_str(), readBack<float>(t).c_str());
    }
    return 0;
}
