// Laying out a label in its rectangle: breaking it into lines that fit the width, and placing each
// line by the label's alignment. Measuring is left to the caller (the font), so this runs headless.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"

namespace platform::canvas {

// Width of a run of text in output pixels.
using MeasureText = std::function<float(std::string_view)>;

// Breaks text into lines no wider than maxWidth where spaces allow; explicit newlines always break.
// A single word wider than the line stays whole on its own line. maxWidth <= 0 means no wrapping.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const MeasureText& measure);

// A label's text with its colour markup read: `<color=#RRGGBB>` … `</color>` colours what lies
// between (the markup itself is never drawn). colourAt holds, for each byte of `plain`, the index of
// its colour in `colours`, or -1 for the label's own colour.
struct MarkedText {
    std::string plain;
    std::vector<int> colourAt;
    std::vector<engine::Color> colours;
    bool marked() const { return !colours.empty(); }
};
MarkedText readColourMarkup(std::string_view text);

// The left edge of a line of width lineWidth inside [left, left + width].
float alignLine(engine::Align align, float left, float width, float lineWidth);

// The top of a block of lines of total height blockHeight, centred vertically in [top, top + height].
inline float centreBlock(float top, float height, float blockHeight) { return top + (height - blockHeight) / 2; }

} // namespace platform::canvas
