// The town side of the four prisoners met on the road: which vendors have been freed, the rescue
// notes, and the town's objects that follow: the closed covers of the blacksmith's, the alchemist's
// and the artificer's services, the wizard's presence by the portal, and the leader panel's request
// lines. Its file is "/SaveVXUnlockedVendors.dat" (the game's SaveLoadVendors is its binding below);
// each road prisoner keeps the same fact in a file of its own.
//
// Prisoner N's numbered names (Prisoner<N>Saved, RescueNoteClose<N>, prisoner<N>Rescued, RMAnim<N>) are
// element N-1 of its arrays and one operation with N.
#pragma once

#include <array>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class LeaderManager;
class MixLevels;
class RunState;

class RescueManager : public engine::Behaviour {
  public:
    static constexpr int kPrisoners = 4;

    // The rescue notes: "Open" when the prisoner is freed, "Close" from the note's button.
    std::array<engine::Ref<engine::Animator>, kPrisoners> RMAnim{};
    // The vendors' closed covers, hidden once their prisoner is free; the wizard instead is shown in
    // town once freed.
    engine::Ref<engine::GameObject> blacksmithClosed, alchemistClosed, artificerClosed, wizardClosed;
    // prisonerRescued[N-1] is prisoner<N>Rescued: the vendor freed from prison N is open in town.
    std::array<bool, kPrisoners> prisonerRescued{};
    engine::Ref<LeaderManager> LM;
    engine::Ref<MixLevels> sfx;
    // The scene flow, for the name of the scene the run is in.
    engine::Ref<RunState> SC;

    bool rescued(int n) const {
        return n >= 1 && n <= kPrisoners && prisonerRescued[static_cast<size_t>(n - 1)];
    }
    // Prisoner<N>Saved: member 1 has reached prisoner N.
    void PrisonerSaved(int n);
    // RescueNoteClose (N = 1), RescueNoteClose2 …
    void RescueNoteClose(int n);
    void SaveUnlockedVendorsData();
    void LoadUnlockedVendorsData();
    // Developer actions: every vendor open, or every vendor closed again (the road's cells stay as
    // they are).
    void DebugVendorsUnlocked();
    void DebugVendorsLocked();

    // Brings the covers, the wizard and the request lines in line with the four flags.
    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // The flags last shown, and what the world was then.
    std::array<bool, kPrisoners> shown_{};
    engine::StillSince shownWhen_;
    void showFlags();
};

// "/SaveVXUnlockedVendors.dat": the vendors open in town.
template <> struct savegame::SaveBinding<RescueManager> {
    using Record = SaveUnlockedVendors;
    static SaveUnlockedVendors toRecord(const RescueManager& RM) {
        SaveUnlockedVendors r;
        savegame::intoRecord(RM.prisonerRescued, r.prisonerRescued);
        return r;
    }
    static void fromRecord(RescueManager& RM, const SaveUnlockedVendors& r) {
        savegame::intoOwner(RM.prisonerRescued, r.prisonerRescued);
    }
};
