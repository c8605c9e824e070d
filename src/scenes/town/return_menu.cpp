/*
 * Builds the window that asks before a run is left and shows the run's relic counter in it.
 * SceneChange holds its animator, and both buttons call back into that same object.
 */
#include "scenes/town/town_panels.h"

#include "runs/scene_change.h"

namespace scenes::town {

using engine::Vec2;
using namespace ui::palette;

void buildReturnMenu(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& rtt = ui::panel(w, kit.canvas, "RTTMenu", {360, 640}, {560, 420}, "Return to town?");
    sc.anim[SceneChange::RTTMenu] = &panelOf(rtt, "RTTMenuOpen", "RTTMenuClose", {0, 900}, false);
    ui::label(w, rtt, "Caption", "Relics for this run", {360, 580}, {500, 44}, 28, kWhite);
    // The run's relics leave the road display for the menu that pays them.
    engine::GameObject& relics = kit.m.hud.relicToAdd->gameObject();
    relics.setParent(&rtt);
    // localPosition counts from the parent, so the panel's position is taken off the canvas point;
    // otherwise the counter would be shifted by it.
    relics.localPosition = Vec2{360, 640} - rtt.position();
    relics.size = {300, 60};
    kit.m.hud.relicToAdd->fontSize = 44;
    ui::bind(w, rtt, {"Confirm", {250, 760}, {200, 90}, kPlay, "Return"}, "ReturntoTown", sc,
             &SceneChange::ReturntoTown);
    ui::bind(w, rtt, {"Cancel", {470, 760}, {200, 90}, kClose, "Stay"}, "CloseRTTMenu", sc,
             &SceneChange::CloseRTTMenu);
    kit.stack.add(rtt);
}

} // namespace scenes::town
