// How the fighters and pop-ups move: animator controllers for the party's strike, an enemy's death
// and the gain pop-ups over the balances. The logic only sets their triggers; these give them a look.
#pragma once

#include <memory>

#include "engine/animator.h"

namespace prefabs::motions {

// A party member: "attack" plays its strike, "Attack" (drawing back), "Strike", "Follow", each a
// picture of its own (art "member1@Strike"), with a lunge forward and back.
std::shared_ptr<const engine::AnimatorController> member();
// An enemy or boss: "attack"-free; "death" pops the body, then fades it out while it walks off.
std::shared_ptr<const engine::AnimatorController> enemy(float deathSeconds);
// The open boss chest over the closed one: shown on "Open", gone again on "Close".
std::shared_ptr<const engine::AnimatorController> chest();
// A pop-up label ("+10"): hidden until its trigger, then shown, drifting up and fading away.
std::shared_ptr<const engine::AnimatorController> popup(const std::string& trigger);

// Something that comes into view by itself: hidden (and a little small) for `after` seconds, then
// fading and growing in over `seconds`.
std::shared_ptr<const engine::AnimatorController> reveal(float after, float seconds, float fromScale = 0.9f);
// A figure walking on the spot: a small bob up and down, each step `step` seconds; `startUp` puts it
// half a stride out of step with its neighbours.
std::shared_ptr<const engine::AnimatorController> walk(float step, bool startUp);

} // namespace prefabs::motions
