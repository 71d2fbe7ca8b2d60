/*
 * Holds scrolling content in three stacked layers, for buttons, icons and texts, under a mask that
 * fades its upper and lower edges. Items put their pieces into the layers through addLayersOf, and
 * deleteItem empties them for the next filling. The report methods announce the end of opening and
 * closing to listeners.
 */
#include "game/view/ui/common/FadingPanel.h"

#include "game/component/PartsManager.h"
#include "game/view/ui/MainView.h"

namespace game {

namespace {

/// The shares of the height over which the content fades in at the top and out at the bottom.
constexpr double TOP_FADE = 5.0 / 255;
constexpr double BOTTOM_FADE = 15.0 / 255;
constexpr double STRIP_WIDTH = 12;

} // namespace

FadingPanel::FadingPanel(Sprite* page, double x, double y, double width, double height, double scrollerWidth,
                         double topMargin)
    : localWidth(width), localHeight(height) {
    PartsManager::place(page, this, x, y);
    scroller = PartsManager::addScrollPanel(this, 0, 0, scrollerWidth, height, topMargin);
    container = PartsManager::addSprite(scroller->get_content(), 0, topMargin, true, true);
    // Later areas lie above earlier ones, so texts cover icons and icons cover buttons. Only the
    // button area takes touches, so the layers above it do not catch taps.
    buttonArea = addArea(true);
    iconArea = addArea(false);
    textArea = addArea(false);
}

Ref<Sprite> FadingPanel::addArea(bool touchable) {
    return areas.emplace_back(PartsManager::addSprite(container, 0, 0, true, touchable));
}

void FadingPanel::addLayersOf(const PanelItem& item) {
    buttonArea->addChild(item.buttonSp);
    iconArea->addChild(item.iconSp);
    textArea->addChild(item.textSp);
}

void FadingPanel::deleteItem() {
    for (const Ref<Sprite>& area : areas) {
        area->removeChildren();
    }
    // This also takes out the container, so it is added back with its now empty areas.
    scroller->get_content()->removeChildren();
    scroller->get_content()->addChild(container);
}

void FadingPanel::buildMask(double stripInset) {
    const auto mask = make<Sprite>();
    const auto addBand = [&](double from, double to, double topAlpha, double bottomAlpha) {
        const auto band = make<Quad>(localWidth, (to - from) * localHeight);
        band->setVerticalFade(topAlpha, bottomAlpha);
        PartsManager::place(mask, band, 0, from * localHeight);
    };
    // At a height of 510 the top band is 10 high, the middle one 470 and the bottom one 30.
    addBand(0, TOP_FADE, 0, 1);
    addBand(TOP_FADE, 1 - BOTTOM_FADE, 1, 1);
    addBand(1 - BOTTOM_FADE, 1, 1, 0);
    // This strip stays unfaded over the full height; stripInset runs from the right edge to the
    // strip's left side.
    PartsManager::place(mask, make<Quad>(STRIP_WIDTH, localHeight), localWidth - stripInset, 0);
    set_mask(mask);
}

void FadingPanel::clearMask() {
    set_mask(nullptr);
}

void FadingPanel::reportOpen() {
    scroller->validate();
    // Enabled before the event goes out, so that listeners find the scroller ready.
    scroller->set_isEnabled(true);
    dispatchEvent(MainView::OPEN_TRANSITION_COMPLETE);
}

void FadingPanel::reportClosed() {
    dispatchEvent(MainView::CLOSE_TRANSITION_COMPLETE);
}

} // namespace game
