// The town side of the four prisoners met on the road: which vendors have been freed.
// The rescues themselves come with the vendors' own work.
#pragma once

#include "engine/object.h"
#include "shared/fields.h"

class RescueManager : public engine::Behaviour {
  public:
    bool prisoner1Rescued = false, prisoner2Rescued = false, prisoner3Rescued = false, prisoner4Rescued = false;
    void Prisoner1Saved();
    void Prisoner2Saved();
    void Prisoner3Saved();
    void Prisoner4Saved();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const {
        f.add("prisoner1Rescued", prisoner1Rescued);
        f.add("prisoner2Rescued", prisoner2Rescued);
        f.add("prisoner3Rescued", prisoner3Rescued);
        f.add("prisoner4Rescued", prisoner4Rescued);
    }
};
