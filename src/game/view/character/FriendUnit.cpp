/*
 * Shows another player as a figure with one and the same look for every motion, and slides it to a
 * place beside the others at its node. The name plate is filled from the player's data. The place
 * comes from one of two offset tables, and the figure and its name move and shrink together in one
 * tween, which replaces a slide still under way.
 */
#include "game/view/character/FriendUnit.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/FriendInformation.h"
#include "platform/base/Text.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr int MOST = 5;
constexpr SequenceName LOOK = SequenceName::ComFrontOter_01;

/// Offsets from the node, by the size of the group and the place in it.
constexpr Point AROUND_PLAYER[MOST][MOST] = {
    {{0, 70}},
    {{-70, 10}, {70, 10}},
    {{0, -40}, {-60, 60}, {60, 60}},
    {{0, -50}, {-70, 10}, {70, 10}, {0, 70}},
    {{-40, -50}, {-70, 20}, {70, 20}, {0, 70}, {40, -50}},
};
constexpr Point AMONG_THEMSELVES[MOST][MOST] = {
    {{0, 0}},
    {{-40, 10}, {40, 10}},
    {{0, -20}, {-30, 30}, {30, 30}},
    {{0, -30}, {-40, 10}, {40, 10}, {0, 50}},
    {{30, -30}, {-50, 20}, {50, 20}, {0, 60}, {-30, -30}},
};

} // namespace

FriendUnit::FriendUnit(int slot)
    : CharacterUnit(slot, CharacterType::Friend,
                    {.frontLost = LOOK,
                     .frontSearch = LOOK,
                     .frontNormal = LOOK,
                     .frontRaid = LOOK,
                     .rearLost = LOOK,
                     .rearNormal = LOOK,
                     .rearRaid = LOOK}) {
    addNamePlate();
    friendMark = PartsManager::addImage(namePlateSp, 0, 0, "EarthPlayerDetailIconFriend");
}

// The name starts 5 points to the right of the mark when the mark shows, else at 0. The plate is
// centred last, because both the text and this shift change its extent.
void FriendUnit::setData(const FriendInformation& info) {
    if (namePlate->get_text() != info.name) {
        namePlate->set_text(info.name);
    }
    friendMark->set_visible(info.isFriend);
    namePlate->set_x(info.isFriend ? friendMark->get_width() + 5 : 0);
    centreNamePlate();
}

// A count of 0 or above 5, or a place outside the group, changes nothing. With the player here,
// place 2 of 3 reads row 2, column 1: {-60, 60}.
void FriendUnit::setFormation(int count, bool playerHere, int position) {
    if (count > MOST || position < 1 || position > count) {
        return;
    }
    const Point offset = (playerHere ? AROUND_PLAYER : AMONG_THEMSELVES)[count - 1][position - 1];
    // Comparing the offset is enough for the size too: {0, 0} occurs only for a lone figure
    // without the player, the one case of full size.
    if (offset == nextFormation) {
        return;
    }
    nextFormation = offset;
    // The row outweighs the column: {60, 60} gives 6060, {-60, 60} gives 5940 and {0, -40} gives
    // -4000.
    sortSecondInt = toInt(offset.y * 100 + offset.x);
    const Tween::Goals place{{Property::X, offset.x}, {Property::Y, offset.y}};
    const Tween::Goals size{{Property::SCALE, count == 1 && !playerHere ? 1 : 0.8}};
    Tween::stop(slide);
    slide = Tween::parallel({Tween::to(mcContainer, place, 1), Tween::to(nameContainer, place, 1),
                             Tween::to(scaleContainer, size, 1), Tween::to(nameScaleContainer, size, 1)})
                ->play();
}

} // namespace game
