#include "scenes/town/town_panels.h"

#include "runs/scene_change.h"
#include "scenes/panel_stack.h"

namespace scenes::town {

using engine::Color;

void buildOverlay(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    // The boss's arrival, large across the road: a dark band and the warning in red over it. Like
    // the stage's banner it stands under an open panel, so the dialog a player reads stays whole.
    auto& alerts = ui::canvas(w, "Alerts", ui::PanelStack::kRaisedOrder - 5, kit.m.root);
    auto& alert = ui::box(w, alerts, "BossAlert", {360, 520}, {720, 150}, Color::rgb(20, 6, 10, 0.78f));
    alert.get<engine::Image>()->raycastTarget = false;
    auto& edge = ui::box(w, alert, "Edge", {360, 447}, {720, 4}, Color::rgb(200, 40, 40));
    edge.get<engine::Image>()->raycastTarget = false;
    auto& edge2 = ui::box(w, alert, "Edge2", {360, 593}, {720, 4}, Color::rgb(200, 40, 40));
    edge2.get<engine::Image>()->raycastTarget = false;
    engine::Text& warning = ui::label(w, alert, "Text", "A boss approaches!", {360, 520}, {700, 110}, 56,
                                      Color::rgb(240, 70, 60));
    warning.bold = true;
    alert.add<engine::CanvasGroup>().blocksRaycasts = false;
    sc.anim[SceneChange::bossAlert] = &alert.add<engine::Animator>(ui::alertController("Play"));
    sc.anim[SceneChange::bossAlert]->jumpTo("Clear");
    auto& top = ui::canvas(w, "Overlay", 100, kit.m.root);
    auto& flash = ui::box(w, top, "WaveSkip", {360, 640}, {720, 1280}, Color::rgb(255, 250, 220));
    flash.get<engine::Image>()->raycastTarget = false;
    sc.anim[SceneChange::waveSkipTransition] = &flash.add<engine::Animator>(ui::fadeController("start"));
    sc.anim[SceneChange::waveSkipTransition]->jumpTo("Clear");
    auto& fade = ui::box(w, top, "Fade", {360, 640}, {720, 1280}, Color::rgb(0, 0, 0));
    sc.anim[SceneChange::transition] = &fade.add<engine::Animator>(ui::fadeController("end"));
    sc.anim[SceneChange::transition]->jumpTo("Clear");
}

} // namespace scenes::town
