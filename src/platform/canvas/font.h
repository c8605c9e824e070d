// One TrueType face (DejaVu Sans or its bold) read from its file, measured and rasterised by
// stb_truetype at any pixel size: no font library beyond a header Debian packages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/surface.h"

namespace platform::canvas {

class Font {
  public:
    // Null with the reason in `error` when the file cannot be read or is not a font.
    static std::unique_ptr<Font> open(const std::filesystem::path& file, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The distance from one line's top to the next at this size (the em square is `pixels` high).
    int lineSkip(int pixels) const;
    // The width of a line of UTF-8 text in pixels, kerning included.
    float measure(std::string_view text, int pixels) const;
    // A line of text as a coverage mask lineSkip(pixels) high, the baseline at the font's ascent.
    Mask render(std::string_view text, int pixels) const;

  private:
    Font() = default;
    struct Face;
    std::vector<unsigned char> data_;
    std::unique_ptr<Face> face_;
};

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> decodeUtf8(std::string_view text);

} // namespace platform::canvas
