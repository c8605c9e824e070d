// The two timed splash scenes before the town. Neither reacts to input, so the sequence cannot be
// skipped: the first waits 5.5 seconds and opens "GameSplashScreen", which waits 11 and opens the town.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/routine.h"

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
