// The armorer: which outfits each party member owns, the outfit shop's panels and the town icon.
// Buying outfits comes with the armorer's own work; the rest of the game reads the ownership flags.
#pragma once

#include <array>

#include "engine/animator.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class ArmorerManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> armorerIcon;
    // mobNOutfitKOwned: ownedOutfits[N-1][K-1].
    std::array<std::array<bool, 3>, 5> ownedOutfits{};

    bool owns(int member, int outfit) const { return ownedOutfits[member - 1][outfit - 1]; }
    // How many of member N's three outfits are owned.
    int ownedCount(int member) const;

    void ArmorerIconOpen();
    void ArmorerIconClose();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
