/*
 * Builds the help view of the options and pages through its pictures. The arrows and init all go
 * through changePage, which holds the number in range and brings pictures, arrows and page counter
 * into line with nowPage. Closing does not touch the page; it hands control back to the options
 * page.
 */
#include "game/view/ui/myhome/Help.h"

#include "game/component/CommonPage.h"
#include "game/component/button/TextLinkButton.h"
#include "game/core/GameConfig.h"
#include "game/core/Settings.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "platform/base/Text.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace game {

namespace {

constexpr double PICTURE_X = 45;
constexpr double PICTURE_Y = 280;
constexpr double PAGER_Y = 1000;
constexpr double LEFT_X = 150;
constexpr double RIGHT_X = 510;
constexpr double LINK_Y = 1090;
constexpr std::string_view QA_PATH = "service/talvessa/qa.html";

} // namespace

Help::Help(Sprite* parent) {
    PartsManager::place(parent, this, 0, 0);
    set_visible(false);
    set_touchable(true);

    const auto heading = CommonPage::addTitle(this, "OptionHelpLabelTitle");
    CommonPage::addLine(heading, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    for (int page = 1; page <= PAGE_COUNT; ++page) {
        // Pages count from 1 and the array from 0: page 1 is OptionHelp01 at index 0, page 6 is
        // OptionHelp06 at index 5.
        helpImage[page - 1] =
            PartsManager::addImage(this, PICTURE_X, PICTURE_Y, "OptionHelp" + text::zeroPad(page, 2), false);
    }

    leftBt = make<SimpleButton>(this, LEFT_X, PAGER_Y, "EarthRouteLeft", "", bind(this, &Help::onLeft));
    leftBt->set_isEnabled(false);
    rightBt = make<SimpleButton>(this, RIGHT_X, PAGER_Y, "EarthRouteRight", "", bind(this, &Help::onRight));
    pageNavi = PartsManager::addTextBox(this, 0, PAGER_Y + 16, 120, 40, 40);

    const auto link = make<TextLinkButton>(this, 0, LINK_Y, "詳しいQ&Aを見る", bind(this, &Help::onTextLink1));
    CommonPage::center(link);
    closeBt = CommonPage::addCloseButton(this, bind(this, &Help::onBackPage));
}

void Help::init() {
    changePage(1);
}

void Help::changePage(int page) {
    page = std::clamp(page, 1, PAGE_COUNT);
    // nowPage starts at 0, which the clamp can't return, so the first call always gets through and
    // fills the view. Later, a request for page 0 while page 1 is shown is clamped to 1 and ends
    // here.
    if (page == nowPage) {
        return;
    }
    nowPage = page;
    for (int index = 0; index < PAGE_COUNT; ++index) {
        helpImage[index]->set_visible(index == page - 1);
    }
    leftBt->set_isEnabled(page != 1);
    rightBt->set_isEnabled(page != PAGE_COUNT);
    pageNavi->set_text(std::to_string(page) + "/" + std::to_string(PAGE_COUNT));
    // Centred again at each page change, once the new text is in place.
    CommonPage::center(pageNavi);
}

void Help::onBackPage() {
    PageManager::option->changeMode(OptionTop::TOP);
}

void Help::onTextLink1() {
    Host::current().openAddress(OptionTop::siteAddress(QA_PATH));
}

} // namespace game
