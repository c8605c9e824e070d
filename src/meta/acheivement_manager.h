// The nine achievements. Only the boss count is kept so far; the achievements' steps and rewards
// come with their own work.
#pragma once

#include <cstdint>

#include "engine/object.h"

class AcheivementManager : public engine::Behaviour {
  public:
    // Bosses defeated outside the boss gauntlet.
    int32_t bossKillCount = 0;
};
