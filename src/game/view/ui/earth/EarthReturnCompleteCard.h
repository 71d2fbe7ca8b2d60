/*
 * Supplies the title image for the card list, leaving layout and tile building to the base class.
 */
#pragma once

#include "game/view/ui/earth/EarthReturnCompleteList.h"

namespace game {

/// The cards brought home.
class EarthReturnCompleteCard : public EarthReturnCompleteList {
public:
    explicit EarthReturnCompleteCard(std::string name)
        : EarthReturnCompleteList(std::move(name), "EarthReturnLabelGetCard") {}
};

} // namespace game
