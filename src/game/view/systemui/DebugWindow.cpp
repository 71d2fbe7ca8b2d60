/*
 * Shows a log over the game in a panel that opens and closes by button. set_text adds an entry to
 * the window in GameConfig::debugWindow, and drawLog builds the shown text anew from all the
 * entries. Text area and scroll bar steer each other: a scroll moves the thumb, and the bar sets
 * the scroll line of the text.
 */
#include "game/view/systemui/DebugWindow.h"

#include "game/component/PartsManager.h"
#include "game/view/systemui/SimpleScrollBar.h"
#include "game/view/systemui/SystemButton.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/controls/TextArea.h"

namespace game {

namespace {

constexpr Rectangle PANEL{0, 0, 680, 1200};

} // namespace

DebugWindow::DebugWindow(double screenWidth, double screenHeight) {
    SystemKit::fitToScreen(this, screenWidth, screenHeight);
    backdrop = SystemKit::addBackdrop(this, 0xFF0000, 0.8);
    backdrop->set_visible(false);
    buildPanel();
    openBt = make<SystemButton>(this, 335, 1230, SystemBtType::BATCH, bind(this, [this] { setOpen(true); }), true);
}

void DebugWindow::buildPanel() {
    panel = PartsManager::addSprite(this, (GameConfig::stageWidth - PANEL.width) / 2,
                                    (GameConfig::stageHeight - PANEL.height) / 2, false, true);
    SystemKit::addBorderedPlate(panel, PANEL, 0xCCCCCC, 0x666666, 0.9);
    logText = SystemKit::addTextArea(panel, 10, 20, 600, 20, 0x000000);
    logText->set_height(1000);
    logText->set_leading(10);
    logText->addEventListener(TextArea::SCROLL, bind(this, &DebugWindow::placeThumb));
    scrollBar = make<SimpleScrollBar>(panel, 630, 20, bind(logText, &TextArea::set_scrollLine));
    make<SystemButton>(panel, 285, 1100, SystemBtType::END, bind(this, [this] { setOpen(false); }), true);
    make<SystemButton>(panel, 100, 1100, SystemBtType::CANCEL, bind(this, &DebugWindow::onClear), true);
}

void DebugWindow::set_text(std::string_view entry) {
    // Without a window the entry is dropped.
    if (const Ref<DebugWindow>& window = GameConfig::debugWindow) {
        window->entries.emplace_back(entry);
        window->drawLog();
    }
}

std::string DebugWindow::get_text() const {
    std::string log;
    // The newest entry comes first. No separator is added, so an entry must bring its own line
    // break to stand on a line of its own.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        log += *entry;
    }
    return log;
}

void DebugWindow::setOpen(bool value) {
    backdrop->set_visible(value);
    panel->set_visible(value);
    openBt->set_visible(!value);
    SystemKit::setGameTouchable(!value);
    // This comes after the panel is made visible because drawLog skips a hidden panel; entries
    // added while it was closed appear now.
    drawLog();
}

void DebugWindow::onClear() {
    entries.clear();
    drawLog();
}

void DebugWindow::drawLog() {
    if (panel->get_visible()) {
        logText->set_text(get_text());
        placeThumb();
    }
}

void DebugWindow::placeThumb() {
    scrollBar->setData(logText->get_maxScrollLine(), logText->get_scrollLine());
}

} // namespace game
