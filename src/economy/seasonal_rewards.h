// The winter event's four rewards collected, as the rest of the game reads them: member 1 may wear its
// fourth outfit once the final reward is collected. The event itself (SeasonalManager,
// seasonal_manager.h) keeps them; the world's single instance is the event's.
#pragma once

#include "engine/object.h"

class SeasonalRewards : public engine::Behaviour {
  public:
    bool enemyRewardCollected = false, bossRewardCollected = false, relicGobRewardCollected = false,
         finalRewardCollected = false;

    bool allRewardsCollected() const {
        return enemyRewardCollected && bossRewardCollected && relicGobRewardCollected && finalRewardCollected;
    }
};
