// A party member's card: its current damage, written every frame, and the weapon tier's bonuses,
// written by the member when it equips a tier. StatsManager is member 1's card, StatsManager2 to
// StatsManager5 the others'.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui.h"

class PartyMember;
// Declarations are enough here because the cards only hold references; the full types are needed
// where totalDmg is read, in stats_manager.cpp.
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;

class MemberStats : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> mobDmg, essIncrease, goldIncrease;
    virtual const PartyMember* member() const = 0;
    void onUpdate() override;

  private:
    float shown_ = 0.0f;
    std::string shownText_;
};

class StatsManager : public MemberStats {
  public:
    engine::Ref<Mob> mob;
    const PartyMember* member() const override;
};
class StatsManager2 : public MemberStats {
  public:
    engine::Ref<Mob2> mob2;
    const PartyMember* member() const override;
};
class StatsManager3 : public MemberStats {
  public:
    engine::Ref<Mob3New> mob3New;
    const PartyMember* member() const override;
};
class StatsManager4 : public MemberStats {
  public:
    engine::Ref<Mob4> mob4;
    const PartyMember* member() const override;
};
class StatsManager5 : public MemberStats {
  public:
    engine::Ref<Mob5> mob5;
    const PartyMember* member() const override;
};
