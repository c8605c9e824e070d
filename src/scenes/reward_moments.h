// Rewards that land. What a balance gains flies to its counter in the top bar (a coin, a crystal, a
// gem, from the fight or from the button that paid it); as the first one lands the counter ticks up
// to the new balance and pulses. A boss chest bursts open under its gold in large outlined figures; a
// purchase shows what it changed ("Swordsman 3 → 6"); a collected trophy gets a burst over its button
// (its fanfare is the achievement's sound). With reduced motion nothing flies or bursts: the counter
// ticks and pulses in place.
//
// It is all presentation on the game's clock. The balance labels keep the text the rules give them
// at every frame (a ticking figure is drawn over a label while its own letters are hidden), so the
// game's state is the same with or without the moments.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/reward_cues.h"
#include "economy/wallet.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/ui.h"
#include "settings/accessibility_settings.h"

namespace prefabs {
struct Managers;
}

namespace scenes::ui {

class RewardMoments : public engine::Behaviour {
  public:
    // How long a reward flies, a counter ticks and pulses, and the large moments stay, in seconds.
    static constexpr double kFlight = 0.55, kTick = 0.45, kPulse = 0.3, kChest = 1.6, kChange = 2.2,
                            kFanfare = 1.2;

    struct Counter {
        engine::Ref<engine::Text> rule;    // the balance as the rules write it
        engine::Ref<engine::Text> ticking; // the figure drawn over it while it ticks
        engine::Ref<engine::GameObject> icon, pill;
        std::vector<engine::Ref<engine::GameObject>> tokens; // what flies, reused
    };
    std::array<Counter, 3> counters;
    // The canvas the moments are drawn on (over the open panels).
    engine::Ref<engine::GameObject> layer;
    engine::Ref<engine::GameObject> chest;
    engine::Ref<engine::Text> chestAmount;
    engine::Ref<engine::ParticleEffect> chestBurst;
    engine::Ref<engine::GameObject> change;
    engine::Ref<engine::Text> changeText, changeNote;
    engine::Ref<engine::GameObject> fanfare;
    engine::Ref<engine::ParticleEffect> fanfareBurst;
    engine::Ref<engine::Text> fanfareStar;

    // A purchase made: its change ("Swordsman 3 → 6") and a line under it ("" for none).
    void purchased(const std::string& what, const std::string& note = {});
    // A trophy collected at `at` (canvas pixels of the screen).
    void trophy(engine::Vec2 at);

    // The figure a counter shows now: the balance itself once every reward has landed.
    double shown(Currency c) const { return ticks_[static_cast<size_t>(c)].shown; }
    // Nothing is in the air or ticking.
    bool settled() const;

    void onCreated() override;
    void onStart() override;
    void onFrameEnd() override;

  private:
    struct Flight {
        double startAt = 0;
        engine::Vec2 from, to;
        size_t token = 0;
    };
    struct Tick {
        bool known = false;
        double seen = 0;  // the balance last met
        double shown = 0; // the figure on show
        double from = 0;
        double startAt = -1; // ticking since (-1: still)
        double pulseAt = -1;
        std::vector<Flight> flights;
        size_t nextToken = 0;
        engine::Color ruleColour{};
        double written = -1; // the whole figure the ticking label last wrote
        // At rest since the last look, everything it shows written (in the scene loaded then):
        // while its balance stays, the next look would write the same again.
        bool settled = false;
        uint64_t settledIn = 0;
    };
    std::array<Tick, 3> ticks_;
    const Wallet* wallet_ = nullptr;
    RewardCues* cues_ = nullptr;
    const AccessibilitySettings::Changes* changes_ = nullptr;
    uint64_t seenChanges_ = ~uint64_t{0};
    bool still_ = false;
    double chestAt_ = -1, changeAt_ = -1, fanfareAt_ = -1;
    engine::Vec2 chestFrom_, fanfareFrom_;

    bool resting(double now) const;
    engine::Vec2 origin(Currency c) const;
    void follow(Currency c, double balance, double now, bool still);
    void fly(Currency c, double now);
    void showChest(double now, bool still);
    void showChange(double now);
    void showFanfare(double now, bool still);
    void place(engine::GameObject& o, engine::Vec2 screenAt) const;
};

// Builds the moments on their own canvas under `parent`, over the top bar of `m`'s road display.
RewardMoments& buildRewardMoments(engine::World& w, prefabs::Managers& m);

// A buy button that shows what its purchase changed: `measure` is asked just before a press and gives
// what to say once the press has spent (the change and a line under it).
struct Change {
    std::string what;
    std::string note;
};
void showsChange(engine::Button& buy, std::function<std::function<Change()>()> measure);
// A collect button whose trophy gets its fanfare when the press pays.
void collectsTrophy(engine::Button& collect);

} // namespace scenes::ui
