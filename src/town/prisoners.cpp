/*
 * Maps prisoner numbers 1 to 4 to their tags, save names and component types, so callers can work
 * with a number instead of four classes.
 */
#include "town/prisoners.h"

#include "shared/party.h"

std::string RoadPrisoner::tagOf(int number) {
    // Number 1 goes without its digit: 1 gives "Prisoner" and 3 gives "Prisoner3".
    return number == 1 ? std::string("Prisoner") : shared::numberedName("Prisoner", number);
}

std::string RoadPrisoner::savedName(int number) {
    return number == 1 ? std::string("prisonerSaved") : shared::numberedName("prisoner", number, "Saved");
}

// Freeing the vendors is the vendors' own work, still to come.
void RoadPrisoner::Rescued() {}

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
    // Each number outside 1 to 3 adds a Prisoner4, whereas findPrisoner answers null for an
    // unknown number, so callers pass 1 to 4.
    default:
        return object.add<Prisoner4>();
    }
}
