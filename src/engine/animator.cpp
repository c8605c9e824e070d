/*
 * Runs an animator's state machine and blends its pose. Triggers, booleans and advance() pick a
 * transition, and enter() makes the change: it restarts the clock, sets the two ends of the blend
 * and refreshes what advance() needs of the state. A state with nothing left to do comes to rest,
 * and its time is then read from the world's clock.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

const AnimatorState* AnimatorController::state(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {
    if (controller) jumpTo(controller->initial);
}

void Animator::jumpTo(const std::string& name) { enter(name, false); }

void Animator::reset() {
    // The trigger log and the count of entered states are kept.
    bools_.clear();
    if (controller) enter(controller->initial, false);
}

float Animator::timeInState() const {
    if (!resting_) return timeInState_;
    // An animator that came to rest 0.25 s into its state at world time 10 gives 2.25 at time 12.
    return timeInState_ + static_cast<float>(world().time() - restingSince_);
}

void Animator::enter(const std::string& name, bool blend) {
    // Taken before the clock and the blend are overwritten, so a change in mid-blend starts from
    // the pose reached so far.
    Pose current = pose();
    resting_ = false;
    ++entered_;
    state_ = name;
    timeInState_ = 0;
    if (attached()) world().noteStateEntered(*this);
    const AnimatorState* s = controller ? controller->state(name) : nullptr;
    // A name the controller lacks gets the default pose at once, with no blend.
    to_ = s ? s->pose : Pose{};
    from_ = blend ? current : to_;
    blend_ = blend && s ? s->blend : 0.0f;
    lookUpState();
}

void Animator::lookUpState() {
    lookedUpIn_ = controller.get();
    stateInfo_ = controller ? controller->state(state_) : nullptr;
    boolWaysOut_ = false;
    if (controller)
        for (const auto& t : controller->transitions)
            if (!t.boolName.empty() && !t.from.empty() && t.from == state_ && t.to != state_) boolWaysOut_ = true;
}

void Animator::setTrigger(const std::string& name) {
    // The log keeps the newest triggers only: a fight sets "attack" many times a minute.
    if (fired_.size() >= 1024) fired_.erase(fired_.begin(), fired_.begin() + 512);
    fired_.push_back(name);
    if (!controller) return;
    for (const auto& t : controller->transitions)
        if (!t.trigger.empty() && t.trigger == name && (t.from.empty() || t.from == state_)) {
            enter(t.to, true);
            return;
        }
}

void Animator::setBool(const std::string& name, bool value) {
    bools_[name] = value;
    if (!controller) return;
    // Unlike a trigger, a boolean cannot re-enter the current state and restart its clock.
    for (const auto& t : controller->transitions)
        if (t.boolName == name && t.boolValue == value && t.to != state_ && (t.from.empty() || t.from == state_)) {
            enter(t.to, true);
            return;
        }
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

size_t Animator::triggerCount(const std::string& name) const {
    return static_cast<size_t>(std::count(fired_.begin(), fired_.end(), name));
}

Pose Animator::pose() const {
    if (blend_ <= 0 || timeInState_ >= blend_) return to_;
    // Halfway, t = 0.5 is eased to 0.75, so an offset going from 0 to 100 stands at 75.
    float t = timeInState_ / blend_;
    // Ease out: fast start, soft landing.
    t = 1 - (1 - t) * (1 - t);
    return {from_.offset + (to_.offset - from_.offset) * t, from_.alpha + (to_.alpha - from_.alpha) * t,
            from_.scale + (to_.scale - from_.scale) * t};
}

void Animator::advance(float dt) {
    timeInState_ += dt;
    // stateInfo_ points into the controller it was looked up in, so a replaced controller needs a
    // new lookup before it is read.
    if (lookedUpIn_ != controller.get()) lookUpState();
    const AnimatorState* s = stateInfo_;
    // The timed move comes before the booleans, and time past nextAfter is not carried over.
    if (s && !s->next.empty() && timeInState_ >= s->nextAfter) {
        enter(s->next, true);
        return;
    }
    if (!boolWaysOut_) {
        if ((!s || s->next.empty()) && timeInState_ >= blend_ && attached()) {
            resting_ = true;
            restingSince_ = world().time();
        }
        return;
    }
    for (const auto& t : controller->transitions)
        if (!t.boolName.empty() && t.to != state_ && (t.from.empty() || t.from == state_) &&
            getBool(t.boolName) == t.boolValue) {
            // Only transitions out of this very state follow a boolean that already holds.
            if (t.from.empty()) continue;
            enter(t.to, true);
            return;
        }
}

} // namespace engine
