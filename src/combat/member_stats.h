// A party member's card at the foot of the screen: its current damage, written every frame, and the
// weapon tier's bonuses, written by the member when it equips a tier. The card knows its member's
// damage only through `memberDamage`, so the members can write to their cards (stats_manager.h holds
// the five cards themselves).
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

class MemberStats : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> mobDmg, essIncrease, goldIncrease;
    // The member's total damage, or nothing while the card has no member.
    virtual std::optional<float> memberDamage() const = 0;
    void onUpdate() override;

  private:
    float shown_ = 0.0f;
    std::string shownText_;
};
