// Which outfits each party member owns, as the rest of the game reads it: the members (wearing an
// outfit needs it), the leaders' bonuses in the damage and the rewards, member 2's wave-skip chance.
// The armorer (ArmorerManager, armorer_manager.h) sells them; the world's single instance is the
// armorer's (world.the<OutfitsOwned>()).
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/world.h"

class OutfitsOwned : public engine::Behaviour {
  public:
    static constexpr int kMembers = 5;
    static constexpr int kOutfits = 3;

    // mob<N>Outfit<K>Owned: ownedOutfits[N-1][K-1].
    std::array<std::array<bool, kOutfits>, kMembers> ownedOutfits{};
    // Member N's third outfit is free to take (thirdOutfitFree[N-1]): it is an achievement's reward,
    // and the achievements say so once that reward is collected.
    std::array<bool, kMembers> thirdOutfitFree{};

    bool owns(int member, int outfit) const { return ownedOutfits[member - 1][outfit - 1]; }
    // How many of member N's three outfits are owned.
    int ownedCount(int member) const {
        int n = 0;
        for (bool b : ownedOutfits[static_cast<size_t>(member - 1)])
            n += b ? 1 : 0;
        return n;
    }

    void onCreated() override { world().claim(*this); }
};
