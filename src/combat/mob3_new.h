// Party member 3 (hammers).
#pragma once

#include "combat/party_member.h"

class Mob3New : public PartyMemberOf<Mob3New, 3, 3> {
  public:
    void SaveMob3NewDmgData();
    void LoadMob3NewDmgData();

    void SaveDmgData() override { SaveMob3NewDmgData(); }
    void LoadDmgData() override { LoadMob3NewDmgData(); }
};
