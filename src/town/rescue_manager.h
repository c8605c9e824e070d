// The town side of the four prisoners met on the road: which vendors have been freed. The rescues
// themselves come with the vendors' own work.
#pragma once

#include <array>

#include "engine/object.h"

namespace shared {
class Fields;
}

class RescueManager : public engine::Behaviour {
  public:
    // prisonerRescued[N-1] is prisoner<N>Rescued: the vendor freed from prison N is open in town.
    std::array<bool, 4> prisonerRescued{};

    bool rescued(int n) const { return prisonerRescued[static_cast<size_t>(n - 1)]; }
    // Prisoner<N>Saved: member 1 has reached prisoner N.
    void PrisonerSaved(int n);

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
