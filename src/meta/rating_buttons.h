// The social menu's three entry buttons, which the currency manager hides on loading once their
// one-time rewards are taken: the rating manager's own, kept in a base of their own so the currency
// manager reaches them without including the manager that pays through it.
#pragma once

#include "engine/object.h"

class RatingButtons : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ratingMenuBtn;
    engine::Ref<engine::GameObject> facebookMenuBtn;
    engine::Ref<engine::GameObject> instagramMenuBtn;
};
