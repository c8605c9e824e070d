/*
 * Finds and opens the fonts, then turns labels into lines of white textures kept in a map. A call
 * to layout either finds its block and stamps it with the current frame number, or wraps, renders
 * and stores a new one. The frame number advances in endFrame, which also sweeps out blocks with
 * old stamps. Without a regular font nothing is laid out.
 */
#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>

#include "engine/services.h"
#include "platform/canvas/text_layout.h"

namespace platform::sdl {

std::optional<std::filesystem::path> findFont(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts"};
    // Passing an error code makes a missing or unreadable folder count as no match instead of
    // throwing.
    std::error_code ec;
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

TextCache::TextCache(SDL_Renderer* renderer, engine::Log& log) : renderer_(renderer), log_(log) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log_.error(std::string("Text is off: the font library did not start: ") + TTF_GetError());
        return;
    }
    auto regular = findFont(false);
    if (!regular) {
        log_.error("Text is off: DejaVu Sans was not found under /usr/share/fonts (install fonts-dejavu-core)");
        return;
    }
    regular_ = open(*regular, regularData_, regularRw_);
    auto bold = findFont(true);
    if (bold) bold_ = open(*bold, boldData_, boldRw_);
}

// Textures go first, then the fonts, then the streams the fonts read from, and the library last.
// The textures belong to renderer_, so the cache must be destroyed before that renderer.
TextCache::~TextCache() {
    for (auto& [key, b] : blocks_) release(b);
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    if (regularRw_) SDL_RWclose(regularRw_);
    if (boldRw_) SDL_RWclose(boldRw_);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextCache::open(const std::filesystem::path& path, std::vector<char>& data, SDL_RWops*& rw) {
    // The file is read once; every size is set on the same face.
    std::ifstream in(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data.empty()) {
        log_.error("Could not read the font " + path.string());
        return nullptr;
    }
    // SDL does not copy this memory and the font keeps reading from it, so `data` must stay
    // unchanged until the font is closed. The 0 below leaves closing `rw` to the destructor; size
    // 24 is only a start, as layout sets its own.
    rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 0, 24) : nullptr;
    if (!f) log_.error("Could not open the font " + path.string() + ": " + TTF_GetError());
    return f;
}

void TextCache::release(Block& b) {
    for (Line& l : b.lines)
        if (l.texture) SDL_DestroyTexture(l.texture);
    b.lines.clear();
}

const TextCache::Block* TextCache::layout(const std::string& text, int pixels, bool bold, int wrapWidth) {
    if (!regular_ || pixels <= 0) return nullptr;
    // The text comes last, so nothing in it can be mistaken for the other parts: "Go" at 24
    // pixels, bold, wrapped to 300 gives "24b300|Go".
    std::string key = std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "|" + text;
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Without a bold face, bold labels fall back to the regular one.
    TTF_Font* font = bold && bold_ ? bold_ : regular_;
    TTF_SetFontSize(font, pixels);
    Block b;
    b.lastUsed = frame_;
    b.lineSkip = TTF_FontLineSkip(font);
    auto measure = [&](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    for (const std::string& line : wrapText(text, static_cast<float>(wrapWidth), measure)) {
        Line l;
        // An empty line keeps this height and no texture, so blank lines still take up space.
        l.height = b.lineSkip;
        if (!line.empty()) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                l.texture = SDL_CreateTextureFromSurface(renderer_, s);
                l.width = s->w;
                l.height = s->h;
                SDL_FreeSurface(s);
                if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
            }
        }
        b.width = std::max(b.width, l.width);
        b.lines.push_back(l);
    }
    b.height = b.lineSkip * static_cast<int>(b.lines.size());
    ++rasterised_;
    // Map elements stay put when others are added, so the pointer remains good until endFrame
    // erases the block.
    return &blocks_.emplace(std::move(key), std::move(b)).first->second;
}

void TextCache::endFrame() {
    ++frame_;
    // Floating numbers and timers make new labels all the time: drop what has not been seen for two seconds.
    if (frame_ % 60 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // Sweeps come every 60 frames: a block last used at frame 60 survives the one at 180,
        // where the difference is exactly 120, and goes at 240.
        if (frame_ - it->second.lastUsed > 120) {
            release(it->second);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::sdl
