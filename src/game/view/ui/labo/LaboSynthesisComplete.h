#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class LaboSynthesisCompleteItem;
class ServiceResult;
class SimpleButton;

/// What one synthesis made, or that it failed, with the pieces held and the coins before and after.
class LaboSynthesisComplete : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Takes the synthesis answer: applies the outcome at once and fetches the item box again.
    void setData(const ServiceResult& answer);

    Ref<Sprite> labelLayer;
    Ref<Sprite> itemLayer;
    Ref<LaboSynthesisCompleteItem> itemPlate;
    Ref<SimpleButton> okBt;

private:
    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    void onOk();
};

} // namespace game
