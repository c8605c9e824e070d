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
// A pop-up label ("+10"): hidden until its trigger, then shown, drifting up and fading away.
std::shared_ptr<const engine::AnimatorController> popup(const std::string& trigger);

} // namespace prefabs::motions
