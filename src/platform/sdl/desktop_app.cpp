#include "platform/sdl/desktop_app.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>

#include "engine/disk_files.h"
#include "settings/accessibility_settings.h"

namespace platform::sdl {

namespace {
// A scene's pictures are a few megabytes each, painted and dropped as the road moves on and panels
// open: each gets a mapping of its own, returned whole when it goes. Left to itself, glibc raises
// that threshold after the first large block is freed and serves later pictures from the heap,
// which it cannot give back while small blocks sit above them (ten minutes of play then held
// 125 MB instead of 84 MB).
void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}
} // namespace

std::unique_ptr<DesktopApp> DesktopApp::create(const DesktopConfig& config, std::string& error, bool* busy) {
    keepLargeBlocksMapped();
    std::unique_ptr<DesktopApp> app(new DesktopApp());
    app->followFocus_ = config.followFocus;
    app->safe_ = config.safeArea;
    // The data directory's lock comes first: a second game says so before any window opens.
    auto files = std::make_unique<engine::DiskFiles>(config.dataDir);
    std::string lockNote;
    if (config.claimDataDir) {
        auto claim = files->claim(lockNote);
        if (claim == engine::DiskFiles::Claim::Busy || claim == engine::DiskFiles::Claim::Refused) {
            error = lockNote;
            if (busy) *busy = true;
            return nullptr;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the video system did not start: ") + SDL_GetError();
        return nullptr;
    }
    app->sdlStarted_ = true;
    // With the software renderer, presenting through an OpenGL texture only adds a copy (and on
    // machines without a GPU, a slow one); the window system's own framebuffer is quicker.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The frame is painted by our own painter, so the window needs no more than one copy of it:
    // SDL's software renderer (an OpenGL context alone held some 90 MB more of the driver's).
    // SDL_RENDER_DRIVER still chooses another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    app->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                    config.height, flags);
    if (!app->window_) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(app->window_, 180, 320);
    Uint32 rflags = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    app->sdlRenderer_ = SDL_CreateRenderer(app->window_, -1, rflags);
    if (!app->sdlRenderer_) app->sdlRenderer_ = SDL_CreateRenderer(app->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!app->sdlRenderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    app->imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

    engine::Platform p;
    p.log = std::make_unique<engine::Log>();
    p.log->echo = true;
    engine::Log& log = *p.log;
    if (!app->imageStarted_) log.error(std::string("Screenshots may fail: the PNG writer did not start: ") + IMG_GetError());
    if (!lockNote.empty()) log.error(lockNote);
    p.files = std::move(files);
    p.settings = std::make_unique<engine::FileSettings>(*p.files, log);
    auto input = std::make_unique<engine::QueuedInput>();
    app->input_ = input.get();
    p.input = std::move(input);
    p.ads = std::make_unique<engine::LocalAds>();
    auto urls = std::make_unique<BrowserUrlOpener>(log);
    app->urls_ = urls.get();
    p.urls = std::move(urls);
    auto capture = std::make_unique<PngCapture>(log);
    app->capture_ = capture.get();
    p.capture = std::move(capture);
    p.seed = config.seed;
    app->world_ = std::make_unique<engine::World>(std::move(p));

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(app->sdlRenderer_, &info);
    log.info(std::string("Window ") + std::to_string(config.width) + "x" + std::to_string(config.height) + " with the " +
             (info.name ? info.name : "unknown") + " renderer on " + SDL_GetCurrentVideoDriver());
    app->renderer_ = std::make_unique<Renderer>(log);
    // Nothing but the renderer paints on the window's frame, so each frame paints only what moved.
    app->renderer_->paintOnlyWhatChanged(true);
    // A frame that meets large pictures (a scene's scenery, a panel's backdrop) shares their
    // painting out among a few of the machine's other processors.
    app->renderer_->paintWithHelpers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 6));
    app->audio_ = std::make_unique<AudioPlayer>(app->world_->audio(), log, config.mute);
    app->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    app->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    // The window shows black from the start: its frame and the texture the game's frames go
    // through are made with it, not on the game's first frame.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app->sdlRenderer_, &w, &h);
    app->surface_.resize(w, h);
    app->present();

    app->world_->setScreen(app->windowBox().screen);
    if (config.registerScenes) config.registerScenes(*app->world_);
    if (!config.startScene.empty()) app->world_->loadScene(config.startScene);
    return app;
}

// The order matters. The audio player refers to the world's audio and log, so it goes before the
// world. The texture must go before its renderer, which would free it, then the window, and SDL
// last. The checks cover an app whose creation stopped early. Nothing is saved here; that happens
// in quit().
DesktopApp::~DesktopApp() {
    audio_.reset();
    renderer_.reset();
    world_.reset();
    if (screen_) SDL_DestroyTexture(screen_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (sdlStarted_) SDL_Quit();
}

Letterbox DesktopApp::windowBox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h), safe_);
}

Letterbox DesktopApp::outputBox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    // The safe area is in window points; the drawable may have more pixels to the point.
    const float k = pw > 0 ? static_cast<float>(w) / static_cast<float>(pw) : 1.0f;
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h), {safe_.top * k, safe_.right * k, safe_.bottom * k, safe_.left * k});
}

canvas::PixelRect DesktopApp::outputCanvasArea() const {
    engine::Rect a = outputBox().canvasArea();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    // The edges are rounded, not the size, so the far edge stays true: x 10.4 and width 20.4 give
    // 10 to 31, where a rounded width would end at 30.
    canvas::PixelRect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                        static_cast<int>(std::lround(a.x + a.w)), static_cast<int>(std::lround(a.y + a.h))};
    return r.intersect({0, 0, w, h});
}

void DesktopApp::frame(float dt) {
    handleEvents();
    world_->setScreen(windowBox().screen);
    if (!quitting_ && !background_) world_->step(dt);
    audio_->update();
    urls_->reap();
    render();
}

void DesktopApp::handleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void DesktopApp::render() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    surface_.resize(w, h);
    const AccessibilitySettings::Look chosen = AccessibilitySettings::look(*world_);
    renderer_->draw(*world_, surface_, outputBox(), {chosen.largeText, chosen.reducedMotion}, pointer_);
    // Captures are taken from the drawn frame itself, so a picture never depends on the display.
    if (capture_->pending()) capture_->writePending(surface_, outputCanvasArea());
    SDL_SetCursor(renderer_->hovered() ? hand_ : arrow_);
    present();
}

void DesktopApp::present() {
    const int w = surface_.width(), h = surface_.height();
    if (screen_ && (screenW_ != w || screenH_ != h)) {
        SDL_DestroyTexture(screen_);
        screen_ = nullptr;
    }
    bool whole = false; // a new texture takes the whole frame, a kept one what was painted
    if (!screen_ && w > 0 && h > 0) {
        whole = true;
        screen_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        screenW_ = w;
        screenH_ = h;
        if (screen_) SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    }
    if (screen_) {
        if (whole) SDL_UpdateTexture(screen_, nullptr, surface_.data(), w * 4);
        else
            for (const canvas::PixelRect& r : surface_.painted()) {
                const SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
                SDL_UpdateTexture(screen_, &area, surface_.data() + static_cast<size_t>(r.y0) * static_cast<size_t>(w) + r.x0, w * 4);
            }
        SDL_RenderCopy(sdlRenderer_, screen_, nullptr, nullptr);
    }
    SDL_RenderPresent(sdlRenderer_);
}

void DesktopApp::tapAt(engine::Vec2 windowPoint) {
    Letterbox box = windowBox();
    // Taps on the bars beside the canvas touch nothing.
    if (box.onCanvas(windowPoint)) input_->tap(box.toCanvas(windowPoint));
}

void DesktopApp::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit(); break;
    case SDL_APP_WILLENTERBACKGROUND:
        if (followFocus_) setBackground(true);
        break;
    // No followFocus_ check is needed on the way back: setBackground(false) does nothing unless
    // the app was in the background.
    case SDL_APP_DIDENTERFOREGROUND: setBackground(false); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (followFocus_) setBackground(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setBackground(false); break;
        case SDL_WINDOWEVENT_LEAVE: pointer_.inside = false; break;
        // SDL also sends SDL_QUIT when the last window closes; quit() ignores the second call.
        case SDL_WINDOWEVENT_CLOSE: quit(); break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        engine::Vec2 p{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        Letterbox box = windowBox();
        pointer_.canvas = box.toCanvas(p);
        pointer_.inside = box.onCanvas(p);
        // The position is passed on even when it lies on the bars; pointer_.inside records whether
        // it is on the canvas.
        input_->movePointer(pointer_.canvas);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        // Touches arrive as finger events; the mouse copies SDL makes of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        engine::Vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        Letterbox box = windowBox();
        pointer_.canvas = box.toCanvas(p);
        pointer_.inside = box.onCanvas(p);
        pointer_.held = true;
        tapAt(p);
        break;
    }
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) pointer_.held = false;
        break;
    case SDL_FINGERDOWN: {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // Finger positions run from 0 to 1 across the window, so 0.5 in a window 360 wide is 180.
        // pointer_ is left alone, so a touch causes no hover.
        tapAt({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
        break;
    }
    case SDL_KEYDOWN: {
        // Without this, holding F11 would keep flipping fullscreen.
        if (e.key.repeat) break;
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
            quit();
            break;
        }
        if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
            bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        }
        // The developer keys: letters and digits by their names ("T", "7"), the space key as "Space".
        if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) {
            // SDL's codes for these keys are their ASCII characters, with letters in lower case:
            // 't' becomes "T" and '7' stays as it is.
            std::string name(1, static_cast<char>(std::toupper(static_cast<unsigned char>(k))));
            input_->key(name);
        } else if (k == SDLK_SPACE) {
            input_->key("Space");
        }
        break;
    }
    default: break;
    }
}

// Losing focus and being minimised can both arrive for one action; the first check lets the world
// hear of each change once. After quitting, no pause is sent at all.
void DesktopApp::setBackground(bool on) {
    if (background_ == on || quitting_) return;
    background_ = on;
    audio_->pause(on);
    world_->notifyPause(on);
}

void DesktopApp::quit() {
    if (quitting_) return;
    // Set before the world is told, so a quit() called from within that notice returns at once.
    // The window stays open until the owner of the loop sees quitting() and lets the app go.
    quitting_ = true;
    // Quitting is the game's last chance to save: the save sweep runs in onQuit.
    world_->notifyQuit();
}

} // namespace platform::sdl
