#include "scenes/town/town_panels.h"

#include "runs/scene_change.h"

namespace scenes::town {

using engine::Color;

void buildOverlay(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& top = ui::canvas(w, "Overlay", 100, kit.m.root);
    auto& alert = ui::label(w, top, "BossAlert", "A boss approaches!", {360, 420}, {600, 80}, 44,
                            Color::rgb(230, 60, 50));
    sc.anim[SceneChange::bossAlert] = &alert.gameObject().add<engine::Animator>(ui::fadeController("Play"));
    sc.anim[SceneChange::bossAlert]->jumpTo("Clear");
    auto& flash = ui::box(w, top, "WaveSkip", {360, 640}, {720, 1280}, Color::rgb(255, 250, 220));
    flash.get<engine::Image>()->raycastTarget = false;
    sc.anim[SceneChange::waveSkipTransition] = &flash.add<engine::Animator>(ui::fadeController("start"));
    sc.anim[SceneChange::waveSkipTransition]->jumpTo("Clear");
    auto& fade = ui::box(w, top, "Fade", {360, 640}, {720, 1280}, Color::rgb(0, 0, 0));
    sc.anim[SceneChange::transition] = &fade.add<engine::Animator>(ui::fadeController("end"));
    sc.anim[SceneChange::transition]->jumpTo("Clear");
}

} // namespace scenes::town
