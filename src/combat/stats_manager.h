// The five members' cards (member_stats.h): StatsManager is member 1's card, StatsManager2 to
// StatsManager5 the others'.
#pragma once

#include "combat/member_stats.h"

// Forward declarations are enough for these references; the members' headers are needed only where
// totalDmg is read.
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;

// memberDamage() gives nullopt while the reference is empty, which differs from a member whose
// damage is 0, so callers test the result before using it.
class StatsManager : public MemberStats {
  public:
    engine::Ref<Mob> mob;
    std::optional<float> memberDamage() const override;
};
class StatsManager2 : public MemberStats {
  public:
    engine::Ref<Mob2> mob2;
    std::optional<float> memberDamage() const override;
};
class StatsManager3 : public MemberStats {
  public:
    engine::Ref<Mob3New> mob3New;
    std::optional<float> memberDamage() const override;
};
class StatsManager4 : public MemberStats {
  public:
    engine::Ref<Mob4> mob4;
    std::optional<float> memberDamage() const override;
};
class StatsManager5 : public MemberStats {
  public:
    engine::Ref<Mob5> mob5;
    std::optional<float> memberDamage() const override;
};
