// Whatever the party's strike circle can hit: enemies and bosses take the blow. The strike knows only
// this much of them, so the enemies' own work (paying, counting, dropping) can stand on the strike.
#pragma once

class BlowTarget {
  public:
    // A blow of the party; the damage itself is read from the damage manager.
    virtual void TakeDamage(float damage) = 0;

  protected:
    ~BlowTarget() = default;
};
