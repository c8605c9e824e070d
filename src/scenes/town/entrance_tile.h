// The face of a town entrance in the services' grid: over its button, the service's icon at the left
// and its name with a line under it (what waits there: "event", a countdown, a mode), all letting the
// taps through to the button. Every entrance of the grid looks alike, whoever builds it.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/screen_layout.h"

namespace scenes::town {

struct EntranceFace {
    engine::GameObject* icon = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* line = nullptr;
    // Where the line stands, for a mark that takes its place (the gauntlet's "Open").
    layout::Slot lineSlot{};
};

// Dresses `button` (a button of `slot`'s size, bound already) with the icon (an art id), the caption
// and the line in `lineColour`.
EntranceFace entranceFace(engine::World& w, engine::GameObject& button, const layout::Slot& slot, const std::string& icon,
                          const std::string& caption, const std::string& line, engine::Color lineColour);

} // namespace scenes::town
