// The leaders file "/SaveVXLeader.dat": the chosen leader and whether it came back from the file.
#pragma once

#include <optional>

#include "engine/world.h"
#include "persistence/save_records.h"

class LeaderManager;

struct SaveLoadLeaderManager {
    // Builds the record from the leader manager and writes it over the file.
    static void SaveLeaders(LeaderManager& LM);
    // The stored record, or nothing when the file is missing or holds another record.
    static std::optional<::SaveLeaders> LoadLeaders(engine::World& world);
};
