/*
 * Opens a DesktopApp window for a test, queues synthetic SDL input for it and reads its frames
 * back as pixel arrays. The suite setup picks the SDL drivers through the environment, open() then
 * builds the app, and the other helpers reach it through app_. Input helpers only push onto SDL's
 * queue and run no frame themselves. Pictures travel through a PNG in dir_, which lasts until
 * TearDown.
 */
#include "sdl_fixture.h"

#include <SDL_image.h>

#include <set>

#include "engine/ui.h"
#include "support/temp_dir.h"

namespace platform::sdl::testing {

// Alpha counts too: equal colours with different alpha are two entries. An empty picture gives 0.
size_t Picture::distinctColours() const { return std::set<uint32_t>(rgba.begin(), rgba.end()).size(); }

// Mismatched sizes or an empty picture give 1.0, so two failed loads never pass as equal.
// Otherwise 25 differing pixels in a 10 by 100 picture give 0.025, however slight each difference
// is.
double Picture::differenceFrom(const Picture& o) const {
    if (w != o.w || h != o.h || rgba.empty()) return 1.0;
    size_t diff = 0;
    for (size_t i = 0; i < rgba.size(); ++i) diff += rgba[i] != o.rgba[i];
    return static_cast<double>(diff) / static_cast<double>(rgba.size());
}

Picture loadPng(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return p;
    // This packed format keeps red in the top byte of each 32-bit value on any byte order, which
    // the shifts in Picture rely on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(s);
    if (!c) return p;
    p.w = c->w;
    p.h = c->h;
    p.rgba.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
    for (int y = 0; y < p.h; ++y) {
        // The pitch is in bytes and may include padding after the pixels, so rows are stepped by
        // byte and copied one at a time.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        std::copy(row, row + p.w, p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * p.w);
    }
    SDL_FreeSurface(c);
    return p;
}

void DesktopTest::SetUpTestSuite() {
    // Pictures must not depend on the machine's graphics; sound must not need a sound card.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The final 0 keeps a video driver that was already chosen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

void DesktopTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = support::freshDir("sdl-" + std::string(info->test_suite_name()) + "-" + info->name());
}

void DesktopTest::TearDown() {
    // The app goes first because its data folder lies inside dir_.
    app_.reset();
    std::filesystem::remove_all(dir_);
}

DesktopApp& DesktopTest::open(const std::string& scene, int width, int height, bool mute,
                              std::function<void(engine::World&)> extra) {
    DesktopConfig c;
    c.width = width;
    c.height = height;
    c.mute = mute;
    c.vsync = false;
    c.dataDir = dir_ / "data";
    c.seed = 7;
    // The lambda holds its own copy of extra, so it stays valid after open() returns.
    c.registerScenes = [extra](engine::World& w) {
        demo::registerDemoScenes(w);
        if (extra) extra(w);
    };
    c.startScene = scene;
    std::string error;
    app_ = DesktopApp::create(c, error);
    if (!app_) ADD_FAILURE() << "no window: " << error;
    // Let the window system settle (it sends its own first events) before a test sends its own.
    frames(2);
    return *app_;
}

void DesktopTest::frames(int n) {
    // A fixed step makes 60 calls one second of app time, however fast the machine runs.
    for (int i = 0; i < n && app_; ++i) app_->frame(1.0f / 60.0f);
}

Picture DesktopTest::shoot(const std::string& name) {
    std::filesystem::path file = dir_ / (name + ".png");
    app_->world().capture().capture(file);
    app_->render();
    // The copy outlives TearDown; a failed copy lands in ec and does not fail the test.
    if (const char* keep = std::getenv("RELIC_KEEP_SHOTS")) {
        std::error_code ec;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return loadPng(file);
}

void DesktopTest::click(engine::Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(app_->window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(p.x));
    e.button.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&e);
    // The release reuses the press event, so both carry the same window and point.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void DesktopTest::moveMouse(engine::Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(app_->window());
    e.motion.x = static_cast<Sint32>(std::lround(p.x));
    e.motion.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&e);
}

void DesktopTest::key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(app_->window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    SDL_PushEvent(&e);
}

void DesktopTest::windowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(app_->window());
    e.window.event = event;
    SDL_PushEvent(&e);
}

engine::Vec2 DesktopTest::windowPointOf(const engine::GameObject& o) const {
    engine::Rect r = engine::canvasRect(o);
    return app_->windowBox().toOutput({r.x + r.w / 2, r.y + r.h / 2});
}

} // namespace platform::sdl::testing
