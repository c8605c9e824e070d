// A window of the desktop front end for tests: the demo scenes plus a test's own, the software
// renderer (pixel-identical on every video driver), the dummy audio driver, a fresh data folder,
// and helpers to press through the real SDL event queue and to read back captured frames.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/demo_scenes.h"
#include "platform/sdl/desktop_app.h"

namespace platform::sdl::testing {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> rgba; // one 0xRRGGBBAA value per pixel, row by row
    uint32_t at(int x, int y) const { return rgba[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
    int red(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    int green(int x, int y) const { return static_cast<int>((at(x, y) >> 16) & 0xff); }
    int blue(int x, int y) const { return static_cast<int>((at(x, y) >> 8) & 0xff); }
    size_t distinctColours() const;
    // The share of pixels that differ between two pictures of the same size.
    double differenceFrom(const Picture& o) const;
};

// Reads a PNG file; an empty picture when it cannot be read.
Picture loadPng(const std::filesystem::path& file);

class DesktopTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Opens the window on `scene`; `extra` registers a test's own scenes.
    DesktopApp& open(const std::string& scene, int width = 720, int height = 1280, bool mute = true,
                     std::function<void(engine::World&)> extra = {});
    void close() { app_.reset(); }
    void frames(int n);
    // Captures the next frame to a PNG in the test's folder and reads it back.
    Picture shoot(const std::string& name);

    // Events through SDL's own queue, as the window system would send them.
    void click(engine::Vec2 windowPoint);
    void moveMouse(engine::Vec2 windowPoint);
    void key(SDL_Keycode k);
    void windowEvent(Uint8 event);
    // The centre of an interface object in window points.
    engine::Vec2 windowPointOf(const engine::GameObject& o) const;

    std::filesystem::path dir_;
    std::unique_ptr<DesktopApp> app_;
};

} // namespace platform::sdl::testing
