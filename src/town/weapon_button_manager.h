// The equipment panel's member selector: Button1 … Button5 show that member's inventory of weapons and
// hide the other four, and put away the prompt to choose a member.
#pragma once

#include <array>

#include "engine/object.h"
#include "shared/party.h"

class MixLevels;

class WeaponButtonManager : public engine::Behaviour {
  public:
    engine::Ref<MixLevels> sfx;
    // mobInventory1 … mobInventory5.
    std::array<engine::Ref<engine::GameObject>, shared::kPartySize> mobInventory{};
    engine::Ref<engine::GameObject> selectionText;

    // Button<N>.
    void Button(int n);
};
