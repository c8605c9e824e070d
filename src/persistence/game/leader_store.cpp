/*
 * Copies the leader manager's state into a record, written durably, and reads such a record back.
 */
#include "persistence/game/leader_store.h"

#include "persistence/save_store.h"
#include "town/leader_manager.h"

void SaveLoadLeaderManager::SaveLeaders(LeaderManager& LM) {
    ::SaveLeaders record;
    // buff() counts from 1 and the array from 0: n = 5 fills mobBuff[4].
    for (int n = 1; n <= 5; ++n) record.mobBuff[n - 1] = LM.buff(n);
    record.leaderSaved = LM.leaderSaved;
    engine::World& w = LM.world();
    persistence::saveRecord(w.files(), w.log(), record, persistence::Durability::Durable);
}

std::optional<::SaveLeaders> SaveLoadLeaderManager::LoadLeaders(engine::World& world) {
    return persistence::loadRecord<::SaveLeaders>(world.files(), world.log());
}
