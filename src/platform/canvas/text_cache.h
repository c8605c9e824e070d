// Labels in DejaVu Sans, rasterised by stb_truetype into coverage masks: each distinct text, size
// and wrap width is laid out and rasterised once and kept while it is in use, so unchanged labels
// cost no font work from frame to frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "platform/canvas/surface.h"

namespace engine {
class Log;
}

namespace platform::canvas {

// The DejaVu Sans file (regular or bold): in `dir` when given, else in the usual system font folders.
std::optional<std::filesystem::path> findFont(bool bold, const std::filesystem::path& dir = {});

class Font;

// The mask grown by `radius` pixels on every side: each pixel takes the strongest coverage within
// that distance (a rounded edge), the result `radius` larger on each side.
Mask grown(const Mask& m, int radius);

class TextCache {
  public:
    // Opens DejaVu Sans from `fontDir` (the web's bundled fonts) or the system's font folders.
    explicit TextCache(engine::Log& log, const std::filesystem::path& fontDir = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool ready() const { return regular_ != nullptr; }

    struct Line {
        Mask mask; // empty for an empty line
        // The letters grown by the block's outline on every side (the mask's top-left corner lies
        // `outline` pixels up and left of the line's); empty without an outline.
        Mask outline;
        int width = 0, height = 0;
        // Letters in a colour of their own (the label's colour markup): their columns, cut out of
        // `mask`, `x` pixels from the line's left edge.
        struct Tint {
            Mask mask;
            int x = 0;
            engine::Color colour;
        };
        std::vector<Tint> tints;
    };
    struct Block {
        std::vector<Line> lines;
        int lineSkip = 0;
        int width = 0;  // of the widest line
        int height = 0; // of all lines
        int outline = 0;
        uint64_t lastUsed = 0;
    };
    // The text at `pixels` size, wrapped to `wrapWidth` pixels (0: no wrapping), with an outline
    // `outline` pixels wide (0: none); null without a font.
    const Block* layout(const std::string& text, int pixels, bool bold, int wrapWidth, int outline = 0);
    // Forgets blocks that have not been drawn for a while; call once a frame.
    void endFrame();

    size_t blocks() const { return blocks_.size(); }
    // How many blocks were ever rasterised: stays put while the same labels are drawn.
    uint64_t rasterised() const { return rasterised_; }

  private:
    engine::Log& log_;
    std::unique_ptr<Font> regular_, bold_;
    std::unordered_map<std::string, Block> blocks_;
    uint64_t frame_ = 0;
    uint64_t rasterised_ = 0;
};

} // namespace platform::canvas
