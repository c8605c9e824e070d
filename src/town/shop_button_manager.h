// The weapon shop's five family menus: each opens over the shop with its own button and closes with
// its Back. The game's SwordMenu … AxeMenu are FamilyMenu(family) and Back, Back2 … Back5 are
// Back(family); each menu answers its own pair of the shop's triggers ("SwordOpen" / "SwordClose" …)
// on anim[family-1].
#pragma once

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "shared/party.h"

class MixLevels;

class ShopButtonManager : public engine::Behaviour {
  public:
    engine::Ref<MixLevels> sfx;
    std::array<engine::Ref<engine::Animator>, shared::kPartySize> anim{};

    void FamilyMenu(int family);
    void Back(int family);

    // "SwordMenu" … "AxeMenu", and "Back", "Back2" … "Back5".
    static std::string menuName(int family);
    static std::string backName(int family);
    // "SwordOpen", "SwordClose" …
    static std::string openTrigger(int family);
    static std::string closeTrigger(int family);
};
