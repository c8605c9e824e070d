// Shows its object's interface group only while a condition of the game holds, every frame (the
// leader's crown while a leader is chosen). The game's own show and hide of what lies below are left
// as they are; this only decides whether the group is seen.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/ui.h"

namespace scenes::ui {

class ShownWhile : public engine::Behaviour {
  public:
    std::function<bool()> condition;
    void onStart() override { onUpdate(); }
    void onUpdate() override;
};

} // namespace scenes::ui
