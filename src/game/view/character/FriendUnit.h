#pragma once

#include "game/view/character/CharacterUnit.h"

namespace game {

class FriendInformation;

/// Another player on the stage. It never walks, but slides aside to share its node.
class FriendUnit : public CharacterUnit {
public:
    explicit FriendUnit(int slot);

    void setData(const FriendInformation& info);
    /// Takes place number `position`, from 1, among `count` others; the middle stays free when the player is there.
    void setFormation(int count, bool playerHere, int position);

private:
    Ref<Image> friendMark;
    Point nextFormation;
    Ref<Tween> slide;
};

} // namespace game
