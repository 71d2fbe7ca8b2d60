#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ServiceResult;
class SimpleButton;
class TextBox;

/// What the trip brought home, and the ship's launch. Its numbers stay while the player looks at the lists.
class EarthReturnComplete : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool /*relord*/ = false) override {}
    /// Prepares the page for one return, and tells the server that the ship leaves unless it has been told.
    void setData();

    Ref<SimpleButton> itemDetailBt;
    Ref<SimpleButton> cardDetailBt;
    Ref<SimpleButton> okBt;
    Ref<Clip> returnAnimation;
    /// From the queuing of the return until the launch has ended.
    bool loadData = false;
    bool loadAnimation = false;
    /// OK was tapped, perhaps before the clip was ready.
    bool returnFlag = false;

private:
    bool onStageServiceStageReturnResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerStatusResult(const ServiceResult& answer);
    void onAnimationComplete();
    void onOk();
    void launch();
    void onStartEnd();
    void onLaunchEnd();
    void showNumber(TextBox& number, const std::string& value, const Image& unit);

    Ref<TextBox> coaxNum;
    Ref<TextBox> itemNum;
    Ref<TextBox> cardNum;
    Ref<Image> coaxUnit;
    Ref<Image> itemUnit;
    Ref<Image> cardUnit;
};

} // namespace game
