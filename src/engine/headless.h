// Runs a world without a window: a fixed step, queued taps and keys, button presses by name.
#pragma once

#include <functional>

#include "engine/world.h"

namespace engine {

class HeadlessRunner {
  public:
    explicit HeadlessRunner(World& world, float step = 1.0f / 60.0f) : world_(world), step_(step) {}
    float stepSeconds() const { return step_; }
    void frame() { world_.step(step_); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs whole frames until at least `seconds` more simulated seconds have passed.
    void run(double seconds);
    // Runs until the condition holds (checked after each frame) or the time is up; true if it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);
    // A tap at canvas coordinates, seen by the next frame (which this runs).
    void tap(Vec2 canvasPos);
    // A tap on the world point (through the camera).
    void tapWorld(Vec2 worldPos);
    void key(const std::string& name);
    // Presses a shown button by its handler name, then runs one frame; false if none is shown.
    bool press(std::string_view handler);
    QueuedInput& input();

  private:
    World& world_;
    float step_;
};

} // namespace engine
