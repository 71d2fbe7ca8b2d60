/*
 * Supplies the title image for the item list, leaving layout and tile building to the base class.
 */
#pragma once

#include "game/view/ui/earth/EarthReturnCompleteList.h"

namespace game {

/// The items brought home.
class EarthReturnCompleteItem : public EarthReturnCompleteList {
public:
    explicit EarthReturnCompleteItem(std::string name)
        : EarthReturnCompleteList(std::move(name), "EarthReturnLabelGetItem") {}
};

} // namespace game
