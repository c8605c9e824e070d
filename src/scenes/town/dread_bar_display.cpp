// The dread bar along the top while on the road: "Dread" on a dark track that fills to the right, a
// mark where the warning starts, and a frame that lights up and pulses once the bar is two thirds
// full, so a glance tells how near the forced way home is.
#include "scenes/town/town_panels.h"

#include <cmath>

#include "combat/dread_bar.h"
#include "settings/accessibility_settings.h"

namespace scenes::town {

using namespace ui::palette;

namespace {

// From here on the frame warns: two thirds of the bar.
constexpr float kWarnAt = 2.0f / 3.0f;

class DreadBarWarning : public engine::Behaviour {
  public:
    engine::Ref<DreadBar> bar;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> caption;
    float pulse = 0.0f;

    void onUpdate() override {
        if (!bar || !frame) return;
        const bool warn = bar->fill() >= kWarnAt;
        pulse = warn ? pulse + deltaTime() : 0.0f;
        // Twice a second, between bright and brighter: brightness, not hue alone, carries the warning.
        const float glow = warn ? 0.75f + 0.25f * std::cos(pulse * 4.0f * 3.14159265f) : 0.0f;
        frame->color = warn ? kDreadWarning.withAlpha(glow) : kDreadFrame;
        if (caption) caption->color = warn ? kDreadWarning : kWhite;
    }
};

} // namespace

void buildDreadBar(TownKit& kit) {
    const layout::Slot& at = layout::kDread;
    const engine::Vec2 inner = at.size - engine::Vec2{12, 12};
    auto& dread = ui::box(kit.w, kit.canvas, "DreadBar", at.pos, at.size, kDreadFrame);
    dread.get<engine::Image>()->cornerRadius = 10.0f;
    kit.x.db->DBAnim = &panelOf(dread, "Open", "Close", {0, -120}, false);
    auto& track = ui::box(kit.w, dread, "Track", at.pos, inner, kDim);
    track.get<engine::Image>()->raycastTarget = false;
    track.get<engine::Image>()->cornerRadius = 6.0f;
    auto& fill = ui::box(kit.w, dread, "Fill", at.pos, inner, kDread);
    fill.get<engine::Image>()->fill = engine::Fill::Horizontal;
    fill.get<engine::Image>()->fillAmount = 0;
    fill.get<engine::Image>()->cornerRadius = 6.0f;
    kit.x.db->dreadBarFill = fill.get<engine::Image>();
    auto& dreadColour = fill.add<StateColouring>(); // the palette the player chose
    dreadColour.state = StateColour::Dread;
    dreadColour.image = fill.get<engine::Image>();
    const float innerLeft = at.pos.x - inner.x / 2;
    auto& mark = ui::box(kit.w, dread, "WarnMark", {innerLeft + inner.x * kWarnAt, at.pos.y}, {3, inner.y},
                         kWhite.withAlpha(0.5f));
    mark.get<engine::Image>()->raycastTarget = false;
    auto& caption = ui::label(kit.w, dread, "Caption", "Dread", {innerLeft + 8 + 50, at.pos.y}, {100, 28}, 22, kWhite);
    caption.align = engine::Align::Left;
    caption.bold = true;
    auto& warning = dread.add<DreadBarWarning>();
    warning.bar = kit.x.db;
    warning.frame = dread.get<engine::Image>();
    warning.caption = &caption;
}

} // namespace scenes::town
