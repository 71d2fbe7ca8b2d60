/*
 * Reads a collision shape and converts its three settings between names and enumerated values.
 * `read` fills only the names, so `stringToEnum` must run before the values are used, and
 * `enumToString` turns them back. Each conversion empties its source, so repeating it changes
 * nothing.
 */
#include "game/mapEditor/data/collision/CollisionData.h"

#include "game/common/Enumeration.h"
#include "game/mapEditor/data/RecordReader.h"

#include <stdexcept>

namespace game {

namespace {

template <class Enumeration>
void takeName(std::string& name, std::optional<Enumeration>& value) {
    // An empty name leaves the value alone, so a shape built with enumerated values keeps them.
    if (name.empty()) {
        return;
    }
    value = fromTag<Enumeration>(name);
    if (!value) {
        throw std::invalid_argument("No collision setting is called " + name + ".");
    }
    // Reached only on success; after a throw the unknown name is still there and the value is
    // empty.
    name.clear();
}

template <class Enumeration>
void giveName(std::optional<Enumeration>& value, std::string& name) {
    // Without a value the name stays as it is.
    if (value) {
        name = tagOf(*value);
        value.reset();
    }
}

} // namespace

void CollisionData::read(RecordReader& in) {
    in("typeString", typeString);
    in("positionXString", positionXString);
    in("positionYString", positionYString);
    in("rect", rect);
    in("portals", portals);
}

void CollisionData::stringToEnum() {
    takeName(typeString, type);
    takeName(positionXString, positionX);
    takeName(positionYString, positionY);
}

void CollisionData::enumToString() {
    giveName(type, typeString);
    giveName(positionX, positionXString);
    giveName(positionY, positionYString);
}

} // namespace game
