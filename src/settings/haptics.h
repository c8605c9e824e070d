// Touch the player can feel: a short vibration on a critical hit, a boss's defeat and a purchase.
// The game only asks; a front end whose device can vibrate (the phone's browser) does it, the desktop
// does nothing. The player's switch in the settings is kept in the stored settings ("vibration", 1 on,
// the default, 0 off) and an ask made while it is off is dropped.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/object.h"

namespace engine {
class World;
}

enum class Buzz { Critical, BossDefeated, Purchase };

// The world's asks for a vibration: how many were made, and the length of the latest. A front end
// keeps the count it has done and vibrates when it moves (several asks in one frame make one buzz).
class Haptics {
  public:
    static constexpr const char* kSettingKey = "vibration";
    explicit Haptics(engine::World& world);

    bool on() const { return on_; }
    void setOn(bool on);
    void buzz(Buzz b);
    uint64_t asks() const { return asks_; }
    int milliseconds() const { return milliseconds_; }
    // The front end's side: the length of a buzz to make when asks came since `seen` (which it then
    // catches up), or nothing.
    std::optional<int> since(uint64_t& seen) const;
    // How long each moment shakes the phone: a light tick for a hit, a firmer one for a boss.
    static int millisecondsOf(Buzz b);

  private:
    engine::World* world_;
    bool on_ = true;
    uint64_t asks_ = 0;
    int milliseconds_ = 0;
};

Haptics& hapticsOf(engine::World& world);
inline void buzz(engine::World& world, Buzz b) { hapticsOf(world).buzz(b); }

// The settings' vibration switch: its button flips it, its "On" mark shows while it is on.
class VibrationSwitch : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> vibrationOn;
    void VibrationOnOff();
    void onStart() override;

  private:
    void showMark();
};
