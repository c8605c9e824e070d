// Animation controllers: small state machines driven by named triggers and booleans. Each state may
// give its object a pose (an offset, an opacity, a scale) that the object blends into, so panels
// slide or fade open and closed, and may move on by itself after a time. Without a controller an
// animator only records what it was told, which is all the game logic needs headless.
//
// A trigger is consumed at once: if a transition from the current state (or from any state) names
// it, the state changes; otherwise the trigger is dropped. Every trigger set is kept in
// triggersFired() for tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

struct Pose {
    Vec2 offset{};
    float alpha = 1.0f;
    float scale = 1.0f;
    bool operator==(const Pose&) const = default;
};

struct AnimatorState {
    std::string name;
    Pose pose{};
    float blend = 0.25f;    // seconds to blend into this pose
    std::string next;       // state to move to by itself, if any
    float nextAfter = 0.0f; // after this many seconds in the state
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::string trigger;  // fires on this trigger, or
    std::string boolName; // when this boolean takes boolValue
    bool boolValue = true;
};

struct AnimatorController {
    std::string initial;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    const AnimatorState* state(const std::string& name) const;
};

class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c);

    std::shared_ptr<const AnimatorController> controller;

    void setTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;

    const std::string& state() const { return state_; }
    float timeInState() const;
    // How many states it has entered: a watcher that saw the same count knows its state is the same.
    uint64_t statesEntered() const { return entered_; }
    // In a state it will not leave by itself, its pose reached: advancing it changes nothing but
    // its clock, so the frame leaves it out until it enters a state again.
    bool resting() const { return resting_; }
    // From now on each state this one enters is counted in the world's watchedStatesEntered(), so a
    // watcher of a few animators among many learns in one look that none of them moved.
    void watch() { watched_ = true; }
    const std::vector<std::string>& triggersFired() const { return fired_; }
    size_t triggerCount(const std::string& name) const;
    std::string lastTrigger() const { return fired_.empty() ? std::string() : fired_.back(); }
    const std::map<std::string, bool>& bools() const { return bools_; }

    // The pose now, blended from the last state's pose into the current one.
    Pose pose() const;
    // Advances the clock; the world calls it every frame after the updates.
    void advance(float dt);
    // Jumps to a state at once, without blending (scene builders use it for the starting look).
    void jumpTo(const std::string& state);
    // Back to the controller's first state with every boolean cleared: what an animator does when its
    // object is activated again (a pooled enemy comes back alive).
    void reset();

  private:
    friend class World;
    void enter(const std::string& state, bool blend);
    // What advance() needs of the current state, found once per state instead of once per frame.
    void lookUpState();
    const AnimatorController* lookedUpIn_ = nullptr;
    const AnimatorState* stateInfo_ = nullptr;
    bool boolWaysOut_ = false; // a transition out of this state follows a boolean
    uint64_t entered_ = 0;
    bool resting_ = false;
    double restingSince_ = 0; // the world's time when it came to rest
    // The world's frame list of the animators that advance: whether this one is on it (or waits to
    // join it), and its place among all animators when the list was last made.
    bool listed_ = false;
    bool watched_ = false;
    uint32_t listedAt_ = 0;
    std::string state_;
    float timeInState_ = 0.0f;
    Pose from_{}, to_{};
    float blend_ = 0.0f;
    std::vector<std::string> fired_;
    std::map<std::string, bool> bools_;
};

} // namespace engine
