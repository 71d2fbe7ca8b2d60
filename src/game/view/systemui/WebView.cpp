#include "game/view/systemui/WebView.h"

#include "game/core/GameConfig.h"
#include "game/view/systemui/SystemButton.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/controls/EmbeddedBrowser.h"

namespace game {

namespace {

/// Left free under the page, for the button.
constexpr double FOOT_HEIGHT = 120;

} // namespace

WebView::WebView(Sprite* parent, double screenWidth, double screenHeight) {
    parent->addChild(this);
    set_visible(false);
    SystemKit::fitToScreen(this, screenWidth, screenHeight);
    SystemKit::addBackdrop(this, SystemKit::SHADE);
    // From the top of the screen, also where the frame is letterboxed lower.
    viewPort = get_transform().apply(Rectangle(0, 0, GameConfig::stageWidth, GameConfig::stageHeight - FOOT_HEIGHT));
    viewPort.y = 0;
    make<SystemButton>(this, 125, 1182, SystemBtType::BACK, bind(this, &WebView::onBack), true);
}

void WebView::setUrl(std::string_view address) {
    hedden();
    url = address;
    browser = make<EmbeddedBrowser>(viewPort, url);
    set_visible(true);
    open = true;
}

void WebView::hedden() {
    disposeHeld(browser);
    set_visible(false);
}

void WebView::show() {
    if (open) {
        setUrl(url);
    }
}

void WebView::onBack() {
    hedden();
    open = false;
}

} // namespace game
