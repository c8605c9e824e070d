/*
 * Builds the road's two buttons, one for the return menu and one for the weapons, each inside a
 * see-through box. SceneChange holds the boxes' animators, while the taps go to SceneChange for
 * the first button and to the menus object for the second.
 */
#include "scenes/town/town_panels.h"

#include "meta/button_test.h"
#include "runs/scene_change.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

void buildRoadButtons(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    const layout::Slot& home = layout::kTownButton;
    // The box has no colour of its own and shares the button's place and size; the animator works
    // on the box, and the button goes with it as its child.
    auto& back = ui::box(w, kit.canvas, "BacktoTown", home.pos, home.size, Color{0, 0, 0, 0});
    sc.anim[SceneChange::backtoTownButton] = &panelOf(back, "backtoTownOn", "backtoTownOff", {200, 0}, false);
    ui::bind(w, back, {"Button", home.pos, home.size, kButton, "Town"}, "OpenRTTMenu", sc, &SceneChange::OpenRTTMenu);
    const layout::Slot& arm = layout::kEquip;
    auto& equip = ui::box(w, kit.canvas, "Equip", arm.pos, arm.size, Color{0, 0, 0, 0});
    sc.anim[SceneChange::equipButton] = &panelOf(equip, "equipButtonOn", "equipButtonOff", {-200, 0}, false);
    ui::bind(w, equip, {"Button", arm.pos, arm.size, kButton, "Equip"}, "WeaponBGOpen", *kit.x.menus,
             &buttonTest::WeaponBGOpen);
}

} // namespace scenes::town
