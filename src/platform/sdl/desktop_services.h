// The desktop's own platform services: screen captures written as PNG files after a frame is
// drawn, and outside addresses opened in the user's browser.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/services.h"

#include "platform/canvas/surface.h"

namespace platform::sdl {

class PngCapture : public engine::ScreenCapture {
  public:
    explicit PngCapture(engine::Log& log) : log_(log) {}
    void capture(const std::filesystem::path& file) override { pending_.push_back(file); }
    bool pending() const { return !pending_.empty(); }
    // Writes every requested capture from the drawn frame's `area`.
    void writePending(const canvas::Surface& frame, const canvas::PixelRect& area);
    std::vector<std::filesystem::path> written;

  private:
    engine::Log& log_;
    std::vector<std::filesystem::path> pending_;
};

// Writes the pixels of `area` to a PNG file; false (and a log entry) on failure.
bool savePng(const canvas::Surface& frame, const canvas::PixelRect& area, const std::filesystem::path& file,
             engine::Log& log);

// Writes `bytes` to `file` and checks they all arrived (written, synced, the size, closed); "" when
// they did, else the reason.
std::string writeWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// Opens http and https addresses with xdg-open, the address passed as its own argument (no shell).
class BrowserUrlOpener : public engine::UrlOpener {
  public:
    explicit BrowserUrlOpener(engine::Log& log, std::string program = "xdg-open") : log_(log), program_(std::move(program)) {}
    ~BrowserUrlOpener() override;
    bool open(const std::string& url) override;
    // Collects opener processes that have finished.
    void reap();

  private:
    engine::Log& log_;
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace platform::sdl
