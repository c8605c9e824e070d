// The web build's entry points (the web's main.cpp): main() has the page bring the saves in from IndexedDB, then the page starts the
// game and calls in once an animation frame, and for every tap, key and visibility change. The
// test hook (window.relic in page.js) reaches the same operations as an input script.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/headless_run.h"
#include "app/options.h"
#include "app/state_dump.h"
#include "engine/ui.h"
#include "platform/web/web_app.h"

// The page takes a copy of the exported archive to offer as a download.
EM_JS(void, relic_js_exported, (const uint8_t* bytes, int size), { Module.relicExported = HEAPU8.slice(bytes, bytes + size); });

namespace {

std::unique_ptr<platform::web::WebApp> game;
std::string answer; // the text last handed to the page

const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void relic_start(double seed, int developer) {
    platform::web::WebConfig config;
    config.seed = static_cast<uint64_t>(seed);
    config.developer = developer != 0;
    game = std::make_unique<platform::web::WebApp>(config);
}

EMSCRIPTEN_KEEPALIVE void relic_frame(double dt) {
    if (game) game->frame(static_cast<float>(dt));
}
EMSCRIPTEN_KEEPALIVE void relic_resize(int width, int height) {
    if (game) game->resize(width, height);
}
// What the phone keeps at each edge (the notch, the home bar), in device pixels.
EMSCRIPTEN_KEEPALIVE void relic_safe_area(double top, double right, double bottom, double left) {
    if (game) game->setSafeArea({static_cast<float>(top), static_cast<float>(right), static_cast<float>(bottom), static_cast<float>(left)});
}
EMSCRIPTEN_KEEPALIVE void relic_tap(double x, double y) {
    if (game) game->tap(static_cast<float>(x), static_cast<float>(y));
}
EMSCRIPTEN_KEEPALIVE void relic_tap_canvas(double x, double y) {
    if (game) game->tapCanvas({static_cast<float>(x), static_cast<float>(y)});
}
EMSCRIPTEN_KEEPALIVE void relic_pointer(double x, double y, int inside, int held) {
    if (game) game->pointer(static_cast<float>(x), static_cast<float>(y), inside != 0, held != 0);
}
EMSCRIPTEN_KEEPALIVE void relic_key(const char* name) {
    if (game) game->key(name);
}
EMSCRIPTEN_KEEPALIVE void relic_background(int on) {
    if (game) game->setBackground(on != 0);
}
// Another tab plays now: this one has saved and stops.
EMSCRIPTEN_KEEPALIVE void relic_halt() {
    if (game) game->halt();
}
// A mouse over a button shows the hand, as on the desktop.
EMSCRIPTEN_KEEPALIVE int relic_hovering() { return game && game->hovering() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int relic_halted() { return game && game->halted() ? 1 : 0; }

// ---- the test hook -------------------------------------------------------------------------------
EMSCRIPTEN_KEEPALIVE const char* relic_press(const char* handler) {
    return give(game ? game->press(handler) : "the game has not started");
}
// Where the shown button bound to `handler` sits on the canvas, "x y w h", or "" when none is shown:
// browser tests touch the real button where a player would.
EMSCRIPTEN_KEEPALIVE const char* relic_button_rect(const char* handler) {
    engine::Button* b = game ? game->world().findButton(handler) : nullptr;
    if (!b) return give("");
    engine::Rect r = engine::canvasRect(b->gameObject());
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f %.2f", static_cast<double>(r.x), static_cast<double>(r.y),
                  static_cast<double>(r.w), static_cast<double>(r.h));
    return give(buf);
}
EMSCRIPTEN_KEEPALIVE const char* relic_dump_state() { return give(game ? app::dumpState(game->world()) : ""); }
EMSCRIPTEN_KEEPALIVE const char* relic_scene() { return give(game ? game->world().activeSceneName() : ""); }
EMSCRIPTEN_KEEPALIVE double relic_time() { return game ? game->world().time() : 0.0; }
EMSCRIPTEN_KEEPALIVE const char* relic_stats() {
    if (!game) return give("{}");
    const auto& s = game->stats();
    char buf[256];
    std::snprintf(buf, sizeof buf, "{\"frames\":%llu,\"stepMs\":%.4f,\"drawMs\":%.4f,\"presentMs\":%.4f,\"worstMs\":%.4f}",
                  static_cast<unsigned long long>(s.frames), s.stepMs, s.drawMs, s.presentMs, s.worstMs);
    return give(buf);
}
EMSCRIPTEN_KEEPALIVE void relic_reset_stats() {
    if (game) game->resetStats();
}

// The whole game headless, as `relic-road --headless --script`: a fresh world in a scratch folder,
// the script played on the fixed step, then the state dump (or "error: ..." when the script fails).
EMSCRIPTEN_KEEPALIVE const char* relic_headless(const char* script, double seed) {
    static int run = 0;
    std::string dir = "/scratch/" + std::to_string(++run);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/script.txt", std::ios::binary) << script;
    app::Options o;
    o.headless = true;
    o.seed = static_cast<uint64_t>(seed);
    o.script = dir + "/script.txt";
    o.dumpState = dir + "/dump.json";
    o.dataDir = dir + "/data";
    int rc = app::runHeadless(o);
    std::ifstream in(dir + "/dump.json", std::ios::binary);
    std::ostringstream dump;
    dump << in.rdbuf();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (rc != 0) return give("error: the headless run ended with status " + std::to_string(rc));
    return give(dump.str());
}

// ---- the page's save option ----------------------------------------------------------------------
EMSCRIPTEN_KEEPALIVE int relic_export() {
    static std::vector<uint8_t> archive;
    archive = game ? game->exportSaves() : std::vector<uint8_t>{};
    relic_js_exported(archive.data(), static_cast<int>(archive.size()));
    return static_cast<int>(archive.size());
}
// The largest file an import reads: a whole save set with its tar headers. The page refuses a larger
// file before reading a byte of it.
EMSCRIPTEN_KEEPALIVE double relic_import_limit() { return static_cast<double>(platform::web::maxArchiveBytes()); }
EMSCRIPTEN_KEEPALIVE const char* relic_import(const uint8_t* bytes, int size) {
    if (!game) return give("error: the game has not started");
    auto r = game->importSaves(std::span<const uint8_t>(bytes, static_cast<size_t>(size)));
    return give((r.ok ? "ok: " : "error: ") + r.message);
}

} // extern "C"

int main() {
    // The saves live in IndexedDB; the page's store brings them into the data folder, once this tab
    // holds the game, before the game starts.
    EM_ASM({ relicStore.boot(FS, '/data'); });
    return 0;
}
