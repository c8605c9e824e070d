/*
 * Fills the pool at start and looks for idle copies on request. Nothing marks a returned copy as
 * taken: until the caller activates it, the next call returns it again.
 */
#include "shared/pool.h"

namespace shared {

engine::GameObject& PoolBase::makeCopy() {
    engine::GameObject& copy = world().instantiate(pooledObject, gameObject().position(), holder.get());
    pooledObjects.emplace_back(&copy);
    return copy;
}

void PoolBase::onStart() {
    pooledObjects.clear();
    for (int32_t i = 0; i < pooledAmount; ++i) makeCopy().setActive(false);
}

engine::GameObject* PoolBase::GetPooledObject() {
    for (auto& ref : pooledObjects)
        if (ref && !ref->activeInHierarchy()) return ref.get();
    if (willIncrease) makeCopy().setActive(false);
    return nullptr;
}

} // namespace shared
