// Party member 2 (spears). Also keeps the wave-skip chance that its own outfits raise.
#pragma once

#include <cstdint>

#include "combat/party_member.h"

class Mob2 : public PartyMemberOf<Mob2, 2, 3> {
  public:
    engine::Ref<engine::GameObject> rHand, lHand;
    engine::Ref<OutfitsOwned> armorer;
    // Percent.
    int32_t waveSkipChance = 1;
    bool debugActive = false;

    void DebugSkipChanceOn();
    void DebugSkipChanceOff();
    void SaveMob2DmgData();
    void LoadMob2DmgData();
    // The chance member 2's owned outfits give (100 or 1 without outfits, by the debug switch).
    static int32_t skipChanceFor(bool outfit1, bool outfit2, bool outfit3, bool debug);

    void SaveDmgData() override { SaveMob2DmgData(); }
    void LoadDmgData() override { LoadMob2DmgData(); }
    std::function<void()> handler(std::string_view name) override;

    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  protected:
    void hideHands() override;
};

// "/SaveMob2Dmg.dat": member 2's damage, outfit and weapon tier.
template <> struct savegame::SaveBinding<Mob2> {
    using Record = SaveMob2Dmg;
    static SaveMob2Dmg toRecord(const Mob2& m) { return m.memberRecord(&SaveMob2Dmg::totalDmg); }
    static void fromRecord(Mob2& m, const SaveMob2Dmg& r) { m.applyRecord(r, r.totalDmg); }
};
