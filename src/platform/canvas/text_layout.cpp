#include "platform/canvas/text_layout.h"

namespace platform::canvas {

namespace {

void wrapParagraph(std::string_view para, float maxWidth, const MeasureText& measure, std::vector<std::string>& out) {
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

float alignLine(engine::Align align, float left, float width, float lineWidth) {
    switch (align) {
    case engine::Align::Left: return left;
    case engine::Align::Right: return left + width - lineWidth;
    case engine::Align::Center: break;
    }
    return left + (width - lineWidth) / 2;
}

} // namespace platform::canvas
