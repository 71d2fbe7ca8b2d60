#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace platform {
class EmbeddedBrowser;
}

namespace game {

/// A frame for an embedded web page, with a button that leaves it.
class WebView : public Sprite {
public:
    WebView(Sprite* parent, double screenWidth, double screenHeight);

    void setUrl(std::string_view address);
    /// Takes an open page off the screen until `show` loads it afresh.
    void hedden();
    void show();

    bool open = false;

private:
    void onBack();

    Rectangle viewPort;
    std::string url;
    Ref<EmbeddedBrowser> browser;
};

} // namespace game
