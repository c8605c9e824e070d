// What the three upgrade services' panels share: the members' titles, a panel's frame with its title
// and the balance it spends, the buy buttons' colouring (scenes/town/buy_colouring.h), and the gate
// that turns their entrance buttons into the run's start once a leader is chosen.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/ui.h"
#include "scenes/town/buy_colouring.h"
#include "scenes/town/leader_bonus.h"
#include "scenes/town/town_panels.h"

namespace scenes::town {

// The town's services start a run through the scene flow when a leader is chosen (town/run_gate.h).
void installRunGate(engine::World& w);

// True while a panel made with panelOf is open.
bool isOpen(const engine::Animator& panel);


// A panel of the stack: a box with a title along its top and a line under it that shows the balance
// the panel spends ("You have 1,234 relics"); it slides in from below on `open`.
struct ServicePanel {
    engine::GameObject* panel = nullptr;
    engine::Animator* motion = nullptr;
    engine::Text* balance = nullptr;
};
ServicePanel servicePanel(TownKit& kit, engine::GameObject& parent, const std::string& name,
                          const std::string& title, const std::string& open, const std::string& close,
                          engine::Color accent);

// An icon of a currency ("gold", "essence", "relic": the same pictures as in the top bar) before a price.
void currencyIcon(engine::World& w, engine::GameObject& parent, const char* art, engine::Vec2 at, float size);

} // namespace scenes::town
