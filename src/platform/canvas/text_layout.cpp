/*
 * Breaks text into lines, strips colour markup and places a line within a width. Widths come from
 * the caller's measure function, so no font is touched here. wrapText splits at newlines and hands
 * each paragraph to wrapParagraph, which fills lines word by word. readColourMarkup returns the
 * plain text with a colour index for each byte.
 */
#include "platform/canvas/text_layout.h"

namespace platform::canvas {

namespace {

void wrapParagraph(std::string_view para, float maxWidth, const MeasureText& measure, std::vector<std::string>& out) {
    // A width of 0 or less turns wrapping off. A paragraph that fits keeps its spacing, while the
    // loop below squeezes runs of spaces into one.
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
        out.emplace_back(para);
        return;
    }
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
        i = sp == std::string_view::npos ? para.size() : sp + 1;
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // The first word is taken unmeasured, so a word wider than maxWidth gets a line of its own
        // and is not split.
        if (line.empty() || measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            out.push_back(std::move(line));
            line = std::string(word);
        }
    }
    out.push_back(std::move(line));
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, float maxWidth, const MeasureText& measure) {
    std::vector<std::string> out;
    size_t start = 0;
    // The text after the last newline counts even when empty: "a\n" gives two lines and an empty
    // text goes through once.
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        wrapParagraph(para, maxWidth, measure, out);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

MarkedText readColourMarkup(std::string_view text) {
    MarkedText out;
    std::vector<int> open; // the colours in force, innermost last
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
    size_t i = 0;
    while (i < text.size()) {
        std::string_view rest = text.substr(i);
        // The length is tested before the index. The 7 is six hex digits and the closing bracket;
        // a malformed tag falls through and stays as text.
        if (rest.starts_with(kOpen) && rest.size() >= kOpen.size() + 7 && rest[kOpen.size() + 6] == '>') {
            int v[6];
            bool ok = true;
            for (int k = 0; k < 6; ++k) ok = ok && (v[k] = hex(rest[kOpen.size() + static_cast<size_t>(k)])) >= 0;
            if (ok) {
                out.colours.push_back(engine::Color::rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]));
                open.push_back(static_cast<int>(out.colours.size()) - 1);
                i += kOpen.size() + 7;
                continue;
            }
        }
        // Closing returns to the enclosing colour. A closing tag with none open is kept as text.
        if (rest.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            i += kClose.size();
            continue;
        }
        out.plain += text[i];
        out.colourAt.push_back(open.empty() ? -1 : open.back());
        ++i;
    }
    return out;
}

float alignLine(engine::Align align, float left, float width, float lineWidth) {
    switch (align) {
    case engine::Align::Left: return left;
    case engine::Align::Right: return left + width - lineWidth;
    case engine::Align::Center: break;
    }
    // A line wider than its box hangs over equally: 120 in 100 starts 10 to the left.
    return left + (width - lineWidth) / 2;
}

} // namespace platform::canvas
