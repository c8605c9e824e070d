/*
 * Connects the browser page to the game world. The constructor assembles the world's services, a
 * renderer and a sound player; after that the page drives everything through frame(), which steps
 * the world, plays sound, draws and hands over the pixels. Taps and keys are queued on an input
 * object that the world owns. Two flags gate the work: in the background the world stops stepping
 * and taps and keys are dropped, while halting ends frames for good, since no code here clears it.
 */
#include "platform/web/web_app.h"

#include <emscripten.h>

#include <ctime>

#include "platform/canvas/letterbox.h"
#include "platform/web/web_files.h"
#include "savegame/save_load_manager.h"
#include "scenes/game_scenes.h"
#include "settings/accessibility_settings.h"
#include "settings/haptics.h"

// The page puts the frame on its canvas (page.js, Module.relicPresent).
EM_JS(void, relic_js_present, (const uint32_t* pixels, int width, int height), {
    Module.relicPresent(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height);
});
// A short buzz where the phone can (page.js, Module.relicVibrate).
EM_JS(void, relic_js_vibrate, (int milliseconds), { Module.relicVibrate(milliseconds); });
// With "noopener" the new tab gets no handle back to the game's window.
EM_JS(void, relic_js_open_url, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace platform::web {

namespace {

// Outside addresses open in a new tab of the player's browser, http and https only.
class WebUrlOpener : public engine::UrlOpener {
  public:
    explicit WebUrlOpener(engine::Log& log) : log_(log) {}
    bool open(const std::string& url) override {
        if (!engine::isOpenableUrl(url)) {
            log_.error("Not opened (not a web address): " + url);
            return false;
        }
        relic_js_open_url(url.c_str());
        return true;
    }

  private:
    engine::Log& log_;
};

} // namespace

WebApp::WebApp(const WebConfig& config) {
    engine::Platform p;
    p.log = std::make_unique<engine::Log>();
    p.log->echo = true; // the browser's console
    // Stays valid after p is moved into the world: the move passes on the pointer, not the Log
    // itself.
    engine::Log& log = *p.log;
    p.files = std::make_unique<WebFiles>(config.dataDir);
    p.settings = std::make_unique<engine::FileSettings>(*p.files, log);
    auto input = std::make_unique<engine::QueuedInput>();
    // The raw pointer is taken before the move, which leaves the local one null. The world owns
    // the queue, so input_ is usable only while world_ lives.
    input_ = input.get();
    p.input = std::move(input);
    p.ads = std::make_unique<engine::LocalAds>();
    p.urls = std::make_unique<WebUrlOpener>(log);
    p.capture = std::make_unique<engine::RecordingScreenCapture>();
    p.seed = config.seed;
    world_ = std::make_unique<engine::World>(std::move(p));
    renderer_ = std::make_unique<canvas::Renderer>(log, config.fontDir);
    // Nothing but the renderer paints on the page's frame, so each frame paints only what moved.
    renderer_->paintOnlyWhatChanged(true);
    // Comes before the start scene loads, because the player's constructor registers the clip
    // lengths with the world's audio.
    audio_ = std::make_unique<WebAudio>(world_->audio(), log);
    scenes::registerGameScenesWith(*world_, {.developer = config.developer});
    world_->loadScene(scenes::kStartScene);
}

// Members are destroyed in reverse order of declaration, so audio_, which refers to the world's
// audio and log, goes before world_.
WebApp::~WebApp() = default;

void WebApp::resize(int width, int height) { surface_.resize(width, height); }

canvas::Letterbox WebApp::box() const {
    return canvas::Letterbox::fit(static_cast<float>(surface_.width()), static_cast<float>(surface_.height()), safe_);
}

void WebApp::frame(float dt) {
    if (halted_) return;
    double t0 = emscripten_get_now();
    // Until the page has given a size there is nothing to fit or draw, yet the world still steps.
    if (surface_.width() > 0 && surface_.height() > 0) world_->setScreen(box().screen);
    if (!background_) world_->step(dt);
    audio_->update();
    if (std::optional<int> ms = hapticsOf(*world_).since(buzzesSeen_)) relic_js_vibrate(*ms);
    double t1 = emscripten_get_now();
    if (surface_.width() > 0 && surface_.height() > 0) {
        const AccessibilitySettings::Look chosen = AccessibilitySettings::look(*world_);
        renderer_->draw(*world_, surface_, box(), {chosen.largeText, chosen.reducedMotion}, pointer_);
    }
    double t2 = emscripten_get_now();
    if (surface_.width() > 0 && surface_.height() > 0) relic_js_present(surface_.data(), surface_.width(), surface_.height());
    double t3 = emscripten_get_now();
    ++stats_.frames;
    // This sum also covers the sound update and the buzz, not the world's step alone.
    stats_.stepMs += t1 - t0;
    stats_.drawMs += t2 - t1;
    stats_.presentMs += t3 - t2;
    // Steps of 4, 6 and 2 ms make a 12 ms frame, kept only if no earlier frame was slower.
    stats_.worstMs = std::max(stats_.worstMs, t3 - t0);
}

void WebApp::tap(float x, float y) {
    const canvas::Letterbox b = box();
    // A tap on the bars around the canvas is dropped, not moved to the nearest edge.
    if (!background_ && b.onCanvas({x, y})) input_->tap(b.toCanvas({x, y}));
}

void WebApp::tapCanvas(engine::Vec2 canvasPoint) {
    if (!background_) input_->tap(canvasPoint);
}

void WebApp::pointer(float x, float y, bool inside, bool held) {
    const canvas::Letterbox b = box();
    pointer_.canvas = b.toCanvas({x, y});
    pointer_.inside = inside && b.onCanvas({x, y});
    pointer_.held = held;
    input_->movePointer(pointer_.canvas);
}

void WebApp::key(const std::string& name) {
    if (!background_) input_->key(name);
}

void WebApp::setBackground(bool on) {
    // A repeated notice must not run the pause sweep twice. After a halt it must not run at all,
    // or the old progress in memory would be written over imported files.
    if (background_ == on || halted_) return;
    background_ = on;
    audio_->pause(on);
    // Going to the background is the game's chance to save: the pause sweep runs here.
    world_->notifyPause(on);
}

std::string WebApp::press(const std::string& handler) {
    if (background_) return "the game is in the background";
    if (!world_->findButton(handler)) return "no shown button is bound to \"" + handler + "\"";
    world_->press(handler);
    return "";
}

std::vector<uint8_t> WebApp::exportSaves() {
    // Once halted, memory may hold progress older than the files, so they are exported as they
    // stand, without a sweep.
    if (!halted_)
        if (auto* saves = world_->findObjectOfType<SaveLoadManager>()) saves->SaveSweep();
    return exportDataDir(world_->files(), static_cast<int64_t>(std::time(nullptr)));
}

ImportResult WebApp::importSaves(std::span<const uint8_t> archive) {
    ImportResult r = importDataDir(world_->files(), world_->log(), archive);
    if (r.ok) {
        // The store holds the imported set and nothing of the old one.
        mirrorStore();
        // A refused import never gets here, so the game plays on.
        halt();
    }
    return r;
}

void WebApp::halt() {
    halted_ = true;
    // frame() now returns at once and will not touch the sound again, so it is silenced here.
    // Nothing is saved: a caller that wants the progress kept calls setBackground(true) first, as
    // that does nothing after a halt.
    audio_->pause(true);
}

} // namespace platform::web
