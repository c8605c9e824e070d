#include "scenes/town/upgrade_widgets.h"

#include <array>

#include "runs/scene_change.h"
#include "town/run_gate.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

void installRunGate(engine::World& w) {
    // The live scene flow at the moment of the press: the town is built again on every return, and
    // its second copy of the managers goes at once.
    RunGate& gate = w.state<RunGate>();
    // The callback holds the world by reference and looks up the SceneChange at each press. When
    // none is found, the press does nothing.
    gate.playGame = [&w] {
        if (auto* sc = w.findObjectOfType<SceneChange>()) sc->PlayGame();
    };
    gate.playWinterTerrorland = [&w] {
        if (auto* sc = w.findObjectOfType<SceneChange>()) sc->PlayWinterTerrorland();
    };
}

bool isOpen(const engine::Animator& panel) {
    return panel.state() == std::string_view{ui::kOpenedState}; // lengths first, then letters
}

// The box is 1160 high around y 640, so its top is at 60, the figure the balance line starts from
// before adding the title band. The closed offset of 1300 moves that top edge down to 1360.
ServicePanel servicePanel(TownKit& kit, engine::GameObject& parent, const std::string& name,
                          const std::string& title, const std::string& open, const std::string& close,
                          Color accent) {
    engine::World& w = kit.w;
    ServicePanel p;
    auto& panel = ui::panel(w, parent, name, {360, 640}, {690, 1160}, title);
    p.panel = &panel;
    p.motion = &panelOf(panel, open, close, {0, 1300}, false);
    kit.stack.add(panel);
    p.balance = &ui::label(w, panel, "Balance", "", {360, 60 + ui::kTitleBand + 16}, {640, 40}, 28, accent);
    return p;
}

void currencyIcon(engine::World& w, engine::GameObject& parent, const char* art, engine::Vec2 at,
                  float size) {
    auto& icon = ui::box(w, parent, std::string(art) + "Icon", at, {size, size}, kWhite, art);
    icon.get<engine::Image>()->raycastTarget = false;
}

} // namespace scenes::town
