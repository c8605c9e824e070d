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
