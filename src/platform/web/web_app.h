// The game in a browser page: the world with the web's services, the page's taps, keys and
// visibility turned into the world's input and notifications, the shared renderer drawing into a
// frame the page puts on its <canvas>, and the Web Audio player. The page drives it once an
// animation frame; its test hook reaches the same operations as an input script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/canvas/renderer.h"
#include "platform/canvas/surface.h"
#include "platform/web/save_archive.h"
#include "platform/web/web_audio.h"

namespace platform::web {

struct WebConfig {
    uint64_t seed = 1;
    std::filesystem::path dataDir = "/data";  // kept in IndexedDB
    std::filesystem::path fontDir = "/fonts"; // DejaVu Sans, bundled with the page
    bool developer = false;                   // the page's address carries ?developer
};

// How long the frames took, in milliseconds, since the last reset.
struct FrameStats {
    uint64_t frames = 0;
    double stepMs = 0, drawMs = 0, presentMs = 0; // sums
    double worstMs = 0;                           // the slowest step + draw + present
};

class WebApp {
  public:
    explicit WebApp(const WebConfig& config);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One animation frame: step the world by dt (not in the background), play its sounds, draw.
    void frame(float dt);
    // The canvas's size in device pixels.
    void resize(int width, int height);
    // What the phone keeps at each edge, in the same device pixels.
    void setSafeArea(engine::Insets safe) { safe_ = safe; }

    // Input at canvas backing-store pixels (what the page measured): taps land through the letterbox.
    void tap(float x, float y);
    // A tap at canvas coordinates (720x1280, y down), as an input script's.
    void tapCanvas(engine::Vec2 canvasPoint);
    void pointer(float x, float y, bool inside, bool held);
    void key(const std::string& name);
    // The page went to the background (tab hidden, phone locked, page closing) or came back.
    void setBackground(bool on);
    bool inBackground() const { return background_; }

    // The test hook's press: "" when a shown button bound to `handler` was pressed, else the reason.
    std::string press(const std::string& handler);

    // The saves as the game holds them now: the save sweep runs first, so the archive has what the
    // screen shows, each entry dated now.
    std::vector<uint8_t> exportSaves();
    // Replaces the saves when the archive is good; the game then stops, for the page to reload it
    // from the new files (the old progress in memory must not be saved over them).
    ImportResult importSaves(std::span<const uint8_t> archive);
    bool halted() const { return halted_; }
    // Another tab takes the game: this one has saved (the pause sweep) and does nothing more.
    void halt();
    // The mouse is over a shown button (in the last frame drawn).
    bool hovering() const { return renderer_->hovered() != nullptr; }

    engine::World& world() { return *world_; }
    const FrameStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

  private:
    std::unique_ptr<engine::World> world_;
    engine::QueuedInput* input_ = nullptr;
    std::unique_ptr<canvas::Renderer> renderer_;
    std::unique_ptr<WebAudio> audio_;
    canvas::Surface surface_;
    canvas::Pointer pointer_;
    engine::Insets safe_;
    FrameStats stats_;
    canvas::Letterbox box() const;
    bool background_ = false;
    bool halted_ = false;
    uint64_t buzzesSeen_ = 0; // the world's asks for a vibration already passed to the page
};

} // namespace platform::web
