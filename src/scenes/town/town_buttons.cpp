#include "scenes/town/town_panels.h"

#include "economy/game_stats_manager.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "town/rescue_manager.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

// The row stands just over the member cards.
constexpr float kRowY = 1110;

void buildTownButtons(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& shops = w.create("Shops", &kit.canvas);
    sc.anim[SceneChange::shops] = &panelOf(shops, "Open", "Closed", {0, 300}, true);
    auto& play = ui::box(w, kit.canvas, "PlayButton", {360, kRowY}, {300, 100}, Color{0, 0, 0, 0});
    sc.anim[SceneChange::playButton2] = &panelOf(play, "PlayOn2", "PlayOff2", {0, 300}, true);
    ui::bind(w, play, {"Play", {360, kRowY}, {300, 100}, kPlay, "Play"}, "OpenLeaderSelection", sc,
             &SceneChange::OpenLeaderSelection);
    ui::bind(w, shops, {"Statistics", {90, kRowY}, {130, 90}, kButton, "Stats"}, "BGOpen", *kit.m.GSM,
             &GameStatsManager::BGOpen);
    // The wizard stands by the town's gate once he is freed, and offers his portal.
    auto& wizard = ui::box(w, kit.canvas, "Wizard", {630, kRowY - 40}, {140, 200}, Color{0, 0, 0, 0});
    wizard.get<engine::Image>()->raycastTarget = false;
    sc.anim[SceneChange::wizard] = &panelOf(wizard, "Open", "Close", {0, 0}, true);
    kit.x.rm->wizardClosed = &wizard;
    wizard.setActive(false);
    auto& figure = ui::box(w, wizard, "Figure", {640, kRowY - 112}, {80, 112}, kWhite, "wizard");
    figure.get<engine::Image>()->raycastTarget = false;
    ui::bind(w, wizard, {"Portal", {630, kRowY}, {130, 90}, Color::rgb(80, 60, 150), "Portal"},
             "OpenPortalMenu", *kit.x.wsm, &WaveStartManager::OpenPortalMenu);
}

} // namespace scenes::town
