#include "platform/canvas/text_cache.h"

#include "engine/services.h"
#include "platform/canvas/font.h"
#include "platform/canvas/text_layout.h"

namespace platform::canvas {

std::optional<std::filesystem::path> findFont(bool bold, const std::filesystem::path& dir) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    if (!dir.empty()) {
        if (std::filesystem::is_regular_file(dir / file, ec)) return dir / file;
        return std::nullopt;
    }
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts"};
    for (const char* d : dirs) {
        std::filesystem::path p = std::filesystem::path(d) / file;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    // Some systems file fonts deeper; look through the font folder once.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == file) return it->path();
    return std::nullopt;
}

TextCache::TextCache(engine::Log& log, const std::filesystem::path& fontDir) : log_(log) {
    auto regular = findFont(false, fontDir);
    if (!regular) {
        log_.error(fontDir.empty() ? "Text is off: DejaVu Sans was not found under /usr/share/fonts (install fonts-dejavu-core)"
                                   : "Text is off: DejaVu Sans was not found in " + fontDir.string());
        return;
    }
    std::string error;
    regular_ = Font::open(*regular, error);
    if (!regular_) log_.error("Text is off: " + error);
    if (auto bold = findFont(true, fontDir)) {
        bold_ = Font::open(*bold, error);
        if (!bold_) log_.error("Bold text is drawn regular: " + error);
    }
}

TextCache::~TextCache() = default;

const TextCache::Block* TextCache::layout(const std::string& text, int pixels, bool bold, int wrapWidth) {
    if (!regular_ || pixels <= 0) return nullptr;
    std::string key = std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "|" + text;
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const Font& font = bold && bold_ ? *bold_ : *regular_;
    Block b;
    b.lastUsed = frame_;
    b.lineSkip = font.lineSkip(pixels);
    auto measure = [&](std::string_view s) { return font.measure(s, pixels); };
    for (const std::string& line : wrapText(text, static_cast<float>(wrapWidth), measure)) {
        Line l;
        l.height = b.lineSkip;
        if (!line.empty()) {
            l.mask = font.render(line, pixels);
            l.width = l.mask.w;
        }
        b.width = std::max(b.width, l.width);
        b.lines.push_back(std::move(l));
    }
    b.height = b.lineSkip * static_cast<int>(b.lines.size());
    ++rasterised_;
    return &blocks_.emplace(std::move(key), std::move(b)).first->second;
}

void TextCache::endFrame() {
    ++frame_;
    // Floating numbers and timers make new labels all the time: drop what has not been seen for two seconds.
    if (frame_ % 60 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > 120) it = blocks_.erase(it);
        else ++it;
    }
}

} // namespace platform::canvas
