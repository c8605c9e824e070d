// Draws the home-screen icons of the phone build from the game's own crest, at build time:
//   icon_maker OUT_DIR    writes icon-192.png, icon-512.png and icon-180.png (the touch icon)
// Each is the crest on the night sky of the splash screen, filling the square to its edges: the
// phone cuts its own shape (circle, rounded square), so the crest keeps to the middle 70 %.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/canvas/raster.h"
#include "scenes/art/art.h"

namespace {

bool writeIcon(const std::string& file, int size) {
    platform::canvas::Raster r(size, size);
    const float s = static_cast<float>(size);
    r.fillRect(0, 0, s, s, engine::Color::rgb(0x1c, 0x1f, 0x3a), engine::Color::rgb(0x0b, 0x0b, 0x10));
    const float crest = s * 0.7f;
    r.paint(scenes::art::artRecipe("crest"), false, engine::Color::rgb(255, 255, 255), (s - crest) / 2, (s - crest) / 2,
            crest, crest);
    std::vector<uint8_t> rgba;
    rgba.reserve(r.pixels().size() * 4);
    for (uint32_t p : r.pixels()) {
        rgba.push_back(static_cast<uint8_t>(p >> 16));
        rgba.push_back(static_cast<uint8_t>(p >> 8));
        rgba.push_back(static_cast<uint8_t>(p));
        rgba.push_back(255); // the sky is opaque everywhere
    }
    return stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_maker OUT_DIR\n");
        return 2;
    }
    for (int size : {192, 512, 180}) {
        std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!writeIcon(file, size)) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
