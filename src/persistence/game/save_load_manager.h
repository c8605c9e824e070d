// Brings the whole game state in from the save files when it starts, and writes it all out when the
// application goes to the background or quits. It owns nothing: it calls each owner's own load or
// save step in a fixed order.
//
// The load sweep runs when the save manager starts. Behaviours start in the order they were created,
// and the scenes create the save manager before the party, so the members start after the load and
// re-apply the weapon tiers it brought in.
#pragma once

#include "engine/object.h"

class CurrencyManager;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;
class KillCountManager;
class StageManager;
class SceneChange;
class LeaderManager;

class SaveLoadManager : public engine::Behaviour {
  public:
    // The weapon shop and the equipped weapons (before `cm`), the essence upgrades (after `cm`), the
    // relic device (after `KCM`), the rescue manager (after `SM`), achievements and armorer (after
    // `SC`) and the seasonal event (last) join these steps with their own work.
    engine::Ref<CurrencyManager> cm;
    engine::Ref<Mob> mob;
    engine::Ref<Mob2> mob2;
    engine::Ref<Mob3New> mob3New;
    engine::Ref<Mob4> mob4;
    engine::Ref<Mob5> mob5;
    engine::Ref<KillCountManager> KCM;
    engine::Ref<StageManager> SM;
    engine::Ref<SceneChange> SC;
    engine::Ref<LeaderManager> LM;

    void LoadSweep();
    void SaveSweep();

    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;
};
