// Party member 4 (maces).
#pragma once

#include "combat/party_member.h"

class Mob4 : public PartyMemberOf<Mob4, 4, 3> {
  public:
    void SaveMob4DmgData();
    void LoadMob4DmgData();

    void SaveDmgData() override { SaveMob4DmgData(); }
    void LoadDmgData() override { LoadMob4DmgData(); }
};
