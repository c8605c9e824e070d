// A floating damage number. FloatingText is the game's rule: the copy drifts a little to a random
// side, rises a world unit a second and is gone after destroyTime. FloatingTextLook is how it is
// seen: the label (a child of the copy) pops in large, rises and scatters to a side picked by a
// counter so that no two numbers land on each other, newer numbers pushing older ones up, and fades
// out; a critical one is bigger, flashes where it lands and shakes the screen. With reduced motion
// the number stands still where it appeared, only the newest shows, and it fades.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/ui.h"

class FloatingText : public engine::Behaviour {
  public:
    struct Vec3 {
        float x = 0, y = 0, z = 0;
    };
    float destroyTime = 1.0f;
    // Only x and y are used.
    Vec3 randomIntesity{};

    void onStart() override;
    void onUpdate() override;
};

class FloatingTextLook : public engine::Behaviour {
  public:
    bool critical = false;
    // The label (a child of the number, so the rule's own drift never shows) and its flash.
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::ParticleEffect> flash;
    // It appears this far above where the game puts it, clear of the health display.
    float startAbove = 0.42f;
    // How far the number rises and how long it takes, in world units and seconds.
    float rise = 0.9f;
    float riseSeconds = 0.7f;
    // How large it pops in, times its size, and how quickly it settles.
    float popScale = 1.7f;
    float popSeconds = 0.09f;
    // It fades over the end of its life.
    float fadeFrom = 0.7f;
    float life = 1.0f;

    // Where the label stands now, in world units, and its letters' height.
    engine::Vec2 shownAt() const { return shown_; }
    float shownHeight() const;
    float opacity() const;

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroyed() override;

  private:
    void leave();
    void place(bool reducedMotion);
    static void stack(engine::World& world);
    engine::Vec2 anchor_{};
    engine::Vec2 shown_{};
    double born_ = 0;
    int lane_ = 0;
    float scale_ = 1.0f;
    float alpha_ = 1.0f;
    float fontSize_ = 0.0f;
    float floor_ = -1e9f; // the lowest it may stand, clear of the number after it
    bool hidden_ = false;  // too old to show among the newer ones
    engine::Color colour_{};
    bool listed_ = false;
};
