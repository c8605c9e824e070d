// The rating and social-follow menu. Its buttons are hidden once their one-time rewards are paid.
#pragma once

#include "engine/object.h"

class RatingManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ratingMenuBtn;
    engine::Ref<engine::GameObject> facebookMenuBtn;
    engine::Ref<engine::GameObject> instagramMenuBtn;
};
