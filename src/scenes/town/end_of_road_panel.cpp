/*
 * Builds the end-of-road panel and leaves its control to SceneChange, which must already exist: it
 * stores the slide under its endOfTheRoad index and receives both presses, one to start over and
 * one to close. The panel joins kit.stack once its contents are in place.
 */
#include "scenes/town/town_panels.h"

#include "runs/scene_change.h"

namespace scenes::town {

using namespace ui::palette;

void buildEndOfTheRoad(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& end = ui::panel(w, kit.canvas, "EndoftheRoad", {360, 640}, {600, 500}, "The end of the road");
    sc.anim[SceneChange::endOfTheRoad] = &panelOf(end, "Open", "Close", {0, 1000}, false);
    ui::label(w, end, "Text", "The hunting modes are open.", {360, 580}, {560, 50}, 28, kWhite);
    ui::bind(w, end, {"StartOver", {250, 780}, {220, 90}, kPlay, "Again"}, "StartOver", sc,
             &SceneChange::StartOver);
    ui::bind(w, end, {"Close", {480, 780}, {200, 90}, kButton, "Close"}, "EndoftheRoadClose", sc,
             &SceneChange::EndoftheRoadClose);
    kit.stack.add(end);
}

} // namespace scenes::town
