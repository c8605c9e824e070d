// The town: the one hierarchy that survives every scene change (the managers, the interface and the
// party), and the town's own scenery. A second copy that arrives when the town is loaded again
// removes itself, so the first one lives on with the run state.
#pragma once

#include "engine/world.h"

namespace scenes {

// `developer`: the credits show the developer panel's entrance.
void buildTown(engine::World& w, bool developer = false);

} // namespace scenes
