#include "scenes/town/town_panels.h"

#include "meta/accessibility_settings.h"
#include "meta/mix_levels.h"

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
        // The switch: a button that reads "Off", and over it the "On" mark while the setting is on
        // (the mark lets the tap through to the button).
        ui::bind(w, panel, {r.name, {545, y}, {150, 70}, kButton, "Off"}, r.handler, access, r.flip);
        auto& on = ui::box(w, panel, std::string(r.name) + "On", {545, y}, {150, 70}, kPlay);
        on.get<engine::Image>()->cornerRadius = 12;
        on.get<engine::Image>()->raycastTarget = false;
        ui::label(w, on, "Label", "On", {545, y}, {150, 70}, 30);
        on.setActive(false);
        access.*r.mark = &on;
        y += 96;
    }
    return y;
}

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
    auto& panel = ui::panel(w, kit.canvas, "Settings", {360, 640}, {600, 560}, "Settings");
    sfx.settings = &panelOf(panel, "open", "close", {0, 1000}, false);
    // The settings menu's sections stack down the panel; accessibility is the first.
    const float top = 640 - 280 + ui::kTitleBand;
    const float end = buildAccessibilitySection(kit, panel, top);
    ui::bind(w, panel, {"Close", {360, end + 20}, {200, 80}, kButton, "Close"}, "CloseSettings", sfx,
             &MixLevels::CloseSettings);
    kit.stack.add(panel);
}

} // namespace scenes::town
