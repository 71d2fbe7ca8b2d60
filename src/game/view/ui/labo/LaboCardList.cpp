/*
 * Fills a scrolling list with card rows and decides which of them the player may use. setData
 * makes or reuses a row for each record and sets its lock, by the tutorial step during the lesson
 * and by the card's isUse afterwards. useCard and buyCard pass a row on to the synthesis page,
 * which is held weakly; once it is gone they do nothing.
 */
#include "game/view/ui/labo/LaboCardList.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/CardData.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/roulette/LaboCardListItem.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

constexpr int PANEL_WIDTH = 684;
constexpr int PANEL_HEIGHT = 374;

} // namespace

LaboCardList::LaboCardList(LaboSynthesis* page, double x, double y) : Page(""), parentObject(page) {
    PartsManager::place(page, this, 0, 0);
    scrollPanel = make<ListScrollPanel>(this, x - 10, y, PANEL_WIDTH, PANEL_HEIGHT);
    scrollPanel->itemHeightPitch = ROW_PITCH;
}

void LaboCardList::setData(const std::vector<Ref<BaseData>>& datas) {
    const int step = GameConfig::tutorial->step;
    const bool inLesson = step < TutorialStep::SECOND_TUTORIAL_COMPLETE;
    // Written by the row builder and read after fill returns. It stays 0 when no row is the lesson
    // card.
    double arrowRow = 0;
    scrollPanel->fill(datas.size(), [&](int index) {
        // A row already standing at this index is used again; a new one is made only where there
        // is none.
        Ref<LaboCardListItem> row = scrollPanel->plateAt<LaboCardListItem>(index);
        if (!row) {
            row = make<LaboCardListItem>();
        }
        row->list = this;
        row->setObject(datas.at(index));
        if (inLesson) {
            // During the lesson only the card with the tutorial's name is free, and at
            // LABO_USE_CARD_COMPLETE not even that one, so every row is locked.
            const bool isLessonCard =
                step != TutorialStep::LABO_USE_CARD_COMPLETE && row->data->name == Tutorial::SELECT_CARD_NAME;
            row->set_isTutorial(!isLessonCard);
            if (isLessonCard) {
                arrowRow = index * ROW_PITCH;
            }
        } else {
            // After the lesson a row is free only if its record is a card with isUse set; a record
            // of another kind is locked.
            const auto card = row->data.as<CardData>();
            row->set_isTutorial(!(card && card->isUse));
        }
        return row.as<ListItemBase>();
    });
    if (inLesson) {
        const Ref<ArrowMc>& arrow = GameConfig::tutorial->arrow;
        // Placed inside the scrolled container, so it moves with the rows. For index 2 the y is
        // 236 - 118 + 10 = 128. It is only prepared here and stays hidden.
        arrow->set(scrollPanel->container.get(), 515, arrowRow - ROW_PITCH + 10, 1, true);
        arrow->set_visible(false);
    }
    // Rows are opened at once only while the list is on the stage; otherwise open does it later.
    if (get_stage() != nullptr) {
        scrollPanel->fastOpen();
    }
}

void LaboCardList::reDraw() {
    for (const Ref<ListItemBase>& row : scrollPanel->plates) {
        row->reDraw();
    }
}

void LaboCardList::open() {
    scrollPanel->fastOpen();
    scrollPanel->scroller->set_isEnabled(true);
}

void LaboCardList::close() {
    scrollPanel->clearItems();
}

void LaboCardList::selectClear() {
    scrollPanel->clearSelectList();
}

void LaboCardList::useCard(LaboCardListItem* item) {
    if (const Ref<LaboSynthesis> page = parentObject.lock()) {
        page->useCard(item);
    }
}

void LaboCardList::buyCard(LaboCardListItem* item) {
    if (const Ref<LaboSynthesis> page = parentObject.lock()) {
        page->onBuyCard(item);
    }
}

} // namespace game
