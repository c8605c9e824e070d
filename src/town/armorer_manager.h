// The armorer: three outfits for each party member. Outfits 1 and 2 cost relics; outfit 3 is free
// once the seventh reward of the member's achievement has been collected. Owned outfits can be worn
// (the member's own EquipOutfit) and strengthen that member's bonus as leader. The armorer keeps the
// fifteen ownership flags, sells them, drives its panels and its icon in town, and keeps its file.
//
// Numbered names are arrays indexed [member - 1][outfit - 1], served by one operation each:
//   BuyMob1Outfit1 … BuyMob5Outfit3      -> BuyMobOutfit(member, outfit)
//   Mob1Open … Mob5Open, Mob1Close …     -> MobOpen(member), MobClose(member)
//   Mob1Outfit1Open … Mob5Outfit3Close   -> MobOutfitOpen(member, outfit), MobOutfitClose(member, outfit)
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "economy/outfits_owned.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class MixLevels;
class CurrencyManager;
class LeaderManager;
class RunState;
class PartyMember;

class ArmorerManager : public OutfitsOwned {
  public:
    template <class T> using PerOutfit = std::array<std::array<T, kOutfits>, kMembers>;

    // The main panel, each member's outfit panel (mob1 … mob5) and the fifteen detail pages.
    engine::Ref<engine::Animator> armorer;
    std::array<engine::Ref<engine::Animator>, kMembers> mob{};
    PerOutfit<engine::Ref<engine::Animator>> mobOutfit{};
    engine::Ref<engine::Animator> armorerIcon;
    // mob<N>Outfit<K>Cost: the relic prices of outfits 1 and 2, set in the scene.
    std::array<std::array<int32_t, 2>, kMembers> mobOutfitCost{};
    // mob<N>Outfit<K>Pur: the purchase buttons, hidden once owned.
    PerOutfit<engine::Ref<engine::GameObject>> mobOutfitPur{};
    // The ownership flags mob<N>Outfit<K>Owned are OutfitsOwned's.
    engine::Ref<MixLevels> sfx;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<LeaderManager> LM;
    engine::Ref<RunState> SC;
    // mob_1 … mob_5; each member's outfitKLock covers its outfit K until it is owned.
    std::array<engine::Ref<PartyMember>, kMembers> party{};

    // The achievement whose seventh reward frees member N's third outfit (5, 7, 1, 3, 8).
    static int outfit3Achievement(int member);
    // The relic price of outfit 1 or 2 of member N; outfit 3 costs nothing.
    int32_t price(int member, int outfit) const;

    // BuyMob<N>Outfit<K>.
    void BuyMobOutfit(int member, int outfit);
    // The armorer's button in town: with a leader chosen (or the winter run pending) it starts the run.
    void onStart() override;
    void ArmorerOpen();
    void ArmorerClose();
    void MobOpen(int member);
    void MobClose(int member);
    void MobOutfitOpen(int member, int outfit);
    void MobOutfitClose(int member, int outfit);
    void ArmorerIconOpen();
    void ArmorerIconClose();
    void SaveArmorerData();
    void LoadArmorerData();

    // "BuyMob3Outfit2", "Mob3Open", "Mob3Close", "Mob3Outfit2Open", "Mob3Outfit2Close".
    static std::string buyName(int member, int outfit);
    static std::string memberName(int member, const std::string& suffix);
    static std::string outfitName(int member, int outfit, const std::string& suffix);

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // The outfit is owned from now on: its purchase button and the member's lock over it go.
    void showOwned(int member, int outfit);
    PartyMember* member(int n);
};

// "/SaveVXArmorer.dat": the fifteen ownership flags.
template <> struct savegame::SaveBinding<ArmorerManager> {
    using Record = SaveArmorer;
    static SaveArmorer toRecord(const ArmorerManager& armorer);
    static void fromRecord(ArmorerManager& armorer, const SaveArmorer& r);
};
