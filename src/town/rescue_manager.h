// The town side of the four prisoners met on the road: which vendors have been freed.
// The rescues themselves come with the vendors' own work.
#pragma once

#include "engine/object.h"

class RescueManager : public engine::Behaviour {
  public:
    bool prisoner1Rescued = false, prisoner2Rescued = false, prisoner3Rescued = false, prisoner4Rescued = false;
    void Prisoner1Saved();
    void Prisoner2Saved();
    void Prisoner3Saved();
    void Prisoner4Saved();
};
