// Party member 4 (maces).
#pragma once

#include "combat/party_member.h"

// Member number 4 and three outfits are fixed here; the overrides lead the shared save and load
// steps to this member's record.
class Mob4 : public PartyMemberOf<Mob4, 4, 3> {
  public:
    void SaveMob4DmgData();
    void LoadMob4DmgData();

    void SaveDmgData() override { SaveMob4DmgData(); }
    void LoadDmgData() override { LoadMob4DmgData(); }
};

// "/SaveMob4Dmg.dat": member 4's damage, outfit and weapon tier.
template <> struct savegame::SaveBinding<Mob4> {
    using Record = SaveMob4Dmg;
    static SaveMob4Dmg toRecord(const Mob4& m) { return m.memberRecord(&SaveMob4Dmg::totalDmg); }
    // The total is passed separately because applyRecord does not know the record's name for it.
    static void fromRecord(Mob4& m, const SaveMob4Dmg& r) { m.applyRecord(r, r.totalDmg); }
};
