// The leader chosen before each run: five flags, the leader panel's markers, info pages and request
// display, and the leaders file.
#pragma once

#include <optional>

#include "engine/animator.h"
#include "engine/object.h"

class MixLevels;
struct SaveLeaders;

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
};

// The leaders file.
struct SaveLoadLeaderManager {
    static void SaveLeaders(LeaderManager& LM);
    static std::optional<::SaveLeaders> LoadLeaders(engine::World& world);
};
