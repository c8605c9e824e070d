#include "scenes/town/town_panels.h"

#include "meta/button_test.h"
#include "settings/accessibility_settings.h"
#include "settings/haptics.h"
#include "settings/mix_levels.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

float buildAccessibilitySection(TownKit& kit, engine::GameObject& panel, float top) {
    engine::World& w = kit.w;
    AccessibilitySettings& access = *kit.m.access;
    auto& heading = ui::label(w, panel, "Accessibility", "Accessibility", {360, top + 24}, {520, 48}, 34, kTitle);
    heading.bold = true;
    struct Row {
        const char* name;
        const char* caption;
        const char* handler;
        void (AccessibilitySettings::*flip)();
        engine::Ref<engine::GameObject> AccessibilitySettings::*mark;
    };
    static const Row kRows[] = {
        {"ReducedMotion", "Reduced motion", "ReducedMotionOnOff", &AccessibilitySettings::ReducedMotionOnOff,
         &AccessibilitySettings::reducedMotionOn},
        {"LargeText", "Large text", "LargeTextOnOff", &AccessibilitySettings::LargeTextOnOff,
         &AccessibilitySettings::largeTextOn},
        {"SafePalette", "Colour-safe palette", "SafePaletteOnOff", &AccessibilitySettings::SafePaletteOnOff,
         &AccessibilitySettings::safePaletteOn},
    };
    float y = top + 100;
    for (const Row& r : kRows) {
        ui::label(w, panel, std::string(r.name) + "Caption", r.caption, {255, y}, {330, 60}, 32, kWhite).align =
            engine::Align::Left;
        // The switch, its "On" mark shown while the setting is on.
        access.*r.mark = &ui::toggle(w, panel, r.name, {545, y}, r.handler, access, r.flip);
        y += 96;
    }
    return y;
}

namespace {

// A switch of the sound section: its "On" mark shows while the sound is on (the sound player shows
// and hides the mark from the stored level every frame).
void soundSwitch(TownKit& kit, engine::GameObject& panel, const char* name, const char* caption, float y,
                 const char* handler, void (MixLevels::*flip)(), engine::Ref<engine::GameObject> MixLevels::*mark) {
    engine::World& w = kit.w;
    MixLevels& sfx = *kit.m.sfx;
    ui::label(w, panel, std::string(name) + "Caption", caption, {255, y}, {330, 60}, 32, kWhite).align =
        engine::Align::Left;
    auto& on = ui::toggle(w, panel, name, {545, y}, handler, sfx, flip);
    on.setActive(true);
    sfx.*mark = &on;
}

// The vibration switch, with the sound: on a phone that can, a critical hit, a boss's defeat and a
// purchase give a short buzz.
void vibrationSwitch(TownKit& kit, engine::GameObject& panel, float y) {
    engine::World& w = kit.w;
    VibrationSwitch& vibration = panel.add<VibrationSwitch>();
    ui::label(w, panel, "VibrationCaption", "Vibration", {255, y}, {330, 60}, 32, kWhite).align = engine::Align::Left;
    auto& on = ui::toggle(w, panel, "Vibration", {545, y}, "VibrationOnOff", vibration, &VibrationSwitch::VibrationOnOff);
    on.setActive(true);
    vibration.vibrationOn = &on;
}

// The credits, opened from the settings; in a game started for a developer the developer panel opens
// from their foot. A player's game offers no way in: its actions stay bound for tests and scripts.
void buildCredits(TownKit& kit) {
    engine::World& w = kit.w;
    MixLevels& sfx = *kit.m.sfx;
    auto& credits = ui::panel(w, kit.canvas, "Credits", {360, 640}, {600, 700}, "Credits");
    sfx.credits = &panelOf(credits, "Open", "Close", {0, 1300}, false);
    auto& name = ui::label(w, credits, "Game", "Relic Road", {360, 430}, {540, 60}, 44, kGold);
    name.bold = true;
    ui::label(w, credits, "Team", "Made by the Relic Road team.", {360, 500}, {540, 50}, 30, kWhite);
    ui::label(w, credits, "Made", "Its pictures, its music and its sounds are made by the game itself as it plays.",
              {360, 590}, {540, 100}, 28, kWhite);
    ui::label(w, credits, "Font", "Its letters are DejaVu Sans.", {360, 680}, {540, 44}, 28, kWhite);
    ui::label(w, credits, "Thanks", "Thank you for playing!", {360, 750}, {540, 44}, 28, kTitle);
    if (kit.developer)
        ui::bind(w, credits, {"Developer", {250, 880}, {190, 70}, kButton, "Developer"},
                 "DBugOpen", *kit.x.menus, &buttonTest::DBugOpen);
    ui::bind(w, credits, {"Close", {kit.developer ? 470.0f : 360.0f, 880}, {190, 70}, kClose, "Close"},
             "CloseCredits", sfx, &MixLevels::CloseCredits);
    kit.stack.add(credits);
}

} // namespace

void buildSettingsPanel(TownKit& kit) {
    engine::World& w = kit.w;
    MixLevels& sfx = *kit.m.sfx;
    // The entrance, with the town's own buttons (hidden on the road).
    if (engine::GameObject* shops = kit.canvas.find("Shops")) {
        const layout::Slot& at = layout::kSettingsButton;
        auto& open = ui::bind(w, *shops, {"Settings", at.pos, at.size, Color::rgb(70, 80, 110), ""}, "OpenSettings",
                              sfx, &MixLevels::OpenSettings);
        iconButton(open.gameObject(), at, "icon:gear");
    }
    constexpr engine::Vec2 kAt{360, 640}, kSize{600, 990};
    auto& panel = ui::panel(w, kit.canvas, "Settings", kAt, kSize, "Settings");
    sfx.settings = &panelOf(panel, "open", "close", {0, 1000}, false);
    // The settings menu's sections stack down the panel: the sound first, then accessibility.
    const float top = kAt.y - kSize.y / 2 + ui::kTitleBand;
    auto& heading = ui::label(w, panel, "Sound", "Sound", {360, top + 24}, {520, 48}, 34, kTitle);
    heading.bold = true;
    soundSwitch(kit, panel, "Music", "Music", top + 100, "MusicOnOff", &MixLevels::MusicOnOff, &MixLevels::musicOn);
    soundSwitch(kit, panel, "Effects", "Sound effects", top + 196, "SFXOnOff", &MixLevels::SFXOnOff, &MixLevels::sfxOn);
    vibrationSwitch(kit, panel, top + 292);
    const float end = buildAccessibilitySection(kit, panel, top + 354);
    ui::bind(w, panel, {"Credits", {250, end + 64}, {190, 76}, kButton, "Credits"}, "OpenCredits", sfx,
             &MixLevels::OpenCredits);
    ui::bind(w, panel, {"Close", {470, end + 64}, {190, 76}, kClose, "Close"}, "CloseSettings", sfx,
             &MixLevels::CloseSettings);
    kit.stack.add(panel);
    buildCredits(kit);
}

} // namespace scenes::town
