#include "settings/accessibility_settings.h"

#include <algorithm>

#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

engine::Color stateColour(StateColour state, bool safePalette) {
    using engine::Color;
    // The usual look: a red health bar, a crimson dread bar, green for what can be bought and grey
    // for what cannot. The safe one tells them apart by brightness as well as hue (orange against
    // dark purple, bright blue against dark grey), for every kind of colour blindness.
    switch (state) {
    case StateColour::Health: return safePalette ? Color::rgb(240, 140, 0) : Color::rgb(200, 40, 40);
    case StateColour::Dread: return safePalette ? Color::rgb(120, 40, 150) : Color::rgb(170, 30, 40);
    case StateColour::Affordable: return safePalette ? Color::rgb(40, 150, 230) : Color::rgb(60, 150, 70);
    case StateColour::Locked: return safePalette ? Color::rgb(66, 66, 70) : Color::rgb(110, 110, 110);
    // A reward waiting: gold, or a deep pink that no colour vision takes for the others.
    case StateColour::Collectable: return safePalette ? Color::rgb(210, 60, 140) : Color::rgb(200, 120, 20);
    }
    return {};
}

void AccessibilitySettings::onCreated() { world().claim(*this); }

void AccessibilitySettings::onStart() {
    engine::Settings& s = world().settings();
    reducedMotion = s.getInt(kReducedMotionKey, 0) != 0;
    largeText = s.getInt(kLargeTextKey, 0) != 0;
    safePalette = s.getInt(kSafePaletteKey, 0) != 0;
    ++world().state<Changes>().count;
    showMarks();
    wakeColourings();
}

void AccessibilitySettings::wakeColourings() {
    // The sleeping ones that are switched off wake as they are switched on again.
    for (StateColouring* c : world().findObjectsOfType<StateColouring>()) c->wake();
}

void AccessibilitySettings::flip(bool& value, const char* key) {
    value = !value;
    world().settings().setInt(key, value ? 1 : 0);
    world().settings().flush();
    ++world().state<Changes>().count;
    showMarks();
    wakeColourings();
}

void AccessibilitySettings::ReducedMotionOnOff() { flip(reducedMotion, kReducedMotionKey); }
void AccessibilitySettings::LargeTextOnOff() { flip(largeText, kLargeTextKey); }
void AccessibilitySettings::SafePaletteOnOff() { flip(safePalette, kSafePaletteKey); }

void AccessibilitySettings::showMarks() {
    shared::setActive(reducedMotionOn, reducedMotion);
    shared::setActive(largeTextOn, largeText);
    shared::setActive(safePaletteOn, safePalette);
}

AccessibilitySettings::Look AccessibilitySettings::look(const engine::World& world) {
    if (const auto* a = world.the<AccessibilitySettings>(); a && a->started())
        return {a->reducedMotion, a->largeText, a->safePalette};
    const engine::Settings& s = world.settings();
    return {s.getInt(kReducedMotionKey, 0) != 0, s.getInt(kLargeTextKey, 0) != 0, s.getInt(kSafePaletteKey, 0) != 0};
}

engine::Color AccessibilitySettings::colour(const engine::World& world, StateColour state) {
    return stateColour(state, look(world).safePalette);
}


void AccessibilitySettings::describe(shared::Fields& f) const {
    f.add("reducedMotion", reducedMotion);
    f.add("largeText", largeText);
    f.add("safePalette", safePalette);
}

void StateColouring::onStart() { changes_ = &world().state<AccessibilitySettings::Changes>(); }

void StateColouring::onUpdate() {
    engine::Image* img = image.get();
    if (!img) return;
    if (!known_ || seen_ != changes_->count || seenState_ != state) {
        colour_ = AccessibilitySettings::colour(world(), state);
        seen_ = changes_->count;
        seenState_ = state;
        known_ = true;
    }
    img->color = colour_.withAlpha(img->color.a);
    // Nothing else puts a colour on these images but the purchases' own affordable mark, which
    // writes the same one: until the player's choice changes, every frame would write it again.
    sleep();
}
