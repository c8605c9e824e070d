/*
 * Polls the write health each frame and touches the line and strip only when its version differs
 * from the one last shown.
 */
#include "savegame/save_notice.h"

#include "engine/world.h"

std::string SaveNotice::lineFor(const std::string& reason) { return "Progress is not being saved: " + reason; }

void SaveNotice::onUpdate() {
    const engine::WriteHealth& health = world().files().writeHealth();
    uint64_t version = health.version();
    if (version == shown_) return;
    shown_ = version;
    engine::WriteHealth::State s = health.state();
    // An empty string clears the old reason.
    if (text) text->text = s.failing ? lineFor(s.reason) : std::string();
    if (strip) strip->setActive(s.failing);
}
