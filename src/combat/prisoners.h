// The four prisoners on the road: the blacksmith, the alchemist, the artificer and the wizard, each
// its own class (Prisoner, Prisoner2, Prisoner3, Prisoner4) on one design, and each keeping its own
// file ("/SaveVXVendors.dat" … "/SaveVXVendors4.dat"). Party member 1 frees the one it reaches: the
// captive (which carries the trigger) goes and the empty cell stays, on every later pass too. The town
// side of a rescue (the vendor opening) is the rescue manager's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/world.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class RoadPrisoner : public engine::Behaviour {
  public:
    static constexpr int kPrisoners = 4;
    // Who each prisoner is, by number 1 to 4.
    static constexpr std::array<std::string_view, kPrisoners> kVendors = {"Blacksmith", "Alchemist",
                                                                          "Artificer", "Wizard"};

    explicit RoadPrisoner(int number) : number_(number) {}
    int number() const { return number_; }
    // Its trigger tag and its saved flag's name: "Prisoner" and "prisonerSaved" for the first,
    // "Prisoner3" and "prisoner3Saved" for the third.
    std::string tag() const { return tagOf(number_); }
    static std::string tagOf(int number);
    static std::string savedName(int number);

    // The captive, whose trigger member 1 meets, and the empty cell left behind.
    engine::Ref<engine::GameObject> prisoner;
    engine::Ref<engine::GameObject> prisonerCell;
    // prisonerSaved (prisoner2Saved ...): true once rescued; never false again in play.
    bool saved = false;

    // The rescue handler (BlacksmithRescued, AlchemistRescued, ArtificerRescued, WizardRescued).
    void Rescued();
    // SaveRescuedVendorData (…Data2 …) and LoadRescuedVendorData (…Data2 …): this prisoner's own file.
    virtual void SaveRescuedVendorData() = 0;
    virtual void LoadRescuedVendorData() = 0;

    // Reads its own file: a rescued prisoner's cell is empty from the start.
    void onStart() override;

    // Its value fields under the game's names (the state dump).
    void describe(shared::Fields& f) const;

  protected:
    // The captive gone, the cell shown.
    void showCell();

  private:
    int number_;
};

// One prisoner class with its own file.
template <class Self, int N> class PrisonerOf : public RoadPrisoner {
  public:
    PrisonerOf() : RoadPrisoner(N) {}
    void SaveRescuedVendorData() override {
        savegame::save(static_cast<const Self&>(*this), savegame::Durability::Durable);
    }
    void LoadRescuedVendorData() override {
        if (savegame::load(static_cast<Self&>(*this)) && saved) showCell();
    }
};

class Prisoner : public PrisonerOf<Prisoner, 1> {
  public:
    void BlacksmithRescued() { Rescued(); }
};

class Prisoner2 : public PrisonerOf<Prisoner2, 2> {
  public:
    void AlchemistRescued() { Rescued(); }
    void SaveRescuedVendorData2() { SaveRescuedVendorData(); }
    void LoadRescuedVendorData2() { LoadRescuedVendorData(); }
};

class Prisoner3 : public PrisonerOf<Prisoner3, 3> {
  public:
    void ArtificerRescued() { Rescued(); }
    void SaveRescuedVendorData3() { SaveRescuedVendorData(); }
    void LoadRescuedVendorData3() { LoadRescuedVendorData(); }
};

class Prisoner4 : public PrisonerOf<Prisoner4, 4> {
  public:
    void WizardRescued() { Rescued(); }
    void SaveRescuedVendorData4() { SaveRescuedVendorData(); }
    void LoadRescuedVendorData4() { LoadRescuedVendorData(); }
};

// The live prisoner of number 1 to 4 in the world's scene, or null.
RoadPrisoner* findPrisoner(const engine::World& world, int number);
// Adds prisoner `number`'s own class to the object.
RoadPrisoner& addPrisoner(engine::GameObject& object, int number);

// Each prisoner's one-flag file (the game's SaveLoadPrisoners … SaveLoadPrisoners4).
template <> struct savegame::SaveBinding<Prisoner> {
    using Record = SaveRescuedVendors; // "/SaveVXVendors.dat"
    static SaveRescuedVendors toRecord(const Prisoner& p) { return {p.saved}; }
    static void fromRecord(Prisoner& p, const SaveRescuedVendors& r) { p.saved = r.prisonerSaved; }
};
template <> struct savegame::SaveBinding<Prisoner2> {
    using Record = SaveRescuedVendors2; // "/SaveVXVendors2.dat"
    static SaveRescuedVendors2 toRecord(const Prisoner2& p) { return {p.saved}; }
    static void fromRecord(Prisoner2& p, const SaveRescuedVendors2& r) { p.saved = r.prisoner2Saved; }
};
template <> struct savegame::SaveBinding<Prisoner3> {
    using Record = SaveRescuedVendors3; // "/SaveVXVendors3.dat"
    static SaveRescuedVendors3 toRecord(const Prisoner3& p) { return {p.saved}; }
    static void fromRecord(Prisoner3& p, const SaveRescuedVendors3& r) { p.saved = r.prisoner3Saved; }
};
template <> struct savegame::SaveBinding<Prisoner4> {
    using Record = SaveRescuedVendors4; // "/SaveVXVendors4.dat"
    static SaveRescuedVendors4 toRecord(const Prisoner4& p) { return {p.saved}; }
    static void fromRecord(Prisoner4& p, const SaveRescuedVendors4& r) { p.saved = r.prisoner4Saved; }
};
