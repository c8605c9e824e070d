// The town's sliding service panels: the essence upgrades, the equipment (the weapons each member
// carries), the weapon shop and the relic device. While a leader is chosen for the next run (or the
// winter run is waiting), the buttons that would open the upgrades, the weapon shop or the relic
// device start that run instead. Each panel here has its animator of its own; the triggers are the
// game's. The relic device's information pages and the developer panel come with their own work.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"

class MixLevels;
class CurrencyManager;
class LeaderManager;
class SceneChange;

class buttonTest : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> upgradeBGSlide, weaponBGSlide, shopBGSlide, relicBGSlide, DBugBGSlide;
    engine::Ref<MixLevels> sfx;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<LeaderManager> LM;
    engine::Ref<SceneChange> SC;

    // Opens the essence upgrades.
    void ChangeButton();
    void CloseButton();
    // Opens the equipment.
    void WeaponBGOpen();
    void WeaponBGClose();
    // Opens the weapon shop.
    void ShopOpen();
    void ShopClose();
    // Opens the relic device, its relic balance shown afresh.
    void RelicShopOpen();
    void RelicShopClose();
    void DBugOpen();
    void DBugClose();

  private:
    // Starts the chosen run instead of opening a panel; false when there is none to start.
    bool startsTheRun();
};
