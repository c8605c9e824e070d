// The accessibility section of the settings: reduced motion (no shake, flash or scatter; damage
// numbers fade in place), large text (no label below 28.8 canvas pixels, 18 pixels on a 450x800
// screen) and a palette a colour-blind player can tell apart for the states the game colours: health,
// dread, affordable, locked and collectable (a reward waiting to be taken). Each switch is kept in the stored settings ("reducedMotion",
// "largeText", "safePalette", 1 on, 0 off) and takes effect at once; the front end and the effects
// read them through look(), which also answers before the town's settings exist (the splash screens).
#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}
namespace shared {
class Fields;
}

// The states the interface colours, each with its colour in the usual and in the safe palette.
enum class StateColour { Health, Dread, Affordable, Locked, Collectable };
engine::Color stateColour(StateColour state, bool safePalette);

class AccessibilitySettings : public engine::Behaviour {
  public:
    static constexpr const char* kReducedMotionKey = "reducedMotion";
    static constexpr const char* kLargeTextKey = "largeText";
    static constexpr const char* kSafePaletteKey = "safePalette";
    // With large text on, no label is drawn smaller than this (canvas pixels of the 720-wide canvas).
    static constexpr float kLargeTextFloor = engine::kLargeTextFloor;

    bool reducedMotion = false;
    bool largeText = false;
    bool safePalette = false;
    // The switches' "on" marks, shown while each is on.
    engine::Ref<engine::GameObject> reducedMotionOn, largeTextOn, safePaletteOn;

    void ReducedMotionOnOff();
    void LargeTextOnOff();
    void SafePaletteOnOff();

    struct Look {
        bool reducedMotion = false;
        bool largeText = false;
        bool safePalette = false;
    };
    // What the player chose: the live settings' switches, or the stored ones before they exist.
    static Look look(const engine::World& world);
    // A state's colour in the palette the player chose.
    static engine::Color colour(const engine::World& world, StateColour state);
    // The size a label of `size` canvas pixels is drawn at: unchanged, or with large text grown by
    // a sixth (titles that are large already stay) and never below the floor.
    static float textSize(float size, bool largeText) { return engine::textSize(size, largeText); }

    // Counts the changes of the player's choice in this world (the settings starting, a switch
    // flipped), so what follows the choice reads it again only when it moves.
    struct Changes {
        uint64_t count = 0;
    };

    void onCreated() override;
    void onStart() override;

    // Its value fields, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    void flip(bool& value, const char* key);
    void showMarks();
    // The state colourings work their colour out again (they sleep while the choice stands).
    void wakeColourings();
};

// Keeps an image in a state's colour of the chosen palette (a health bar, the dread bar, a buy
// button), its own opacity kept. The colour is put on the image when it starts and again when the
// player's choice changes (or the colouring is switched on again); a state changed meanwhile is
// shown by whoever changes it (a purchase's affordable mark).
class StateColouring : public engine::Behaviour {
  public:
    StateColour state = StateColour::Health;
    engine::Ref<engine::Image> image;
    void onStart() override;
    void onUpdate() override;

  private:
    const AccessibilitySettings::Changes* changes_ = nullptr;
    uint64_t seen_ = 0;
    StateColour seenState_ = StateColour::Health;
    bool known_ = false;
    engine::Color colour_{};
};
