/*
 * Turns canvas frames into PNG files and hands web addresses to an external program. PngCapture
 * queues file names until writePending runs on a drawn frame; savePng then clips and encodes the
 * picture in memory, and writeWhole puts the bytes on disk and checks them. BrowserUrlOpener
 * starts a child process for each accepted address and keeps its pid until reap has collected it.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform::sdl {

bool savePng(const canvas::Surface& frame, const canvas::PixelRect& wanted, const std::filesystem::path& file,
             engine::Log& log) {
    // Clipping keeps the copy below inside the frame: for a 450 by 800 frame, an area from (100,
    // 700) to (500, 900) becomes 350 by 100 pixels.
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
    // Rows are copied one at a time because the strides differ: the surface's pitch is in bytes
    // and may include padding, while the frame is indexed in pixels of its full width.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    frame.data() + static_cast<size_t>(area.y0 + y) * static_cast<size_t>(frame.width()) + static_cast<size_t>(area.x0),
                    static_cast<size_t>(w) * 4);
    // The picture is made in memory, then written and checked: every byte written, the file closed
    // without an error and as long as the picture (a full disk or /dev/full is never a picture).
    std::vector<uint8_t> png;
    SDL_RWops* mem = SDL_AllocRW();
    if (mem) {
        mem->hidden.unknown.data1 = &png;
        mem->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
            auto& out = *static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
            const auto* b = static_cast<const uint8_t*>(p);
            out.insert(out.end(), b, b + size * num);
            return num;
        };
        mem->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
    }
    // The last argument makes SDL_image close the stream, which frees it through the close hook,
    // so mem must not be used after this call.
    ok = mem && IMG_SavePNG_RW(s, mem, 1) == 0 && !png.empty();
    SDL_FreeSurface(s);
    if (!ok) {
        log.error("Screenshot " + file.string() + " could not be made: " + IMG_GetError());
        return false;
    }
    std::string why = writeWhole(file, png);
    if (!why.empty()) {
        log.error("Screenshot " + file.string() + " could not be written: " + why);
        return false;
    }
    log.info("Screenshot written to " + file.string());
    return true;
}

std::string writeWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    auto fail = [&] {
        // The reason is taken before close, which may change errno.
        std::string why = std::strerror(errno);
        ::close(fd);
        return why;
    };
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno, so the full-disk code is filled in for fail to
        // report.
        if (n <= 0) return n == 0 ? (errno = ENOSPC, fail()) : fail();
        done += static_cast<size_t>(n);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail();
    // A file on a disk is synced and must hold exactly the picture; a device or pipe only takes it.
    if (S_ISREG(st.st_mode)) {
        if (::fsync(fd) != 0) return fail();
        if (::fstat(fd, &st) != 0) return fail();
        if (static_cast<uint64_t>(st.st_size) != bytes.size()) {
            ::close(fd);
            return "the file holds " + std::to_string(st.st_size) + " bytes of " + std::to_string(bytes.size());
        }
    }
    // Some file systems report a delayed write error only at close, so its result counts too.
    if (::close(fd) != 0) return std::strerror(errno);
    return {};
}

// The queue is emptied even when a file fails, so a failed capture is logged once and not tried
// again with the next frame; only successes reach written.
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
    std::string program = program_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno. Success means only
    // that the program was started.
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
        pid_t r = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 for a child still running, which stays listed; ECHILD means there is
        // nothing left to collect, so that pid is dropped too.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

} // namespace platform::sdl
