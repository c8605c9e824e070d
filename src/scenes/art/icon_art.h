// The interface's small icons: the rating stars, the completed achievement's trophy, the two follow
// pages' signs (a heart and a camera) and the achievements' waiting mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/art/art_shape.h"

namespace scenes::art {

// The shapes of an icon id into `out`; false when the id is not an icon.
bool iconRecipe(std::string_view id, std::vector<ArtShape>& out);
// Every icon id: "star", "star:dim", "trophy", "heart", "camera", "notice".
std::vector<std::string> iconIds();

} // namespace scenes::art
