#include "scenes/town/town_panels.h"

#include "combat/rescue_manager.h"
#include "meta/game_stats_manager.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "scenes/screen_layout.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

// A button of the top bar that says what it opens by its icon alone.
engine::GameObject& iconButton(engine::GameObject& button, const layout::Slot& at, const char* icon) {
    auto& picture = ui::box(button.world(), button, "Icon", at.pos, {44, 44}, kWhite, icon);
    picture.get<engine::Image>()->raycastTarget = false;
    return picture;
}

void buildTownButtons(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    // Everything of the town's own interface rides on "Shops", which slides away when a run starts.
    auto& shops = w.create("Shops", &kit.canvas);
    sc.anim[SceneChange::shops] = &panelOf(shops, "Open", "Closed", {0, 300}, true);
    // The main action, at the foot of the scene over the member cards.
    const layout::Slot& p = layout::kPlayButton;
    auto& play = ui::box(w, kit.canvas, "PlayButton", p.pos, p.size, Color{0, 0, 0, 0});
    sc.anim[SceneChange::playButton2] = &panelOf(play, "PlayOn2", "PlayOff2", {0, 300}, true);
    auto& playButton = ui::bind(w, play, {"Play", p.pos, p.size, kPlay, ""}, "OpenLeaderSelection", sc,
                                &SceneChange::OpenLeaderSelection);
    auto& caption = ui::label(w, playButton.gameObject(), "Label", "Play", p.pos, p.size, 46);
    caption.bold = true;
    // The lifetime statistics, at the right end of the top bar beside the settings.
    const layout::Slot& s = layout::kStatsButton;
    auto& stats = ui::bind(w, shops, {"Statistics", s.pos, s.size, Color::rgb(70, 80, 110), ""}, "BGOpen",
                           *kit.m.GSM, &GameStatsManager::BGOpen);
    iconButton(stats.gameObject(), s, "icon:stats");
    // The wizard stands by the town's gate once he is freed, and offers his portal.
    const layout::Slot& wiz = layout::kWizard;
    const layout::Slot& portal = layout::kPortalButton;
    auto& wizard = ui::box(w, kit.canvas, "Wizard", portal.pos, portal.size, Color{0, 0, 0, 0});
    wizard.get<engine::Image>()->raycastTarget = false;
    sc.anim[SceneChange::wizard] = &panelOf(wizard, "Open", "Close", {0, 0}, true);
    kit.x.rm->wizardClosed = &wizard;
    wizard.setActive(false);
    auto& figure = ui::box(w, wizard, "Figure", wiz.pos, wiz.size, kWhite, "wizard");
    figure.get<engine::Image>()->raycastTarget = false;
    auto& portalButton = ui::bind(w, wizard, {"Portal", portal.pos, portal.size, Color::rgb(80, 60, 150), ""},
                                  "OpenPortalMenu", *kit.x.wsm, &WaveStartManager::OpenPortalMenu);
    auto& swirl = ui::box(w, portalButton.gameObject(), "Icon", portal.at(-portal.size.x / 2 + 30, 0), {40, 40},
                          kWhite, "icon:portal");
    swirl.get<engine::Image>()->raycastTarget = false;
    auto& word = ui::label(w, portalButton.gameObject(), "Label", "Portal", portal.at(22, 0), {96, 40}, 28);
    word.bold = true;
}

} // namespace scenes::town
