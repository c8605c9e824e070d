// The leader chosen before each run: five flags, the leader panel's markers, info pages and request
// display, and the leaders file.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "persistence/game/save_binding.h"

namespace shared {
class Fields;
}

class MixLevels;

class LeaderManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> mob1Crown, mob2Crown, mob3Crown, mob4Crown, mob5Crown;
    engine::Ref<engine::GameObject> mob1EquippedCrown, mob2EquippedCrown, mob3EquippedCrown, mob4EquippedCrown,
        mob5EquippedCrown;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> blacksmithReq, alchemyReq, artificerReq, request;
    engine::Ref<engine::Animator> requestDisplay;
    engine::Ref<engine::GameObject> mob1Info, mob2Info, mob3Info, mob4Info, mob5Info;
    engine::Ref<MixLevels> sfx;
    bool mob1Buff = false, mob2Buff = false, mob3Buff = false, mob4Buff = false, mob5Buff = false;
    bool leaderSaved = false;

    // True when any member leads.
    bool anyLeader() const { return mob1Buff || mob2Buff || mob3Buff || mob4Buff || mob5Buff; }
    // mobNBuff, for N from 1 to 5.
    bool& buff(int n);
    bool buff(int n) const { return const_cast<LeaderManager*>(this)->buff(n); }
    // The first member that leads, 1 to 5, or 0 when none does.
    int leader() const;
    // Clears the choice and hides the selection markers, the play button and the info pages.
    void clearChoice();

    void Mob1Selection();
    void Mob2Selection();
    void Mob3Selection();
    void Mob4Selection();
    void Mob5Selection();
    void Mob1InfoOpen();
    void Mob2InfoOpen();
    void Mob3InfoOpen();
    void Mob4InfoOpen();
    void Mob5InfoOpen();
    void CloseInfo();
    void RequestOpen();
    void RequestClose();
    void SaveLeaderData();
    void LoadLeaderData();

    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    void select(int n);
    void openInfo(int n);
    engine::Ref<engine::GameObject>& crown(int n);
    engine::Ref<engine::GameObject>& equippedCrown(int n);
    engine::Ref<engine::GameObject>& info(int n);
};

// "/SaveVXLeader.dat": the chosen leader, and whether it came back from the file.
template <> struct savegame::SaveBinding<LeaderManager> {
    using Record = SaveLeaders;
    static SaveLeaders toRecord(const LeaderManager& LM) {
        SaveLeaders r;
        for (int n = 1; n <= 5; ++n) r.mobBuff[n - 1] = LM.buff(n);
        r.leaderSaved = LM.leaderSaved;
        return r;
    }
    static void fromRecord(LeaderManager& LM, const SaveLeaders& r) {
        for (int n = 1; n <= 5; ++n) LM.buff(n) = r.mobBuff[n - 1];
        LM.leaderSaved = r.leaderSaved;
    }
};
