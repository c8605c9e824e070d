/*
 * Turns UTF-8 text into line widths and coverage masks, with stb_truetype supplying the glyphs. A
 * Font comes out of open complete: its bytes loaded, its face parsed and its vertical metrics
 * read, so the other methods need no checks. Both measure and render decode the text and move a
 * pen by kerning and advance, and render takes its mask size from measure and lineSkip. A change
 * to the pen arithmetic in one loop must be made in the other, or the glyphs no longer fit the
 * mask.
 */
#include "platform/canvas/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace platform::canvas {

// Defined here so that stb's types stay out of the header. The three metrics are in unscaled font
// units.
struct Font::Face {
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

std::unique_ptr<Font> Font::open(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::unique_ptr<Font> f(new Font());
    // A file that cannot be opened gives no bytes, so it ends in the same error as an empty one.
    f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (f->data_.empty()) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    f->face_ = std::make_unique<Face>();
    int offset = stbtt_GetFontOffsetForIndex(f->data_.data(), 0);
    // stb keeps a pointer into data_ rather than a copy, so the bytes must stay in place and
    // unchanged as long as the face is used.
    if (offset < 0 || !stbtt_InitFont(&f->face_->info, f->data_.data(), offset)) {
        error = file.string() + " is not a TrueType font";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&f->face_->info, &f->face_->ascent, &f->face_->descent, &f->face_->lineGap);
    return f;
}

// Has to sit after Face's definition: the unique_ptr needs the complete type to delete it.
Font::~Font() = default;

std::vector<uint32_t> decodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte's high bits tell how many bytes follow; a stray continuation byte gives
        // -1.
        int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        bool ok = extra > 0 && i + static_cast<size_t>(extra) < s.size();
        // The shifted mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and cp
        // goes 0x2, 0x82, 0x20AC.
        uint32_t cp = ok ? c & (0x3fu >> extra) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (n >> 6) == 0x2;
            cp = (cp << 6) | (n & 0x3fu);
        }
        if (!ok) {
            out.push_back(0xfffd);
            // Only one byte is skipped, so decoding picks up again at the next good lead byte. A
            // text ending in E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

int Font::lineSkip(int pixels) const {
    float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixels));
    // The descent is normally negative, so subtracting it adds its depth. With 1920, -512 and 0 at
    // a scale of 1/64, the skip is 2432 / 64 = 38 pixels.
    return static_cast<int>(std::lround(static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * scale));
}

float Font::measure(std::string_view text, int pixels) const {
    const stbtt_fontinfo* info = &face_->info;
    float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(pixels));
    float x = 0;
    int prev = 0;
    for (uint32_t cp : decodeUtf8(text)) {
        int g = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
        // Glyph 0 is the font's missing glyph and also marks the start of the line, so neither is
        // kerned with what follows.
        if (prev) x += static_cast<float>(stbtt_GetGlyphKernAdvance(info, prev, g)) * scale;
        int advance = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(info, g, &advance, &lsb);
        x += static_cast<float>(advance) * scale;
        prev = g;
    }
    return x;
}

Mask Font::render(std::string_view text, int pixels) const {
    const stbtt_fontinfo* info = &face_->info;
    float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(pixels));
    Mask m;
    m.w = static_cast<int>(std::ceil(measure(text, pixels)));
    m.h = lineSkip(pixels);
    if (m.w <= 0 || m.h <= 0) return {};
    m.a.assign(static_cast<size_t>(m.w) * static_cast<size_t>(m.h), 0);
    // The line's top sits half the line gap above the ascent, so the glyphs sit as the line skip spreads them.
    const int baseline = static_cast<int>(std::lround(static_cast<float>(face_->ascent + face_->lineGap / 2) * scale));
    std::vector<unsigned char> glyph;
    float x = 0;
    int prev = 0;
    for (uint32_t cp : decodeUtf8(text)) {
        int g = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
        if (prev) x += static_cast<float>(stbtt_GetGlyphKernAdvance(info, prev, g)) * scale;
        int advance = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(info, g, &advance, &lsb);
        // The pen's fraction goes to the rasteriser and its whole part to the mask column: at x =
        // 10.25 the glyph is drawn shifted by 0.25 and placed from column 10.
        float shift = x - std::floor(x);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(info, g, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box: nothing is drawn, but the pen still advances below.
        if (gw > 0 && gh > 0) {
            glyph.assign(static_cast<size_t>(gw) * static_cast<size_t>(gh), 0);
            stbtt_MakeGlyphBitmapSubpixel(info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, g);
            int left = static_cast<int>(std::floor(x)) + x0, top = baseline + y0;
            for (int gy = 0; gy < gh; ++gy) {
                int my = top + gy;
                // A glyph's box can reach past the line's height or, below, its width; those
                // pixels are dropped.
                if (my < 0 || my >= m.h) continue;
                for (int gx = 0; gx < gw; ++gx) {
                    int mx = left + gx;
                    if (mx < 0 || mx >= m.w) continue;
                    // Neighbouring glyphs may touch: their coverage adds up.
                    uint8_t& d = m.a[static_cast<size_t>(my) * static_cast<size_t>(m.w) + static_cast<size_t>(mx)];
                    // The sum is capped because 200 + 100 would wrap to 44 in eight bits.
                    d = static_cast<uint8_t>(std::min(255, d + glyph[static_cast<size_t>(gy) * static_cast<size_t>(gw) + static_cast<size_t>(gx)]));
                }
            }
        }
        x += static_cast<float>(advance) * scale;
        prev = g;
    }
    return m;
}

} // namespace platform::canvas
