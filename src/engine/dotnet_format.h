// Number text written exactly as the .NET runtime writes it (Mono 6.8, invariant culture, our
// reference): the custom formats the labels use ("#0", "#0.0", "#0.00", "00"), the default text of a
// float and a double, and composite strings such as the gauntlet timer "{0:0}:{1:00}".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::dotnet {

// A custom numeric format made of '#' and '0' placeholders with at most one '.', e.g. "#0.00".
// The value is first cut to the digits the runtime keeps (15 significant for a double, 7 for a
// float), then rounded to the format's decimals; both roundings take halves away from zero, so
// 1.005 gives "1.01" and 2.5f gives "3". A result that rounds to zero carries no minus sign.
// Integer digits are never dropped; digits beyond the kept ones print as zeros.
// NaN and the infinities print as "NaN", "Infinity" and "-Infinity". An empty format is the
// default text. Any other character in the format throws std::invalid_argument.
std::string formatCustom(double v, std::string_view format);
std::string formatCustom(float v, std::string_view format);

// The default text (ToString()): 15 significant digits for a double, 7 for a float, trailing zeros
// dropped, exponent form ("1.677722E+07", "1E-05") from 1e15 (1e7 for a float) up and below 1e-4.
// Negative zero prints as "0".
std::string toString(double v);
std::string toString(float v);

// One argument of formatComposite; it remembers whether it was a float or a double, because the
// two keep different numbers of digits.
struct Arg {
    Arg(float v) : value(v), single(true) {}
    Arg(double v) : value(v), single(false) {}
    double value;
    bool single;
};

// String.Format for items "{index}" and "{index:custom format}"; "{{" and "}}" stand for braces.
// Alignment and other format kinds are not supported; a malformed item or an index without an
// argument throws std::invalid_argument.
std::string formatComposite(std::string_view composite, std::initializer_list<Arg> args);

// The gauntlet timer text: minutes with "0", a colon, seconds with "00" ("2:05").
std::string minutesSeconds(float minutes, float seconds);

} // namespace engine::dotnet
