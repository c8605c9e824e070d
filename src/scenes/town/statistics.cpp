#include "scenes/town/town_panels.h"

namespace scenes::town {

// The panel itself belongs to the road display (prefabs::buildManagers), which every scene with the
// managers shares; the town puts it on the stack, so it opens over the town's row and the road.
void stackStatistics(TownKit& kit) {
    if (kit.m.hud.statsPanel) kit.stack.add(*kit.m.hud.statsPanel);
}

} // namespace scenes::town
