#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class IconButton;
class ServiceResult;
class TextBox;

/// Spends a barrier tool, and shows the charges active on the stage with the tools held.
class BarrierButton : public Sprite {
public:
    /// The Earth page builds it into its column.
    void build(Sprite* parent, double x, double y);

    /// Shows the charges and the stock afresh, and switches the barrier around the player to match.
    void setNum();
    void set_isTutorial(bool value);
    /// Offers the opening tutorial's free charge; the value is not used.
    void setTutorialNum(int value);
    /// The tutorial's enemy has used up the free charge.
    void offBarrier();
    void onBarrier();

    Ref<IconButton> bt;
    Ref<Sprite> numSp;
    Ref<TextBox> crossText;
    Ref<TextBox> numText;
    bool isTutorial = false;
    int tutorialNum = 0;

private:
    bool onStageServiceUseToolResult(const ServiceResult& answer);
    void showText(std::string_view text, Color color);
    void setColor(Color color);
};

} // namespace game
