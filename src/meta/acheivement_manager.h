// The nine achievements. Only the boss count and the collected flags are kept so far; the
// achievements' steps, their collecting and rewards come with their own work.
#pragma once

#include <array>
#include <cstdint>

#include "engine/object.h"
#include "shared/fields.h"

class AcheivementManager : public engine::Behaviour {
  public:
    // Bosses defeated outside the boss gauntlet.
    int32_t bossKillCount = 0;
    // ach<N>_<S>Collected: achCollected[N-1][S-1], true once step S's reward of achievement N has
    // been collected (achievement 4 has three steps). The armorer's third outfits wait for step 7.
    std::array<std::array<bool, 7>, 9> achCollected{};

    bool collected(int achievement, int step) const {
        return achCollected[static_cast<size_t>(achievement - 1)][static_cast<size_t>(step - 1)];
    }

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const {
        f.add("bossKillCount", bossKillCount);
    }
};
