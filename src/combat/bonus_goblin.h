// The bonus goblin: thirty seconds after its spawner starts, and thirty seconds after each goblin has
// left, a goblin runs onto the road (never in the town). It paces to and fro between two turning
// points for up to two minutes; tapped, it vanishes and opens the offer window; untapped, it leaves
// when its time is up. SpawnBonusGoblin is the timer that sends it, BonusGoblin the goblin itself.
#pragma once

#include "combat/pools.h"
#include "engine/object.h"
#include "engine/presentation.h"

namespace shared {
class Fields;
}

class RunState;
class MixLevels;
class BonusGobManager;
class CurrencyManager;

class SpawnBonusGoblin : public engine::Behaviour {
  public:
    // Seconds a goblin waits before it comes, and after the last one left.
    static constexpr float kGoblinPause = 30.0f;

    // Seconds until the next goblin may come.
    float bonusGobSpawnTimer = kGoblinPause;
    // A goblin has been sent and has not left.
    bool bonusGobSpawned = false;
    engine::Ref<ObjectPool> bonusGob;
    engine::Ref<engine::GameObject> bonusGobSpawnLoc;
    engine::Ref<RunState> SC;
    engine::Ref<MixLevels> sfx;

    // Sends one goblin.
    void BonusGobSpawn();

    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

class BonusGoblin : public engine::Behaviour {
  public:
    // Seconds a goblin stays on the road.
    static constexpr float kGoblinStay = 120.0f;

    float bonusGobTimer = kGoblinStay;
    // Running speed, world units a second.
    float speed = 1.0f;
    bool left = false;
    bool right = false;
    bool goblinTapped = false;
    // Its own picture, mirrored while it runs right.
    engine::Ref<engine::Sprite> bonusGoblin;
    engine::Ref<SpawnBonusGoblin> SPG;
    engine::Ref<BonusGobManager> BGM;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<MixLevels> sfx;

    // One running step in that direction.
    void bonusGobMoveLeft();
    void bonusGobMoveRight();
    // The goblin leaves: back to its pool, and the spawner counts thirty seconds again.
    void GobDestroyer();

    void onCreated() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;
    void onTapped() override;

  private:
    void runLeft();
    void runRight();
};
