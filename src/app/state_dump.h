// The game state as one JSON object, for scripts and tests: the active scene, every manager's public
// fields by their game names, as each manager describes them beside its class (numbered families
// written out as their numbered names), and every text label with its object path, text and whether
// it is shown. Keys come in a fixed order and nothing in it depends on the wall clock or on
// addresses, so the same session gives the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "shared/fields.h"

namespace app {

using shared::Fields;
using shared::jsonNumber;
using shared::jsonString;

// The whole dump, ending with a newline.
std::string dumpState(const engine::World& world);
// The class names of the managers the dump shows, in the dump's order.
std::vector<std::string_view> dumpedManagers();

} // namespace app
