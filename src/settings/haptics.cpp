/*
 * Counts the asks made while the switch is on and keeps only the latest length, so a reader of
 * since() finds news by comparing its own count with the total, while VibrationSwitch flips the
 * world's Haptics and redraws its mark from it.
 */
#include "settings/haptics.h"

#include "engine/world.h"
#include "shared/scene_refs.h"

Haptics::Haptics(engine::World& world) : world_(&world) {
    on_ = world.settings().getInt(kSettingKey, 1) != 0;
}

void Haptics::setOn(bool on) {
    on_ = on;
    world_->settings().setInt(kSettingKey, on ? 1 : 0);
    world_->settings().flush();
}

int Haptics::millisecondsOf(Buzz b) {
    switch (b) {
    case Buzz::Critical: return 18;
    case Buzz::Purchase: return 30;
    case Buzz::BossDefeated: return 70;
    }
    return 0;
}

void Haptics::buzz(Buzz b) {
    if (!on_) return;
    ++asks_;
    milliseconds_ = millisecondsOf(b);
}

std::optional<int> Haptics::since(uint64_t& seen) const {
    if (seen == asks_) return std::nullopt;
    // Catching up to the total in one step turns three waiting asks into a single buzz.
    seen = asks_;
    return milliseconds_;
}

Haptics& hapticsOf(engine::World& world) { return world.state<Haptics>(); }

void VibrationSwitch::onStart() { showMark(); }

void VibrationSwitch::VibrationOnOff() {
    Haptics& h = hapticsOf(world());
    h.setOn(!h.on());
    showMark();
}

void VibrationSwitch::showMark() { shared::setActive(vibrationOn, hapticsOf(world()).on()); }
