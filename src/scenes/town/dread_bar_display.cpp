#include "scenes/town/town_panels.h"

#include "meta/accessibility_settings.h"
#include "runs/dread_bar.h"

namespace scenes::town {

using namespace ui::palette;

void buildDreadBar(TownKit& kit) {
    auto& dread = ui::box(kit.w, kit.canvas, "DreadBar", {360, 190}, {420, 26}, kDim);
    kit.x.db->DBAnim = &panelOf(dread, "Open", "Close", {0, -120}, false);
    auto& fill = ui::box(kit.w, dread, "Fill", {360, 190}, {410, 18}, engine::Color::rgb(170, 30, 40));
    fill.get<engine::Image>()->fill = engine::Fill::Horizontal;
    fill.get<engine::Image>()->fillAmount = 0;
    kit.x.db->dreadBarFill = fill.get<engine::Image>();
    auto& dreadColour = fill.add<StateColouring>(); // the palette the player chose
    dreadColour.state = StateColour::Dread;
    dreadColour.image = fill.get<engine::Image>();
}

} // namespace scenes::town
