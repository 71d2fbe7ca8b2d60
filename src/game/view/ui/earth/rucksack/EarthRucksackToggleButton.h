#pragma once

#include "game/Prelude.h"
#include "platform/controls/Button.h"

namespace game {

/// The frame of one rucksack slot. It takes the taps for the tile above it; its owner selects it to show which slot
/// was tapped last. A plain frame has one face for every look.
class EarthRucksackToggleButton : public Button {
public:
    EarthRucksackToggleButton(Sprite* parentObj, int slot, double x, double y, const Callback<void(int)>& onTap,
                              bool single = false);

    const int id;

private:
    void onTriggered();

    Callback<void(int)> callBack;
};

} // namespace game
