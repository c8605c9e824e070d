/*
 * Turns label text into coverage masks and keeps them in a map between frames. A cache miss in
 * layout reads the colour markup, wraps the plain text, renders each line, grows its outline, and
 * only then cuts the coloured letters out of the line's mask. Hits and misses both stamp the block
 * with the frame counter. endFrame advances that counter and drops blocks with old stamps, so a
 * pointer from layout is good only until an endFrame that may erase its block.
 */
#include "platform/canvas/text_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/services.h"
#include "platform/canvas/font.h"
#include "platform/canvas/text_layout.h"

namespace platform::canvas {

// A given folder is the only one searched: a file missing there gives nullopt, with no fallback to
// the system folders. The error_code overloads make a missing or unreadable folder count as not
// found instead of throwing.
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

// Without the regular face the constructor stops before trying bold, and layout returns null from
// then on.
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
    // A missing bold file passes silently; only one that is found but fails to open is logged.
    // Either way bold_ stays null and layout falls back to regular.
    if (auto bold = findFont(true, fontDir)) {
        bold_ = Font::open(*bold, error);
        if (!bold_) log_.error("Bold text is drawn regular: " + error);
    }
}

// Defined here because the header only forward-declares Font, and unique_ptr needs the complete
// type to delete it.
TextCache::~TextCache() = default;

Mask grown(const Mask& m, int radius) {
    if (radius <= 0 || m.w <= 0 || m.h <= 0) return m;
    Mask out;
    out.w = m.w + 2 * radius;
    out.h = m.h + 2 * radius;
    out.a.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h), 0);
    // Across first, one row at a time, for each height of the disc: the widest run of the disc at
    // that height, then down. The disc is the union of those runs, so the edge comes out round.
    std::vector<int> reach(static_cast<size_t>(radius) + 1);
    // For radius 2 the reaches are 2, 2 and 0: sqrt(3) + 0.35 is about 2.08, so the row one off
    // centre is as wide as the middle one. No reach exceeds the radius, so the widening loop below
    // fills every layer.
    for (int dy = 0; dy <= radius; ++dy)
        reach[static_cast<size_t>(dy)] =
            static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.35f));
    // across[r][y] holds each source row spread sideways by reach[r]: the row widened a pixel at a
    // time, each width kept for the heights that reach it.
    std::vector<std::vector<uint8_t>> across(static_cast<size_t>(radius) + 1,
                                             std::vector<uint8_t>(static_cast<size_t>(out.w) * static_cast<size_t>(m.h), 0));
    std::vector<uint8_t> spread(static_cast<size_t>(out.w)), wider(static_cast<size_t>(out.w));
    for (int y = 0; y < m.h; ++y) {
        std::fill(spread.begin(), spread.end(), uint8_t{0});
        // Starting radius pixels in leaves room for the widest spread on both sides.
        std::copy_n(m.a.data() + static_cast<size_t>(y) * static_cast<size_t>(m.w), m.w, spread.begin() + radius);
        for (int k = 0; k <= radius; ++k) {
            if (k > 0) {
                for (int x = 0; x < out.w; ++x) {
                    // Reads the old row and writes another; in place, a strong pixel would creep
                    // along the whole row in one pass.
                    uint8_t v = spread[static_cast<size_t>(x)];
                    if (x > 0) v = std::max(v, spread[static_cast<size_t>(x) - 1]);
                    if (x + 1 < out.w) v = std::max(v, spread[static_cast<size_t>(x) + 1]);
                    wider[static_cast<size_t>(x)] = v;
                }
                spread.swap(wider);
            }
            for (int r = 0; r <= radius; ++r)
                if (reach[static_cast<size_t>(r)] == k)
                    std::copy(spread.begin(), spread.end(),
                              across[static_cast<size_t>(r)].begin() + static_cast<std::ptrdiff_t>(y) * out.w);
        }
    }
    for (int y = 0; y < m.h; ++y)
        for (int dy = -radius; dy <= radius; ++dy) {
            // The disc is symmetric, so one layer serves both dy and -dy. The target row runs from
            // 0 to out.h - 1.
            const uint8_t* row = across[static_cast<size_t>(std::abs(dy))].data() + static_cast<size_t>(y) * static_cast<size_t>(out.w);
            uint8_t* dst = out.a.data() + static_cast<size_t>(y + radius + dy) * static_cast<size_t>(out.w);
            for (int x = 0; x < out.w; ++x) dst[x] = std::max(dst[x], row[x]);
        }
    return out;
}

namespace {

// Cuts the columns of a line's letters in another colour out of its mask, into tints of their own.
void tint(TextCache::Line& l, const std::string& line, const MarkedText& marked, size_t& cursor,
          const MeasureText& measure) {
    // Searching from the cursor lets a repeated line match its own occurrence, not the first. A
    // line that is not found keeps the label's colour and leaves the cursor alone.
    const size_t at = marked.plain.find(line, cursor);
    if (at == std::string::npos) return;
    cursor = at + line.size();
    size_t i = 0;
    while (i < line.size()) {
        const int colour = marked.colourAt[at + i];
        size_t end = i;
        while (end < line.size() && marked.colourAt[at + end] == colour) ++end;
        if (colour >= 0) {
            // Both edges are measured from the line's start, so neighbouring runs share a rounded
            // column with no gap or overlap. Edges at 12.4 and 30.6 give columns 12 up to but not
            // including 31, 19 wide.
            const int x0 = std::clamp(static_cast<int>(std::lround(measure(std::string_view(line).substr(0, i)))), 0, l.mask.w);
            const int x1 = std::clamp(static_cast<int>(std::lround(measure(std::string_view(line).substr(0, end)))), x0, l.mask.w);
            TextCache::Line::Tint t;
            t.x = x0;
            t.colour = marked.colours[static_cast<size_t>(colour)];
            t.mask.w = x1 - x0;
            t.mask.h = l.mask.h;
            t.mask.a.assign(static_cast<size_t>(t.mask.w) * static_cast<size_t>(t.mask.h), 0);
            for (int y = 0; y < l.mask.h; ++y)
                for (int x = x0; x < x1; ++x) {
                    uint8_t& from = l.mask.a[static_cast<size_t>(y) * static_cast<size_t>(l.mask.w) + static_cast<size_t>(x)];
                    t.mask.a[static_cast<size_t>(y) * static_cast<size_t>(t.mask.w) + static_cast<size_t>(x - x0)] = from;
                    // The coverage moves rather than being copied, so no pixel is in both the
                    // line's mask and a tint.
                    from = 0;
                }
            if (t.mask.w > 0) l.tints.push_back(std::move(t));
        }
        i = end;
    }
}

} // namespace

const TextCache::Block* TextCache::layout(const std::string& text, int pixels, bool bold, int wrapWidth, int outline) {
    if (!regular_ || pixels <= 0) return nullptr;
    // Size 24, bold, wrap 300, outline 2 and the text Play give 24b300o2|Play. The text goes last,
    // markup included, so its digits cannot be mistaken for the numbers.
    std::string key = std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "o" +
                      std::to_string(outline) + "|" + text;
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
    // The colour markup is read, never drawn: the plain text is laid out, and each line finds its
    // place in it to learn which of its letters take another colour.
    const MarkedText marked = readColourMarkup(text);
    size_t cursor = 0;
    for (const std::string& line : wrapText(marked.plain, static_cast<float>(wrapWidth), measure)) {
        Line l;
        l.height = b.lineSkip;
        if (!line.empty()) {
            l.mask = font.render(line, pixels);
            l.width = l.mask.w;
            // Must come before tint, which blanks the coloured columns; grown afterwards, the
            // outline would miss those letters.
            if (outline > 0) l.outline = grown(l.mask, outline);
            if (marked.marked()) tint(l, line, marked, cursor, measure);
        }
        b.width = std::max(b.width, l.width);
        l.mask.id = newPictureId();
        l.outline.id = newPictureId();
        for (Line::Tint& t : l.tints) t.mask.id = newPictureId();
        b.lines.push_back(std::move(l));
    }
    // Empty lines count too: three lines with a skip of 28 make 84.
    b.height = b.lineSkip * static_cast<int>(b.lines.size());
    b.outline = outline;
    ++rasterised_;
    // Rehashing an unordered_map does not move its elements, so pointers handed out earlier
    // survive this insertion.
    return &blocks_.emplace(std::move(key), std::move(b)).first->second;
}

void TextCache::endFrame() {
    ++frame_;
    // Floating numbers and timers make new labels all the time: drop what has not been seen for two seconds.
    if (frame_ % 60 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // With a sweep every 60 frames, a block goes 121 to 180 frames after its last use: one
        // stamped 59 goes at frame 180, one stamped 60 is then exactly 120 old and stays until
        // 240.
        if (frame_ - it->second.lastUsed > 120) it = blocks_.erase(it);
        else ++it;
    }
}

} // namespace platform::canvas
