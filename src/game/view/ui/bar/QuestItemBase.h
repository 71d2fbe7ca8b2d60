#pragma once

#include "game/model/types/QuestStatus.h"
#include "game/view/ui/common/ListItemBase.h"

namespace game {

class IconItem;
class IconRecipeStatus;
class MarkStar;
class QuestObject;
class TextItemName;
class TextItemNum;
class TextLimit;

/// What the bar's rows and the quest board's rows have in common: the item asked for, the count held, the reward, the
/// time left and the badges. The drawing of the reward and of the time left also serves the delivery page's summary.
class QuestItemBase : public ListItemBase {
public:
    /// The pieces of the quest's item in the item box that count for it.
    static int heldCount(const QuestObject& quest);
    /// A reward name of five characters or more keeps its first four.
    static std::string shortName(std::string_view name);

    /// Coins and gems go into `feeText`, anything else into `feeItemText`; only one of them shows, and neither when
    /// the reward is unknown. `cutName` shortens a long name. Both end at `right`.
    static void drawReward(const QuestObject& quest, TextItemNum& feeText, TextItemName& feeItemText, double right,
                           Color color, bool enable, bool cutName);
    /// Infinite while the tutorial runs.
    static void drawLimit(const QuestObject& quest, TextLimit& limit, Color color);
    /// The name with its category mark, and the count asked for.
    static void drawItemName(const QuestObject& quest, TextItemName& text, Color color, bool enable);

    Ref<QuestObject> data;
    QuestStatus mode;
    /// The row's frame is the event frame.
    bool eventMode = false;

    Ref<Image> possibleIcon;
    Ref<Image> completeIcon;
    Ref<Image> eventIcon_n;
    Ref<Image> eventIcon_h;
    Ref<IconItem> icon;
    Ref<IconRecipeStatus> status;
    Ref<MarkStar> star;
    Ref<TextItemName> itemText;
    Ref<TextItemNum> numText;
    Ref<TextItemNum> feeText;
    Ref<TextItemName> feeItemText;
    Ref<TextLimit> limitTimeText;

protected:
    QuestItemBase(double width, QuestStatus questMode);

    /// Draws everything but the deliverable badge, which it hides. The time left is greyed with the rest of a
    /// delivered quest only with `greyLimit`.
    void drawQuest(const Ref<QuestObject>& quest, bool greyLimit);
    /// Whether the frame can be tapped; a replaced frame keeps it.
    bool frameTouchable = true;

    /// Where the frame begins in the row, and its width.
    static constexpr double FRAME_X = 25;
    static constexpr double FRAME_Y = 16;
    double frameWidth;

private:
    void setFrame(bool event);
};

} // namespace game
