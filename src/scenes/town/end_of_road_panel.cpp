#include "scenes/town/town_panels.h"

#include "runs/scene_change.h"
#include "scenes/screen_layout.h"

namespace scenes::town {

using namespace ui::palette;

namespace {
constexpr float kEndOfTheRoadHoldSeconds = 1.5f;
} // namespace

void buildEndOfTheRoad(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    // Above the fight, whose taps carry on as the party walks up to the end.
    const float buttons = layout::kFightTop - 30 - 45;
    auto& end = ui::panel(w, kit.canvas, "EndoftheRoad", {360, 430}, {600, 440}, "The end of the road");
    sc.anim[SceneChange::endOfTheRoad] = &panelOf(end, "Open", "Close", {0, 1000}, false);
    ui::label(w, end, "Text", "The hunting modes are open.", {360, 400}, {560, 50}, 28, kWhite);
    ui::bind(w, end, {"StartOver", {250, buttons}, {220, 90}, kPlay, "Again"}, "StartOver", sc,
             &SceneChange::StartOver);
    ui::bind(w, end, {"Close", {480, buttons}, {200, 90}, kButton, "Close"}, "EndoftheRoadClose", sc,
             &SceneChange::EndoftheRoadClose);
    kit.stack.add(end);
    // The party reaches the end while the player is still tapping at the last fight: a tap that
    // lands on Close or Again in the first moment would put the panel away before it was seen.
    kit.stack.holdTaps(end, kEndOfTheRoadHoldSeconds);
}

} // namespace scenes::town
