#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class SystemAccount;
class SystemButton;

/// The developer starter: it stands before start-up and offers the texture resolution and the account handover.
/// Its own scale is that of the frame on this screen.
class TestCheckID : public Sprite {
public:
    TestCheckID(Sprite* parent, double screenWidth, double screenHeight, const Callback<>& onStarted);

    void dispose() override;

private:
    void onStart();
    void chooseResolution(bool isHigh);
    void onGuid();
    void onAccountClosed();

    Callback<> callBack;
    Ref<SystemButton> startBt;
    Ref<SystemButton> highBt;
    Ref<SystemButton> lowBt;
    Ref<SystemButton> guidBt;
    Ref<SystemAccount> account;
};

} // namespace game
