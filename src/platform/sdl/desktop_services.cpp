/*
 * Turns a rectangle of a drawn frame into a PNG file and hands web addresses to an outside
 * program. Capture requests wait in a queue until writePending runs with a finished frame, which
 * tries each path once and empties the queue. A started opener's process id is kept until reap
 * collects it, on a later open or at destruction.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>
#include <SDL_image.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform::sdl {

bool savePng(const canvas::Surface& frame, const canvas::PixelRect& wanted, const std::filesystem::path& file,
             engine::Log& log) {
    // Clipping keeps the row copies below inside the frame: {-10, 0, 50, 40} becomes {0, 0, 50,
    // 40}, and an area wholly outside fails as empty.
    canvas::PixelRect area = wanted.intersect({0, 0, frame.width(), frame.height()});
    bool ok = !area.empty();
    if (!ok) {
        log.error("Screenshot " + file.string() + " failed: nothing was drawn");
        return false;
    }
    const int w = area.x1 - area.x0, h = area.y1 - area.y0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log.error("Screenshot " + file.string() + " failed: " + SDL_GetError());
        return false;
    }
    // Copied row by row because SDL may pad its rows: pitch counts bytes, while the frame is
    // indexed in four-byte pixels.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    frame.data() + static_cast<size_t>(area.y0 + y) * static_cast<size_t>(frame.width()) + static_cast<size_t>(area.x0),
                    static_cast<size_t>(w) * 4);
    if (ok) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        ok = IMG_SavePNG(s, file.string().c_str()) == 0;
        if (!ok) log.error("Screenshot " + file.string() + " could not be written: " + IMG_GetError());
        else log.info("Screenshot written to " + file.string());
    }
    SDL_FreeSurface(s);
    return ok;
}

void PngCapture::writePending(const canvas::Surface& frame, const canvas::PixelRect& area) {
    for (const auto& file : pending_)
        if (savePng(frame, area, file, log_)) written.push_back(file);
    pending_.clear();
}

BrowserUrlOpener::~BrowserUrlOpener() { reap(); }

bool BrowserUrlOpener::open(const std::string& url) {
    reap();
    if (!engine::isOpenableUrl(url)) {
        log_.error("Refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // The argument array needs writable strings, hence the copies.
    std::string program = program_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log_.error("Could not open " + url + " with " + program_ + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    log_.info("Opened " + url);
    return true;
}

void BrowserUrlOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // WNOHANG returns 0 at once for a process still running, which stays listed; ECHILD means
        // no such child is left to collect.
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

} // namespace platform::sdl
