// The four prisoners on the road: the blacksmith, the alchemist, the artificer and the wizard.
// Party member 1 frees each one it reaches; what a rescue opens comes with the vendors' own work.
#pragma once

#include "engine/object.h"

class Prisoner : public engine::Behaviour {
  public:
    bool prisonerSaved = false;
    void BlacksmithRescued();
};

class Prisoner2 : public engine::Behaviour {
  public:
    bool prisoner2Saved = false;
    void AlchemistRescued();
};

class Prisoner3 : public engine::Behaviour {
  public:
    bool prisoner3Saved = false;
    void ArtificerRescued();
};

class Prisoner4 : public engine::Behaviour {
  public:
    bool prisoner4Saved = false;
    void WizardRescued();
};
