// Party member 3 (hammers).
#pragma once

#include "combat/party_member.h"

// The base class holds the behaviour; the arguments make this member 3 with three outfits.
class Mob3New : public PartyMemberOf<Mob3New, 3, 3> {
  public:
    void SaveMob3NewDmgData();
    void LoadMob3NewDmgData();

    void SaveDmgData() override { SaveMob3NewDmgData(); }
    void LoadDmgData() override { LoadMob3NewDmgData(); }
};

// "/SaveMob3NewDmg.dat": member 3's damage, outfit and weapon tier.
template <> struct savegame::SaveBinding<Mob3New> {
    using Record = SaveMob3NewDmg;
    // The member pointer tells memberRecord which field takes the total, as the records spell it
    // differently.
    static SaveMob3NewDmg toRecord(const Mob3New& m) { return m.memberRecord(&SaveMob3NewDmg::totalDmg); }
    // The saved total is restored as it stands, not summed again.
    static void fromRecord(Mob3New& m, const SaveMob3NewDmg& r) { m.applyRecord(r, r.totalDmg); }
};
