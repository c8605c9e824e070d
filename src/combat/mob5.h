// Party member 5 (axes).
#pragma once

#include "combat/party_member.h"

class Mob5 : public PartyMemberOf<Mob5, 5, 3> {
  public:
    void SaveMob5DmgData();
    void LoadMob5DmgData();

    void SaveDmgData() override { SaveMob5DmgData(); }
    void LoadDmgData() override { LoadMob5DmgData(); }
};

// "/SaveMob5Dmg.dat": member 5's damage, outfit and weapon tier (its total is spelled "totalDMG").
template <> struct savegame::SaveBinding<Mob5> {
    using Record = SaveMob5Dmg;
    static SaveMob5Dmg toRecord(const Mob5& m) { return m.memberRecord(&SaveMob5Dmg::totalDMG); }
    static void fromRecord(Mob5& m, const SaveMob5Dmg& r) { m.applyRecord(r, r.totalDMG); }
};
