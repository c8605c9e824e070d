// Labels drawn with DejaVu Sans: each distinct text, size and wrap width is rasterised once into
// white textures (tinted when drawn) and kept while it is in use, so unchanged labels cost no
// font work from frame to frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;
struct SDL_RWops;

namespace engine {
class Log;
}

namespace platform::sdl {

// The DejaVu Sans file (regular or bold) in the usual system font folders, if installed.
std::optional<std::filesystem::path> findFont(bool bold);

class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, engine::Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool ready() const { return regular_ != nullptr; }

    struct Line {
        SDL_Texture* texture = nullptr; // null for an empty line
        int width = 0, height = 0;
    };
    struct Block {
        std::vector<Line> lines;
        int lineSkip = 0;
        int width = 0;  // of the widest line
        int height = 0; // of all lines
        uint64_t lastUsed = 0;
    };
    // The text at `pixels` size, wrapped to `wrapWidth` pixels (0: no wrapping); null without a font.
    const Block* layout(const std::string& text, int pixels, bool bold, int wrapWidth);
    // Forgets blocks that have not been drawn for a while; call once a frame.
    void endFrame();

    size_t blocks() const { return blocks_.size(); }
    // How many blocks were ever rasterised: stays put while the same labels are drawn.
    uint64_t rasterised() const { return rasterised_; }

  private:
    TTF_Font* open(const std::filesystem::path& path, std::vector<char>& data, SDL_RWops*& rw);
    void release(Block& b);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    std::vector<char> regularData_, boldData_;
    SDL_RWops* regularRw_ = nullptr;
    SDL_RWops* boldRw_ = nullptr;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    std::unordered_map<std::string, Block> blocks_;
    uint64_t frame_ = 0;
    uint64_t rasterised_ = 0;
};

} // namespace platform::sdl
