/*
 * Shows the item grid with the found count and percentage above it, and leads on to an item's
 * detail or back to the home page. `loadPage` builds the widgets on the first visit, then
 * refreshes the grid before the counts. A chosen cell reaches `selectItem`, which switches to the
 * detail page. The back button is hidden when it is pressed and faded in again by `pageStart`.
 */
#include "game/view/ui/myhome/PictureBookTop.h"

#include "game/component/CommonPage.h"
#include "game/component/text/TextNumberBox.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/myhome/PictureBookDetail.h"
#include "game/view/ui/myhome/PictureBookList.h"
#include "game/view/ui/myhome/PictureBookListItem.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double COUNT_Y = 268;
constexpr double COUNT_LEFT = 60;
/// The bracket stands at a fixed place, whatever the percentage's width.
constexpr double BRACKET_X = 300;
constexpr double GRID_X = 24;
constexpr double GRID_Y = 325;

} // namespace

void PictureBookTop::init() {
    PageSubBase::init();
    const auto heading = CommonPage::addTitle(this, "PictureBookTopLabelTitle");
    CommonPage::addLine(heading, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    CommonPage::addLine(this, CommonPage::BOTTOM_LINE_Y);

    bookIcon = PartsManager::addImage(this, COUNT_LEFT, COUNT_Y, "PictureBookTopPictureBookIcon");
    // The parts given x 0 in this row get their place from `numDraw`, since it depends on the
    // widths of the numbers.
    completeNum = make<TextNumberBox>(this, 0, COUNT_Y + 8);
    str01 = PartsManager::addTextBox(this, 0, COUNT_Y + 8, 40, 40, 30, GameConfig::COLOR_DEFAULT, "％");
    str02 = PartsManager::addTextBox(this, BRACKET_X, COUNT_Y, 40, 40, 38, GameConfig::COLOR_DEFAULT, "（");
    itemNum = PartsManager::addTextBox(this, 0, COUNT_Y - 2, 100, 44, 42, GameConfig::COLOR_BLUE);
    str03 = PartsManager::addTextBox(this, 0, COUNT_Y + 4, 20, 40, 34, GameConfig::COLOR_DEFAULT, "/");
    itemMaxNum = PartsManager::addTextBox(this, 0, COUNT_Y + 4, 100, 40, 34);
    str04 = PartsManager::addTextBox(this, 0, COUNT_Y, 40, 40, 38, GameConfig::COLOR_DEFAULT, "）");

    list = make<PictureBookList>();
    PartsManager::place(this, list, GRID_X, GRID_Y);
    backBt = CommonPage::addBackButton(this, bind(this, &PictureBookTop::onBackPage));
}

void PictureBookTop::loadPage(bool relord) {
    if (!initFlag) {
        init();
    }
    PageSubBase::loadPage(relord);
    list->setData();
    numDraw();
}

// The line is laid out from left to right, each part from the edge of the one before, so a
// number's text must be set before the next part is placed.
void PictureBookTop::numDraw() {
    const int total = static_cast<int>(GameConfig::master->itemMaster.list.size());
    const int found = GameConfig::userData->status->itemGetNum;
    completeNum->set_num(Utility::percentage(found, total));
    PartsManager::placeAfter(completeNum, bookIcon, 8);
    PartsManager::placeAfter(str01, completeNum, 4);
    // With the percent sign ending at 290 the bracket stays at 300; ending at 320 it moves to 320,
    // so that the two do not overlap.
    str02->set_x(std::max(BRACKET_X, str01->get_x() + str01->get_width()));
    itemNum->set_text(std::to_string(found));
    PartsManager::placeAfter(itemNum, str02, 0);
    itemMaxNum->set_text(std::to_string(total));
    PartsManager::placeAfter(str03, itemNum, 2);
    PartsManager::placeAfter(itemMaxNum, str03, 2);
    PartsManager::placeAfter(str04, itemMaxNum, 0);
}

void PictureBookTop::selectItem(PictureBookListItem* item) {
    // The status goes in first, so that the detail page already has it when the switch begins.
    PageManager::pictureBookDetail->setData(item->itemStatus);
    changeSubPage(PageManager::pictureBookDetail);
}

void PictureBookTop::pageStart() {
    backBt->set_visible(true);
    // Put back to 0 on each visit, because the last fade left the alpha at 1.
    backBt->set_alpha(0);
    Tween::to(backBt, {{Property::ALPHA, 1}}, 0.5, Ease::QUAD_OUT)->play();
}

void PictureBookTop::pageEnd() {
    list->close();
}

void PictureBookTop::onBackPage() {
    backBt->set_visible(false);
    PageManager::myHome->buttonOn();
    changeSubPage(PageManager::subBlank);
}

} // namespace game
