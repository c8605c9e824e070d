// The pool design shared by the enemy, boss, essence and loot pools: copies of one template made when
// the pool starts, handed out by activating them and given back by deactivating them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/world.h"

namespace shared {

class PoolBase : public engine::Behaviour {
  public:
    engine::Template pooledObject;
    int32_t pooledAmount = 10;
    bool willIncrease = true;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
    // Where the copies are made: at the top of the scene (and gone with it) unless a holder is given,
    // under which they live as long as it does (the goblin's pool, which outlives every scene).
    engine::Ref<engine::GameObject> holder;

    // Makes `pooledAmount` copies, each deactivated, in creation order.
    void onStart() override;
    // The first copy that is not active in the scene. When every copy is in use and the pool may grow,
    // one more copy is made but the caller still gets none: the new copy waits in the pool, inactive,
    // for a later call (a copy left active would walk into the road on its own, uncounted).
    engine::GameObject* GetPooledObject();

  protected:
    engine::GameObject& makeCopy();
};

} // namespace shared
