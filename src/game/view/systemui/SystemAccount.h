#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class SystemButton;

/// The account handover: it shows the stored guid for copying and takes another in its place.
class SystemAccount : public Sprite {
public:
    /// Sent when the window closes, except when OK runs the callback.
    static constexpr std::string_view CANCEL = "cancel";

    /// With a screen width of 0 the window lies in its parent's frame and has no backdrop.
    SystemAccount(Sprite* parent, double screenWidth, double screenHeight, const Callback<>& onHandover = nullptr);

    /// To be called with the outcome of every login. When one with a handed-over guid is refused, the guid from before
    /// is put back, so that a typing error does not lose the account.
    static void settleHandover(bool isLoginAccepted);

    void open();
    void dispose() override;

private:
    void buildFields();
    void drawWells();
    void onNewGuidChange();
    void onCopy();
    void onPaste();
    void onOk();
    void onCancel();

    Callback<> callBack;
    Ref<Shape> wells;
    Ref<TextArea> oldGuid;
    Ref<TextArea> newGuid;
    Ref<SystemButton> copyBt;
    Ref<SystemButton> pasteBt;
    Ref<SystemButton> cancelBt;
    Ref<SystemButton> okBt;
};

} // namespace game
