// The game in a window: the world with the desktop's services, SDL events turned into taps, keys
// and application notifications, the shared renderer drawing into a frame that is copied to the
// window, and the sound player. runDesktop drives it at a steady 60 frames a second; tests drive
// it a frame at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/world.h"
#include "platform/sdl/audio_player.h"
#include "platform/sdl/desktop_services.h"
#include "platform/canvas/letterbox.h"
#include "platform/canvas/renderer.h"
#include "platform/canvas/surface.h"

namespace platform::sdl {

using canvas::Letterbox;
using canvas::Pointer;
using canvas::Renderer;

struct DesktopConfig {
    int width = 450, height = 800;
    bool fullscreen = false;
    bool mute = false;
    bool vsync = true;
    // Going to the background (a lost focus, a minimised window) pauses the game; a screenshot run
    // plays on whatever the window's focus.
    bool followFocus = true;
    // Take the data directory's lock, so that no second game writes it at the same time.
    bool claimDataDir = true;
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    // Registers the scenes and names the first one.
    std::function<void(engine::World&)> registerScenes;
    std::string startScene;
    std::string title = "Relic Road";
    // What a phone would keep at the window's edges (a notch, a home bar), in window points.
    engine::Insets safeArea;
};

class DesktopApp {
  public:
    // Opens the window and starts the world; null with the reason in `error` when there is no window
    // or (`busy` set) when another game holds the data directory.
    static std::unique_ptr<DesktopApp> create(const DesktopConfig& config, std::string& error,
                                              bool* busy = nullptr);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // One frame: handle the waiting events, step the world by dt (not while in the background),
    // play its sounds, draw it, write requested captures and present.
    void frame(float dt);
    void handleEvents();
    void render();

    // Escape or closing the window: the world heard onQuit and the loop should end.
    bool quitting() const { return quitting_; }
    // Minimised or without focus: the world heard onPause(true) and is not stepped.
    bool inBackground() const { return background_; }

    engine::World& world() { return *world_; }
    engine::QueuedInput& input() { return *input_; }
    PngCapture& capture() { return *capture_; }
    Renderer& renderer() { return *renderer_; }
    AudioPlayer& audio() { return *audio_; }
    SDL_Window* window() const { return window_; }
    // The canvas in window points (mouse positions) and in drawable pixels (drawing, captures).
    Letterbox windowBox() const;
    Letterbox outputBox() const;
    canvas::PixelRect outputCanvasArea() const;
    // A phone's notch and home bar, in window points, from the next frame on.
    void setSafeArea(engine::Insets safe) { safe_ = safe; }
    // The last frame drawn, window-sized in drawable pixels.
    const canvas::Surface& frameSurface() const { return surface_; }

    // Escape, the window's close button or a stop signal: the world hears onQuit (the save sweep).
    void quit();

  private:
    DesktopApp() = default;
    void handle(const SDL_Event& e);
    void setBackground(bool on);
    void tapAt(engine::Vec2 windowPoint);
    void present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool sdlStarted_ = false, imageStarted_ = false;
    std::unique_ptr<engine::World> world_;
    engine::QueuedInput* input_ = nullptr;
    PngCapture* capture_ = nullptr;
    engine::Insets safe_;
    BrowserUrlOpener* urls_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioPlayer> audio_;
    canvas::Surface surface_;
    SDL_Texture* screen_ = nullptr; // the frame on its way to the window
    int screenW_ = 0, screenH_ = 0;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    Pointer pointer_;
    bool quitting_ = false;
    bool background_ = false;
    bool followFocus_ = true;
};

} // namespace platform::sdl
