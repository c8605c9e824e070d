#include "scenes/town/town_panels.h"

#include "meta/button_test.h"
#include "runs/scene_change.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

void buildRoadButtons(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& back = ui::box(w, kit.canvas, "BacktoTown", {640, 250}, {130, 70}, Color{0, 0, 0, 0});
    sc.anim[SceneChange::backtoTownButton] = &panelOf(back, "backtoTownOn", "backtoTownOff", {200, 0}, false);
    ui::bind(w, back, {"Button", {640, 250}, {130, 70}, kButton, "Town"}, "OpenRTTMenu", sc,
             &SceneChange::OpenRTTMenu);
    auto& equip = ui::box(w, kit.canvas, "Equip", {80, 250}, {120, 70}, Color{0, 0, 0, 0});
    sc.anim[SceneChange::equipButton] = &panelOf(equip, "equipButtonOn", "equipButtonOff", {-200, 0}, false);
    ui::bind(w, equip, {"Button", {80, 250}, {120, 70}, kButton, "Equip"}, "WeaponBGOpen", *kit.x.menus,
             &buttonTest::WeaponBGOpen);
}

} // namespace scenes::town
