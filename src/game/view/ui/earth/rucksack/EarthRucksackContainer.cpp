/*
 * Lays out the slot frames, the pages of tiles and the navigation of one rucksack grid. setData()
 * spreads a list over the pages and drawNum() then brings the counter, the visible page and the
 * arrows into line with `nowPage` and `nowPageMax`; the arrows change `nowPage` and go through
 * drawNum() as well. Taps arrive at the frames, which are shared by all pages, and onCardClick()
 * hands them to the page on show. Each mode setter swaps the set of frames and passes the mode
 * down to every page.
 */
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/BaseData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/earth/rucksack/EarthRucksackPage.h"
#include "game/view/ui/earth/rucksack/EarthRucksackToggleButton.h"
#include "platform/controls/SlicedImage.h"

#include <algorithm>

namespace game {

namespace {

constexpr double SLOTS_X = 19;
constexpr double SLOTS_Y = 97;
/// Below the two rows of slots.
constexpr double NAVI_Y = SLOTS_Y + 2 * EarthRucksackPage::PITCH_Y + 6;

int ceilTen(int count) {
    // Rounds up to whole pages of ten: 0 gives 0, 10 gives 1 and 11 gives 2.
    return (count + 9) / 10;
}

void centreAcross(TextBox& box, double y) {
    // The text must be set before this is called, since the position comes from the box's current
    // width.
    box.moveTo((EarthRucksackContainer::WIDTH - box.get_width()) / 2, y);
}

} // namespace

EarthRucksackContainer::EarthRucksackContainer(Sprite* parent, double x, double y, bool btFlag, ItemType kind,
                                               bool friendGrid)
    : itemType(kind), pageMax(kind == ItemType::Tool ? 1 : PAGE_MAX), friendFlag(friendGrid) {
    PartsManager::place(parent, this, x, y);
    frameButtonLayer = PartsManager::addSprite(this, 0, 0, true, true);
    frameButtonLayer2 = PartsManager::addSprite(this, 0, 0, false, true);
    for (int slot = 0; slot < 10; ++slot) {
        // Slot 7 falls in column 2 of row 1, so its frame lies at x = 19 + 2 * 128 = 275 and y =
        // 97 + 198 = 295. The pages start at the same origin with the same pitch, which keeps the
        // tiles on their frames.
        const double slotX = SLOTS_X + (slot % EarthRucksackPage::COLUMNS) * EarthRucksackPage::PITCH_X;
        const int row = slot / EarthRucksackPage::COLUMNS;
        const double slotY = SLOTS_Y + row * EarthRucksackPage::PITCH_Y;
        const auto onTap = bind(this, &EarthRucksackContainer::onCardClick);
        frameButtons[slot] = make<EarthRucksackToggleButton>(frameButtonLayer, slot, slotX, slotY, onTap);
        frameButtons2[slot] = make<EarthRucksackToggleButton>(frameButtonLayer2, slot, slotX, slotY, onTap, true);
    }
    for (int index = 0; index < pageMax; ++index) {
        pages.push_back(make<EarthRucksackPage>(this, SLOTS_X, SLOTS_Y, friendFlag));
        pages.back()->set_visible(index == 0);
    }

    const double arrowY = NAVI_Y - (friendFlag ? 20 : 0);
    countNavi = PartsManager::addTextBox(this, friendFlag ? 0 : 30, friendFlag ? 40 : 36, 300, 44, 40);
    leftBt = make<SimpleButton>(this, 200, arrowY, "EarthRouteLeft", "", bind(this, &EarthRucksackContainer::onLeft));
    rightBt =
        make<SimpleButton>(this, 400, arrowY, "EarthRouteRight", "", bind(this, &EarthRucksackContainer::onRight));
    leftBt->set_isEnabled(false);
    pageNavi = PartsManager::addTextBox(this, 0, arrowY + 8, 200, 44, 40);
    headline = PartsManager::addTextBox(this, 0, 40, WIDTH, 40, 32, GameConfig::COLOR_DEFAULT,
                                        "リュックではツールをタップすることで即座に使用できます");
    centreAcross(*headline, 40);
    headline->set_visible(itemType == ItemType::Tool);
    // Tools have a single page and no limit to show, so the headline takes the place of the
    // counter and the arrows.
    if (itemType == ItemType::Tool) {
        countNavi->set_visible(false);
        leftBt->set_visible(false);
        rightBt->set_visible(false);
        pageNavi->set_visible(false);
    }
    if (btFlag) {
        PartsManager::addScale3Image(this, (WIDTH - 489) / 2, SLOTS_Y + 2 * EarthRucksackPage::PITCH_Y - 8, 65, 8, 489);
    }
}

void EarthRucksackContainer::setData(const std::vector<Ref<BaseData>>& list) {
    data = list;
    // Entries beyond the built pages get no tile, though the counter still includes them. Only
    // slots that the list reaches are written; to empty the others, call clearData() first. With
    // 23 entries the last, index 22, goes to slot 2 of the third page.
    const int shown = std::min<int>(static_cast<int>(list.size()), pageMax * EarthRucksackPage::SLOTS);
    for (int index = 0; index < shown; ++index) {
        pages[index / EarthRucksackPage::SLOTS]->setData(index % EarthRucksackPage::SLOTS, list[index]);
    }
    // Starting afresh from the list lets the page count shrink again, because drawNum() by itself
    // only raises it or caps it.
    nowPageMax = ceilTen(static_cast<int>(list.size()));
    nowPage = 1;
    drawNum();
}

void EarthRucksackContainer::clearData() {
    for (const auto& page : pages) {
        page->clearData();
    }
}

// A positive limit set on the grid wins over the player's own trunk limit. Tools are counted
// against the item limit.
int EarthRucksackContainer::get_limit() const {
    const PlayerStatus& status = *GameConfig::userData->status;
    if (itemType == ItemType::Card) {
        return cardLimit > 0 ? cardLimit : status.cardTrunkLimit;
    }
    return itemLimit > 0 ? itemLimit : status.itemTrunkLimit;
}

// Call this again after changing a limit or the page number. There are enough pages for both the
// entries and the limit: 23 entries with a limit of 45 give max(3, 5) = 5 pages, so empty slots
// can be paged through too. Selected frames are cleared, since the same frames serve whichever
// page is shown.
void EarthRucksackContainer::drawNum() {
    const int limit = get_limit();
    countNavi->set_text(std::to_string(data.size()) + "/" + std::to_string(limit));
    if (friendFlag) {
        centreAcross(*countNavi, countNavi->get_y());
    }
    // Never more pages than were built, and always at least one.
    nowPageMax = std::clamp(std::max(nowPageMax, ceilTen(limit)), 1, pageMax);
    nowPage = std::clamp(nowPage, 1, nowPageMax);
    for (int index = 0; index < pageMax; ++index) {
        pages[index]->set_visible(index + 1 == nowPage);
    }
    pageNavi->set_text(std::to_string(nowPage) + "/" + std::to_string(nowPageMax));
    centreAcross(*pageNavi, pageNavi->get_y());
    leftBt->set_isEnabled(nowPage != 1);
    rightBt->set_isEnabled(nowPage != nowPageMax);
    clearSelect();
}

void EarthRucksackContainer::onLeft() {
    if (nowPage > 1) {
        --nowPage;
    }
    drawNum();
}

void EarthRucksackContainer::onRight() {
    if (nowPage < nowPageMax) {
        ++nowPage;
    }
    drawNum();
}

void EarthRucksackContainer::onCardClick(int slot) {
    // The tap may open an overlay or reload the grid; keep the page while it runs.
    const Ref<EarthRucksackPage> page = pages.at(nowPage - 1);
    page->onClick(slot);
    for (const auto& frame : frameButtons) {
        frame->set_isSelected(frame->id == slot);
    }
}

void EarthRucksackContainer::clearSelect() {
    for (const auto& frame : frameButtons) {
        frame->set_isSelected(false);
    }
}

void EarthRucksackContainer::reDraw() {
    for (const auto& page : pages) {
        page->reDraw();
    }
}

// The two layers hold frames at the same places, so exactly one of them is shown at a time.
void EarthRucksackContainer::showPlainFrames(bool value) {
    frameButtonLayer->set_visible(!value);
    frameButtonLayer2->set_visible(value);
}

// The frames follow the latest call of any mode setter, not the three flags together. Turn the old
// mode off before turning a new one on; the other way round, the ordinary frames come back while
// the new mode is active.
void EarthRucksackContainer::set_dumpMode(bool value) {
    showPlainFrames(value);
    for (const auto& page : pages) {
        page->set_dumpMode(value);
    }
    dumpMode = value;
}

void EarthRucksackContainer::set_deliveryMode(bool value) {
    showPlainFrames(value);
    for (const auto& page : pages) {
        page->set_deliveryMode(value);
    }
    deliveryMode = value;
}

void EarthRucksackContainer::set_coaxMode(bool value) {
    showPlainFrames(value);
    for (const auto& page : pages) {
        page->set_coaxMode(value);
    }
    coaxMode = value;
}

void EarthRucksackContainer::dispose() {
    // The pages are disposed of first, so that their tiles are released before the grid itself
    // goes.
    for (const auto& page : pages) {
        page->dispose();
    }
    Sprite::dispose();
}

} // namespace game
