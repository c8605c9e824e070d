// The banner that names the place as a stage begins: "Stage 3 — Edge of the Forest" on the road,
// the place alone off it (the gauntlet, the winter scene). It reads the stage number once the stage
// exit has set it, so it always names the number the stage display shows.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

class StageManager;

class StageBanner : public engine::Behaviour {
  public:
    // The place, as the player reads it ("Edge of the Forest").
    std::string title;
    // Stages of the road carry their number.
    bool numbered = true;
    engine::Ref<engine::Text> text;
    // Trigger "Show": the banner fades in, stays a moment and fades out by itself.
    engine::Ref<engine::Animator> banner;
    engine::Ref<StageManager> SM;

    // What the banner says at stage `stage`.
    static std::string bannerText(const std::string& title, bool numbered, int32_t stage);

    void onStart() override;
};
