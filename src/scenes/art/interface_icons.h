// The interface's own icons, for what is said without words: the settings' gear, the statistics'
// tally, the member cards' blade for damage, the winter event's snowflake, the portal's swirl. Square.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/art/art_shape.h"

namespace scenes::art {

// The shapes of an icon id ("icon:gear", "icon:stats", "icon:blade", "icon:snowflake", "icon:portal")
// into `out`; false when the id is not one of them.
bool interfaceIconRecipe(std::string_view id, std::vector<ArtShape>& out);
// Every icon id.
std::vector<std::string> interfaceIconIds();

} // namespace scenes::art
