#include "scenes/town/upgrade_widgets.h"

#include <array>
#include <cmath>

#include "engine/dotnet_format.h"
#include "runs/scene_change.h"
#include "shared/arithmetic.h"
#include "town/run_gate.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

const char* memberTitle(int member) {
    static constexpr std::array<const char*, 5> kTitles = {"Swordsman", "Spearman", "Hammerer", "Macebearer",
                                                           "Axeman"};
    return kTitles[static_cast<size_t>(member - 1)];
}

std::string damageChange(int member, float before, float after) {
    // Small damages grow by fractions: a tenth shows the step.
    auto figure = [](float d) {
        if (d < 10000.0f && d != std::floor(d)) return engine::dotnet::formatCustom(d, "#0.0");
        return shared::abbreviatedAmount(d).value_or(engine::dotnet::toString(d));
    };
    return std::string(memberTitle(member)) + " " + figure(before) + " \u2192 " + figure(after);
}

void installRunGate(engine::World& w) {
    // The live scene flow at the moment of the press: the town is built again on every return, and
    // its second copy of the managers goes at once.
    RunGate& gate = w.state<RunGate>();
    gate.playGame = [&w] {
        if (auto* sc = w.findObjectOfType<SceneChange>()) sc->PlayGame();
    };
    gate.playWinterTerrorland = [&w] {
        if (auto* sc = w.findObjectOfType<SceneChange>()) sc->PlayWinterTerrorland();
    };
}

bool isOpen(const engine::Animator& panel) {
    return panel.state() == ui::kOpenedState;
}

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
