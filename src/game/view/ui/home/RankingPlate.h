#pragma once

#include "game/component/ExSprite.h"
#include "game/view/ui/home/RankingObject.h"

#include <optional>

namespace game {

class SimpleButton;
class TextBox;

/// One place of the friend ranking; a tap leads to that player's home. Its three parts lie in the strip's layers.
class RankingPlate : public ExSprite {
public:
    /// `rank` is the plate's own place, counted from 1; it decides the position and the medal.
    RankingPlate(Sprite* buttonParent, Sprite* imageParent, Sprite* textParent, int rank);

    void setObject(const RankingObject& object, bool mine = false);
    void setName(std::string_view pname);

private:
    void onMineClick();
    void onFriendClick();
    void visit(bool fastBack);

    std::optional<RankingObject> data;
    Ref<SimpleButton> back;
    Ref<SimpleButton> mineBack;
    Ref<TextBox> rankText;
    Ref<TextBox> nameText;
    Ref<Sprite> completeSp;
    Ref<TextBox> completeText;
    Ref<TextBox> percentText;
};

} // namespace game
