// A newcomer's first run guides itself, each hint once: a hand over Play, "Tap to strike!" in the
// first fight, "Help!" over the first prisoner met, a glint on the first goblin, a line about the
// dread bar the first time it passes a third, and the names of the member cards' rows through the
// first trip down the road, and a thin line towards the first stage's exit. What has been shown is kept in the stored settings ("firstRunGuide"), so
// a hint never comes back, not even after the game is closed and opened again.
//
// Always, beside the road's kill count: how many kills bring the stage's boss ("/ 20").
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/world.h"
#include "engine/ui.h"

class KillCountManager;

namespace scenes::ui {

class FirstRunGuide : public engine::Behaviour {
  public:
    static constexpr const char* kSettingKey = "firstRunGuide";
    // One bit a hint, once it has been shown through.
    enum Hint : int32_t { Play = 1, Strike = 2, Prisoner = 4, Goblin = 8, Dread = 16, Cards = 32, Exit = 64 };
    // The taps of the first fight that put "Tap to strike!" away.
    static constexpr int kStrikesShown = 3;

    engine::Ref<engine::GameObject> hand, strike, help, glint, dread, cards;
    // A thin line along the road from the party to the stage's exit, and its arrow at the far end.
    engine::Ref<engine::GameObject> exitLine, exitArrow;

    bool seen(Hint h) const { return (seen_ & h) != 0; }
    void onStart() override;
    void onUpdate() override;

  private:
    void done(Hint h);
    // The road's goblin (by its tag), out on the road or waiting in its pool, if there is one.
    engine::GameObject* goblin();
    int32_t seen_ = 0;
    // When every hint, all seen, was last put away.
    engine::StillSince putAway_;
    int strikes_ = 0;
    double dreadAt_ = -1;
    bool wasOnTheRoad_ = false;
    engine::Ref<engine::GameObject> goblin_;
    uint64_t goblinAt_ = 0; // the change count it was found at (none is 0)
};

// Beside the kill count on the road: the kill count at which the stage's boss comes.
class KillsToBoss : public engine::Behaviour {
  public:
    engine::Ref<KillCountManager> KCM;
    engine::Ref<engine::Text> label;
    void onUpdate() override;

  private:
    // The count last written and the label it went to: the text is made again only when it moves.
    int32_t shown_ = 0;
    engine::Ref<engine::Text> shownOn_;
};

// The hints on a canvas of their own over the road display and the town (under any open panel).
FirstRunGuide& buildFirstRunGuide(engine::World& w, engine::GameObject& parent);

} // namespace scenes::ui
