#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class FriendData;
class FriendPanel;
class ServiceResult;
class SimpleButton;
class TextBox;

/// What the rows of the friends page share: the frame, which takes no touches, the test line, and the first line
/// with the name and the level. Pieces of a line follow one another.
class FriendRow : public ListItemBase {
public:
    static constexpr double WIDTH = 630;
    static constexpr double HEIGHT = 128;
    static constexpr int NAME_UNITS = 4;

    FriendRow();

    /// Rounded down, against the whole item master.
    static int completion(int itemNum);

    Ref<FriendData> friendData;
    Weak<FriendPanel> list;

protected:
    /// The pieces stand inside these, a little in from the row's corner.
    Ref<Sprite> textLayer;
    Ref<Sprite> iconLayer;
    Ref<Sprite> buttonLayer;

    /// Writes the test line, or hides it.
    void setTestLine(const std::string& line);
    /// Line 1 up to the closing bracket; gives the last piece.
    TextBox* setNameLine(const FriendData& data);
    /// The book, the percentage and "%" after `before`, or at the start of line 2 without it.
    void setCompletion(int percent, const DisplayObject* before);
    /// The test line of a player.
    static std::string testLine(int friendId);
    /// Shows the server's word for a refusal; the queue then waits for the alert's OK.
    static bool refused(const ServiceResult& answer);
    Ref<SimpleButton> addButton(double x, std::string_view icon, std::string_view back, const Listener& onTap);

    static constexpr double LINE1_Y = 12;
    static constexpr double LINE2_Y = 62;
    static constexpr double LEFT_BUTTON_X = 290;
    static constexpr double RIGHT_BUTTON_X = 450;

    Ref<TextBox> idText;
    Ref<TextBox> nameText;
    Ref<TextBox> lvLabel;
    Ref<TextBox> lvText;
    Ref<Image> bookIcon;
    Ref<TextBox> percentText;
    Ref<TextBox> percentMark;
};

} // namespace game
