#include "scenes/town/town_panels.h"

#include "economy/game_stats_manager.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

void buildTownButtons(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& shops = w.create("Shops", &kit.canvas);
    sc.anim[SceneChange::shops] = &panelOf(shops, "Open", "Closed", {0, 300}, true);
    auto& play = ui::box(w, kit.canvas, "PlayButton", {360, 1150}, {300, 110}, Color{0, 0, 0, 0});
    sc.anim[SceneChange::playButton2] = &panelOf(play, "PlayOn2", "PlayOff2", {0, 300}, true);
    ui::bind(w, play, {"Play", {360, 1150}, {300, 110}, kPlay, "Play"}, "OpenLeaderSelection", sc,
             &SceneChange::OpenLeaderSelection);
    ui::bind(w, shops, {"Statistics", {90, 1150}, {130, 90}, kButton, "Stats"}, "BGOpen", *kit.m.GSM,
             &GameStatsManager::BGOpen);
    ui::bind(w, shops, {"Portal", {630, 1150}, {130, 90}, Color::rgb(80, 60, 150), "Portal"},
             "OpenPortalMenu", *kit.x.wsm, &WaveStartManager::OpenPortalMenu);
    auto& wizard =
        ui::box(w, kit.canvas, "Wizard", {630, 1040}, {90, 90}, Color::rgb(80, 60, 150, 0.6f), "prisoner");
    wizard.get<engine::Image>()->raycastTarget = false;
    sc.anim[SceneChange::wizard] = &panelOf(wizard, "Open", "Close", {0, 0}, false);
}

} // namespace scenes::town
