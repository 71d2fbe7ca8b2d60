#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class FriendInformation;
class TextBox;
class TextNumberBox;

/// Another player in one line: the friend mark, the first five characters of the name with the level, and how much of
/// the picture book they have filled. In the developer view mode their identifier stands above.
class EarthFriendNameLine : public Sprite {
public:
    EarthFriendNameLine(Sprite* parent, double x, double y);

    /// Lays the line out from x 0. `withMark` shows the friend mark for a friend; `fixedName` keeps the name at the
    /// same place whether or not the mark stands in front of it.
    void setData(const FriendInformation& player, bool withMark, bool fixedName = false);
    /// Centres the line in `width`.
    void centre(double width);

private:
    Ref<Image> friendMark;
    Ref<TextBox> nameText;
    Ref<TextBox> lvLabel;
    Ref<TextBox> lvText;
    Ref<Image> bookIcon;
    Ref<TextNumberBox> completeNum;
    Ref<TextBox> percentLabel;
    Ref<TextBox> idText;
    Ref<Sprite> line;
};

} // namespace game
