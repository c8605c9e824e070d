// The two timed splash scenes before the town. Neither reacts to input, so the sequence cannot be
// skipped: the first waits 5.5 seconds and opens "GameSplashScreen", which waits 11 and opens the town.
// Beside them, what the wait shows and plays: a line that fills over the whole 16.5 seconds, tips
// that change as the second screen goes on, and the town's tune, which starts in the first second and
// carries on into the town.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

class SplashScreen : public engine::Behaviour {
  public:
    float waitSeconds = 5.5f;
    std::string nextScene = "GameSplashScreen";
    void onStart() override;

  private:
    engine::Routine PlaySplashScreen();
};

class GameSplashScreen : public engine::Behaviour {
  public:
    float waitSeconds = 11.0f;
    std::string nextScene = "InTown";
    void onStart() override;

  private:
    engine::Routine PlayGameSplashScreen();
};

// Fills its image over the whole wait: the first screen's line starts empty, the second's goes on
// from where the first left it (`startsAt` seconds into the wait).
class SplashProgress : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> fill;
    float startsAt = 0.0f;
    float totalSeconds = 16.5f;
    void onStart() override;
    void onUpdate() override;
    // How much of the wait is over, 0 to 1.
    float progress() const;
};

// Shows one tip after another on its label, each for `seconds`.
class SplashTips : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> label;
    std::vector<std::string> tips;
    float seconds = 3.6f;
    void onStart() override;
    void onUpdate() override;

  private:
    double started_ = 0;
};

// The town's tune from the first splash screen on, at the music level the player keeps (off stays
// off). It survives the splash scenes and, once the town's sound player plays the same tune (which
// then carries on where it is), it goes.
class SplashMusic : public engine::Behaviour {
  public:
    std::string clip = "gameMusic";
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<engine::AudioSource> source_;
};
