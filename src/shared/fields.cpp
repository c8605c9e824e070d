/*
 * Turns named values into JSON text and keeps them as pairs in the order they were added. The
 * typed add overloads pass strings through jsonString and floating-point numbers through
 * jsonNumber, so each entry's value is already valid JSON when it is stored. Names are stored as
 * given, without escaping.
 */
#include "shared/fields.h"

#include <charconv>
#include <cmath>

namespace shared {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the c < 0x20 test
        // below as control characters.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                static constexpr const char* kHex = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

namespace {
template <class T> std::string shortest(T value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0"; // one zero, whatever its sign
    char buf[64];
    // Without a precision argument to_chars picks the shortest round-trip text for the type T
    // itself, so 0.1f gives "0.1" and not the longer digits of its double value.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "null";
    return std::string(buf, ptr);
}
} // namespace

std::string jsonNumber(float value) {
    return shortest(value);
}
std::string jsonNumber(double value) {
    return shortest(value);
}

void Fields::add(std::string_view name, bool value) {
    entries_.emplace_back(name, value ? "true" : "false");
}
void Fields::add(std::string_view name, int32_t value) {
    entries_.emplace_back(name, std::to_string(value));
}
void Fields::add(std::string_view name, float value) {
    entries_.emplace_back(name, jsonNumber(value));
}
void Fields::add(std::string_view name, double value) {
    entries_.emplace_back(name, jsonNumber(value));
}
void Fields::add(std::string_view name, const std::string& value) {
    entries_.emplace_back(name, jsonString(value));
}

} // namespace shared
