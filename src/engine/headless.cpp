/*
 * Advances a world in whole fixed steps; input is handed over first, then one frame runs to
 * consume it.
 */
#include "engine/headless.h"

namespace engine {

void HeadlessRunner::run(double seconds) {
    // The slack keeps a clock rounded just under the target from costing an extra frame.
    double end = world_.time() + seconds - 1e-9;
    while (world_.time() < end) frame();
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = world_.time() + maxSeconds;
    while (world_.time() < end) {
        frame();
        if (done()) return true;
    }
    // With maxSeconds at zero or below no frame runs, and this is the only check.
    return done();
}

QueuedInput& HeadlessRunner::input() { return dynamic_cast<QueuedInput&>(world_.input()); }

void HeadlessRunner::tap(Vec2 canvasPos) {
    input().tap(canvasPos);
    frame();
}

void HeadlessRunner::tapWorld(Vec2 worldPos) { tap(world_.camera().worldToCanvas(worldPos)); }

void HeadlessRunner::key(const std::string& name) {
    input().key(name);
    frame();
}

bool HeadlessRunner::press(std::string_view handler) {
    bool ok = world_.press(handler);
    frame();
    return ok;
}

} // namespace engine
