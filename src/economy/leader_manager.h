// The leader chosen before each run: five flags, the leader panel's markers, info pages and request
// display, and the leaders file. Member N's numbered names (Mob<N>Selection, mob<N>Buff, mob<N>Crown)
// are element N-1 of its arrays and one operation with N.
#pragma once

#include <array>

#include "engine/animator.h"
#include "engine/object.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class MixLevels;

class LeaderManager : public engine::Behaviour {
  public:
    static constexpr int kMembers = 5;

    // The selection marker of each candidate in the panel (mob<N>Crown).
    std::array<engine::Ref<engine::GameObject>, kMembers> mobCrown{};
    // The marker of the member who leads, at the foot of the screen (mob<N>EquippedCrown).
    std::array<engine::Ref<engine::GameObject>, kMembers> mobEquippedCrown{};
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> blacksmithReq, alchemyReq, artificerReq, request;
    engine::Ref<engine::Animator> requestDisplay;
    // One info page per candidate (mob<N>Info).
    std::array<engine::Ref<engine::GameObject>, kMembers> mobInfo{};
    engine::Ref<MixLevels> sfx;
    // True for the chosen leader (mob<N>Buff); at most one is set.
    std::array<bool, kMembers> mobBuff{};
    bool leaderSaved = false;

    // True when member N (1 to 5) leads.
    bool leads(int n) const { return mobBuff[static_cast<size_t>(n - 1)]; }
    // True when any member leads.
    bool anyLeader() const { return leader() > 0; }
    // The first member that leads, 1 to 5, or 0 when none does.
    int leader() const;
    // Clears the choice and hides the selection markers, the play button and the info pages.
    void clearChoice();

    // Mob<N>Selection: member N leads.
    void MobSelection(int n);
    // Mob<N>InfoOpen: shows member N's info page.
    void MobInfoOpen(int n);
    void CloseInfo();
    void RequestOpen();
    void RequestClose();
    void SaveLeaderData();
    void LoadLeaderData();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

    void onStart() override;
};

// "/SaveVXLeader.dat": the chosen leader, and whether it came back from the file.
template <> struct savegame::SaveBinding<LeaderManager> {
    using Record = SaveLeaders;
    template <class Owner, class R, class Copy> static void eachSaved(Owner& LM, R& r, Copy copy) {
        copy(LM.mobBuff, r.mobBuff);
        copy(LM.leaderSaved, r.leaderSaved);
    }
    static SaveLeaders toRecord(const LeaderManager& LM) {
        SaveLeaders r;
        eachSaved(LM, r, savegame::intoRecord);
        return r;
    }
    static void fromRecord(LeaderManager& LM, const SaveLeaders& r) { eachSaved(LM, r, savegame::intoOwner); }
};
