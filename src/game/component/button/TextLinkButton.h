#pragma once

#include "game/Prelude.h"
#include "platform/controls/Button.h"

namespace game {

/// An underlined text link.
class TextLinkButton : public Button {
public:
    TextLinkButton(Sprite* parentObj, double x, double y, std::string_view text, const Listener& onTap);

    Listener callBack;
    /// Mutes `callBack`; other listeners of `Event::TRIGGERED` still run.
    bool switchCallBack = false;

private:
    void onTriggered(Event& event);
};

} // namespace game
