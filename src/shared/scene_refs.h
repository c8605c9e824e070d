// Small null-safe helpers for the references game code keeps to scene objects, labels and animators.
// A reference may be unset (the scene did not wire it) or dead (its scene was unloaded): then the call
// does nothing, as a missing piece of scenery should never stop the game.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace shared {

inline void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

inline void trigger(const engine::Ref<engine::Animator>& anim, const std::string& name) {
    if (anim) anim->setTrigger(name);
}

inline void setBool(const engine::Ref<engine::Animator>& anim, const std::string& name, bool value) {
    if (anim) anim->setBool(name, value);
}

inline void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

inline void setFill(const engine::Ref<engine::Image>& image, float amount) {
    if (image) image->fillAmount = amount;
}

} // namespace shared
