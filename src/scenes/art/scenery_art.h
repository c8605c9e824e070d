// The scenery's recipes: each theme's sky (or back wall), far and near layers and ground, the
// weather sheets, the foreground obstacles and the cloud.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/art/art_shape.h"

namespace scenes::art {

// The shapes of a scenery id into `out`; false when the id is not scenery or not known.
bool sceneryRecipe(std::string_view id, std::vector<ArtShape>& out);
// Every scenery id: each layer of each theme, each weather, each obstacle, the cloud.
std::vector<std::string> sceneryIds();

} // namespace scenes::art
