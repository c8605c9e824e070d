// The window the bonus goblin opens when it is tapped: it offers relics for watching a short advert
// (its Watch button belongs to the adverts, AdManager) or to go on without.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"

class MixLevels;

class BonusGobManager : public engine::Behaviour {
  public:
    // The offer window: triggers "open" and "close".
    engine::Ref<engine::Animator> bonusGobWindow;
    engine::Ref<MixLevels> sfx;

    void Open();
    // Button handler.
    void Close();
};
