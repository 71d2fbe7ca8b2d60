#pragma once

#include "game/view/ui/common/DialogBase.h"

namespace game {

class BaseData;
class ServiceResult;
class TextBox;

/// Too little stamina: offers a drink from the item box, or the shop when none is held.
class EarthStaminaDialog : public DialogBase {
public:
    EarthStaminaDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

    void open() override;
    /// Goes to the shop to buy a drink.
    void onOk() override;
    void onUse();
    void onCancel();

    Ref<TextBox> messageText;
    Ref<SimpleButton> cancelBt;
    Ref<SimpleButton> useBt;
    /// The item-box record of the drink being drunk.
    Ref<BaseData> useItem;

private:
    bool onStageServiceUseToolResult(const ServiceResult& answer);
};

} // namespace game
