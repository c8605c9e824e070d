// Brings the whole game state in from the save files when it starts, and writes it all out when the
// application goes to the background or quits. It owns nothing: it calls each owner's own load or
// save step in the order of the sweep table (save_sweeps.h), on the owners it finds live in the world.
//
// The load sweep runs when the save manager starts. Behaviours start in the order they were created,
// and the scenes create the save manager before the party, so the members start after the load and
// re-apply the weapon tiers it brought in.
#pragma once

#include "engine/object.h"

class SaveLoadManager : public engine::Behaviour {
  public:
    void LoadSweep();
    void SaveSweep();

    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;
};
