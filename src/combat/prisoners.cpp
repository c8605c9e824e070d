#include "combat/prisoners.h"

#include "shared/fields.h"
#include "shared/party.h"
#include "shared/scene_refs.h"

std::string RoadPrisoner::tagOf(int number) {
    return number == 1 ? std::string("Prisoner") : shared::numberedName("Prisoner", number);
}

std::string RoadPrisoner::savedName(int number) {
    return number == 1 ? std::string("prisonerSaved") : shared::numberedName("prisoner", number, "Saved");
}

void RoadPrisoner::showCell() {
    shared::setActive(prisoner, false);
    shared::setActive(prisonerCell, true);
}

// No test of an earlier rescue: the captive, and its trigger with it, is gone from the first one on.
void RoadPrisoner::Rescued() {
    saved = true;
    showCell();
    SaveRescuedVendorData();
}

// A prisoner with no file yet is still captive: nothing changes.
void RoadPrisoner::onStart() {
    LoadRescuedVendorData();
}

void RoadPrisoner::describe(shared::Fields& f) const {
    f.add(savedName(number_), saved);
}

RoadPrisoner* findPrisoner(const engine::World& world, int number) {
    switch (number) {
    case 1:
        return world.findObjectOfType<Prisoner>();
    case 2:
        return world.findObjectOfType<Prisoner2>();
    case 3:
        return world.findObjectOfType<Prisoner3>();
    case 4:
        return world.findObjectOfType<Prisoner4>();
    default:
        return nullptr;
    }
}

RoadPrisoner& addPrisoner(engine::GameObject& object, int number) {
    switch (number) {
    case 1:
        return object.add<Prisoner>();
    case 2:
        return object.add<Prisoner2>();
    case 3:
        return object.add<Prisoner3>();
    default:
        return object.add<Prisoner4>();
    }
}
