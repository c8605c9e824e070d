// The town's sliding panels and their buttons: the essence-upgrade panel, the weapon background
// panel, the weapon shop, the relic device with its six information pages, and the developer panel.
// Each panel slides on its own animator, moved by the triggers below. With a leader chosen for the
// coming run (or the winter run pending), the upgrade panel's and the two shops' buttons start that
// run instead of opening.
//
// The six information pages are one family in the device's order (Fortune, Slaying, Stamina,
// Bravery, Frailty, Precision): FortuneRelicOpen … PrecisionRelicClose -> RelicInfoOpen(upgrade),
// RelicInfoClose(upgrade).
#pragma once

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"

class MixLevels;
class CurrencyManager;
class MobUpgradeButton;
class LeaderManager;
class RunState;

class buttonTest : public engine::Behaviour {
  public:
    static constexpr size_t kRelicPages = 6;

    engine::Ref<engine::Animator> upgradeBGSlide, weaponBGSlide, shopBGSlide, relicBGSlide, DBugBGSlide;
    // The relic device's information pages, each on its own animator.
    std::array<engine::Ref<engine::Animator>, kRelicPages> relicInfoSlide{};
    engine::Ref<MixLevels> sfx;
    engine::Ref<CurrencyManager> CM;
    // The upgrade panel's prices and the members' base damage come through the essence upgrades.
    engine::Ref<MobUpgradeButton> MUB;
    engine::Ref<LeaderManager> LM;
    engine::Ref<RunState> SC;

    // The upgrade panel: its labels are rewritten from the current values as it opens.
    void ChangeButton();
    void CloseButton();
    void WeaponBGOpen();
    void WeaponBGClose();
    void ShopOpen();
    void ShopClose();
    void RelicShopOpen();
    void RelicShopClose();
    // FortuneRelicOpen (upgrade 0) … PrecisionRelicOpen (upgrade 5), and their Close.
    void RelicInfoOpen(size_t upgrade);
    void RelicInfoClose(size_t upgrade);
    void DBugOpen();
    void DBugClose();

    // "FortuneRelicOpen", "PrecisionRelicClose" …
    static std::string relicInfoName(size_t upgrade, bool open);
    // The page's triggers: "fortuneOpen", "precisionClose" …
    static std::string relicInfoTrigger(size_t upgrade, bool open);

  private:
    // True when the press started a run instead.
    bool diverted();
};
