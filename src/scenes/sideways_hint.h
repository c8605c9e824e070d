// A phone held sideways shows the game's portrait column in the middle; the scene at either side is
// veiled and says how to see the whole game. Built once with the road display; it follows the screen
// every frame and shows nothing on a phone held upright or a tablet.
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/ui.h"

namespace scenes::ui {

class SidewaysHint : public engine::Behaviour {
  public:
    static constexpr const char* kText = "Turn your phone upright to play";
    // The veils at the left and the right, each with its line of text.
    std::array<engine::GameObject*, 2> veils{};
    std::array<engine::GameObject*, 2> lines{};
    void onStart() override { onUpdate(); }
    void onUpdate() override;
};

// The hint on its own canvas over the interface, under `parent`.
SidewaysHint& buildSidewaysHint(engine::World& w, engine::GameObject& parent);

} // namespace scenes::ui
