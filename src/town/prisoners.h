// The four prisoners on the road: the blacksmith, the alchemist, the artificer and the wizard, each
// its own class (Prisoner, Prisoner2, Prisoner3, Prisoner4) on one design. Party member 1 frees each
// one it reaches; what a rescue opens comes with the vendors' own work.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/world.h"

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

    // prisonerSaved (prisoner2Saved ...): true once rescued.
    bool saved = false;

    // The rescue handler (BlacksmithRescued, AlchemistRescued, ArtificerRescued, WizardRescued).
    void Rescued();

  private:
    int number_;
};

class Prisoner : public RoadPrisoner {
  public:
    Prisoner() : RoadPrisoner(1) {}
    void BlacksmithRescued() { Rescued(); }
};

class Prisoner2 : public RoadPrisoner {
  public:
    Prisoner2() : RoadPrisoner(2) {}
    void AlchemistRescued() { Rescued(); }
};

class Prisoner3 : public RoadPrisoner {
  public:
    Prisoner3() : RoadPrisoner(3) {}
    void ArtificerRescued() { Rescued(); }
};

class Prisoner4 : public RoadPrisoner {
  public:
    Prisoner4() : RoadPrisoner(4) {}
    void WizardRescued() { Rescued(); }
};

// The live prisoner of number 1 to 4 in the world's scene, or null.
RoadPrisoner* findPrisoner(const engine::World& world, int number);
// Adds prisoner `number`'s own class to the object.
RoadPrisoner& addPrisoner(engine::GameObject& object, int number);
