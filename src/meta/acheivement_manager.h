// The nine achievements. Only the boss count is kept so far; the achievements' steps and rewards
// come with their own work.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "shared/fields.h"

class AcheivementManager : public engine::Behaviour {
  public:
    // Bosses defeated outside the boss gauntlet.
    int32_t bossKillCount = 0;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const {
        f.add("bossKillCount", bossKillCount);
    }
};
