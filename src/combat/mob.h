// Party member 1 (swords). Besides the shared duties it deals the automatic strike's blow, frees the
// prisoners it reaches, ends the road, keeps the party's fighting flag for the dread timer, and wears
// a fourth outfit earned in the winter event.
#pragma once

#include "combat/party_member.h"

class MobAttack;
class DamageManager;
class RescueManager;
class RoadPrisoner;
class SeasonalManager;
class Enemy;

class Mob : public PartyMemberOf<Mob, 1, 4> {
  public:
    engine::Ref<engine::GameObject> rHand, lHand;
    // The notice that outfit 4 has been unlocked.
    engine::Ref<engine::GameObject> outfitUnlocked;
    engine::Ref<engine::Animator> outfitUnlockedAnim;
    engine::Ref<MobAttack> mobAttack;
    engine::Ref<DamageManager> dmgManager;
    engine::Ref<RescueManager> RM;
    // The prisoners of the stage (prisoner, prisoner2 ...), looked up every frame.
    std::array<engine::Ref<RoadPrisoner>, 4> prisoners{};
    engine::Ref<SeasonalManager> seasonalManager;
    // The enemy last met: a regular enemy tells member 1 so when they meet.
    engine::Ref<Enemy> enemy;
    // Fighting (read by the dread timer).
    bool enemyEngaged = false;
    // The party stands at the end of the road; no more regular enemies come.
    bool endOfTheRoadCheck = false;
    // The road has been finished once (saved).
    bool playthroughCompleted = false;

    void OufitUnlockedOff();
    void SaveMobDmgData();
    void LoadMobDmgData();

    // The automatic strike: the blow of the whole party.
    void AutoAttack() override;
    void SaveDmgData() override { SaveMobDmgData(); }
    void LoadDmgData() override { LoadMobDmgData(); }
    std::function<void()> handler(std::string_view name) override;

    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;
    void onContactEnd(engine::GameObject& other) override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  protected:
    bool outfitAvailable(int outfit) const override;
    void hideHands() override;
    void beforeScheduling(engine::GameObject& other) override;

  private:
    void reachEndOfTheRoad();
    // The winter event's final reward frees the fourth outfit: its lock goes when the member starts
    // with the reward collected, and with the "outfit unlocked" notice when it is collected later.
    void followFourthOutfit();
    bool fourthOutfitFreed_ = false;
};

// "/SaveMobDmg.dat": member 1's record also keeps the finished road and the fourth outfit.
template <> struct savegame::SaveBinding<Mob> {
    using Record = SaveMobDmg;
    static SaveMobDmg toRecord(const Mob& mob) {
        SaveMobDmg r = mob.memberRecord(&SaveMobDmg::totalDmg);
        r.playthroughCompleted = mob.playthroughCompleted;
        r.outfitEquipped[3] = mob.outfitEquipped[3];
        return r;
    }
    static void fromRecord(Mob& mob, const SaveMobDmg& r) {
        mob.applyRecord(r, r.mobDmg + r.weaponDmg);
        mob.playthroughCompleted = r.playthroughCompleted;
        mob.outfitEquipped[3] = r.outfitEquipped[3];
    }
};
