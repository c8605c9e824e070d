// The road moves, the party does not: while the party walks, every tile of the backdrop and the
// strip carrying the road's things slide left; while party member 1 fights they stand still, and only
// the clouds (and the weather) keep drifting.
#pragma once

#include <vector>

#include "combat/background.h"
#include "engine/object.h"

class Mob;

class GameManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<Background>> background;
    std::vector<engine::Ref<Background>> clouds;
    // Party member 1, looked up when the manager starts.
    engine::Ref<Mob> mob;

    void onStart() override;
    void onUpdate() override;
};
