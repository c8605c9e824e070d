// The scene record "/SaveVXScene.dat": where the run is, the run statistics of the scene flow, the
// hunting modes and the gauntlet's clock.
#pragma once

#include <optional>

#include "engine/world.h"
#include "persistence/save_records.h"

class SceneChange;

struct SaveLoadScene {
    // Builds the record from the scene flow and writes it over the file.
    static void SaveScene(SceneChange& SC);
    // The stored record, or nothing when the file is missing or holds another record.
    static std::optional<::SaveScene> LoadScene(engine::World& world);
};
