/*
 * Shows the player's recipes as a list, filtered and sorted, and opens the detail of a chosen one.
 * setList picks and orders the recipes through select, then fills the panel and sets the tutorial
 * lock of each row. Opening and closing run a fade of the page beside the panel's own transition,
 * and the panel's events report the end of both. The panel exists only after init, so methods that
 * can be called earlier check for it.
 */
#include "game/view/ui/labo/LaboList.h"

#include "game/core/GameConfig.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/labo/LaboDetail.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/labo/list/LaboListItem.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Text.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr double LIST_Y = 347;
constexpr double FADE_SECONDS = 0.1;

/// Below zero when `left` goes first in ascending order.
int compareIds(const RecipeData& left, const RecipeData& right) {
    // Compares instead of subtracting, so no pair of ids can overflow.
    const int a = left.itemData->id;
    const int b = right.itemData->id;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Upper and lower case are treated alike, so two names that differ only in case are ordered by
// what the comparison makes of their lower-case forms.
int compareNames(const RecipeData& left, const RecipeData& right) {
    const std::string& a = left.itemData->name;
    const std::string& b = right.itemData->name;
    return a == b ? 0 : text::compare(text::toLower(a), text::toLower(b));
}

int compareRarities(const RecipeData& left, const RecipeData& right) {
    const int a = left.itemData->rare;
    const int b = right.itemData->rare;
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

void LaboList::init() {
    PageSubBase::init();
    scrollPanel = make<ListScrollPanel>(this, 0, LIST_Y, static_cast<int>(GameConfig::stageWidth),
                                        static_cast<int>(GameConfig::stageHeight - 467), 0, 20);
    scrollPanel->itemHeightPitch = ROW_PITCH;
    scrollPanel->addEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &LaboList::onPanelOpened));
    scrollPanel->addEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &LaboList::onPanelClosed));
}

// Returns a new vector and leaves the given one in its order. A recipe is taken if its type is
// among the filters, so empty filters give an empty list.
std::vector<Ref<RecipeData>> LaboList::select(const std::vector<Ref<RecipeData>>& recipes,
                                              const std::vector<int>& filters, int sortType, bool desc) {
    // A recipe that makes nothing has nothing to show or to order by, so it is left out.
    std::vector<Ref<RecipeData>> taken;
    for (const Ref<RecipeData>& recipe : recipes) {
        if (recipe->itemData && std::ranges::find(filters, recipe->type) != filters.end()) {
            taken.push_back(recipe);
        }
    }
    // Descending order turns the test round instead of reversing the result. Equal entries answer
    // false both ways, as the sort requires, and so keep their given order in either direction.
    const auto orderBy = [desc](int (*compare)(const RecipeData&, const RecipeData&)) {
        return [desc, compare](const Ref<RecipeData>& left, const Ref<RecipeData>& right) {
            const int result = compare(*left, *right);
            return desc ? result > 0 : result < 0;
        };
    };
    switch (sortType) {
    // Owned recipes come first in both directions; desc turns the order only within each group.
    // With 5 and 2 owned and 3 and 1 not, ascending gives 2, 5, 1, 3 and descending 5, 2, 3, 1.
    case 0: {
        const auto owned = std::stable_partition(taken.begin(), taken.end(), [](const Ref<RecipeData>& recipe) {
            return getStatus(recipe->itemData->id) == RecipeStatus::Have;
        });
        std::stable_sort(taken.begin(), owned, orderBy(compareIds));
        std::stable_sort(owned, taken.end(), orderBy(compareIds));
        break;
    }
    case 1:
        std::stable_sort(taken.begin(), taken.end(), orderBy(compareIds));
        break;
    case 2:
        std::stable_sort(taken.begin(), taken.end(), orderBy(compareNames));
        break;
    // Any other sort type orders by rarity.
    default:
        std::stable_sort(taken.begin(), taken.end(), orderBy(compareRarities));
        break;
    }
    return taken;
}

// Builds the page on first use. An order of 0 is ascending, any other value descending. Rows
// already in the panel are filled again instead of being replaced.
void LaboList::setList(const std::vector<int>& filters, int sortType, int order) {
    if (!initFlag) {
        init();
    }
    desc = order != 0;
    this->sortType = sortType;
    const std::vector<Ref<RecipeData>> recipes = select(GameConfig::userData->recipeList, filters, sortType, desc);
    scrollPanel->fill(recipes.size(), [&](int index) {
        Ref<LaboListItem> row = scrollPanel->plateAt<LaboListItem>(index);
        if (!row) {
            row = make<LaboListItem>();
        }
        row->list = this;
        row->setObject(recipes.at(index));
        // Comes after setObject, because the lock is decided by the name in the row's data.
        lockRow(*row, index);
        return row.as<ListItemBase>();
    });
}

// In each of the two tutorial stretches one named recipe is free and the rest are locked; from
// MAKE_SYMBOL_SHOW_DETAIL on, the lock is left untouched. arrowY is the top of the free row and
// keeps its former value if that row is not in the list.
void LaboList::lockRow(LaboListItem& row, int index) {
    const int step = GameConfig::tutorial->step;
    std::string_view unlocked;
    if (step < TutorialStep::SECOND_TUTORIAL_COMPLETE) {
        unlocked = Tutorial::SELECT_RECIPE_NAME;
    } else if (step < TutorialStep::MAKE_SYMBOL_SHOW_DETAIL) {
        unlocked = Tutorial::SELECT_SYMBOL_NAME;
    } else {
        return;
    }
    const bool free = row.data->name == unlocked;
    row.set_isTutorial(!free);
    if (free) {
        arrowY = index * ROW_PITCH;
    }
}

void LaboList::fastOpen() {
    // A fade still running would go on changing the alpha set in the next line.
    Tween::stop(fade);
    set_alpha(1);
    scrollPanel->fastOpen();
}

void LaboList::startOpenTransition() {
    Tween::stop(fade);
    set_alpha(0);
    fade = Tween::to(this, {{Property::ALPHA, 1}}, FADE_SECONDS, Ease::CUBIC_IN)->playOnDisplayClock();
    // Set before the panel starts, so that onPanelOpened finds it even if the panel reports its
    // end at once.
    isOpening = true;
    scrollPanel->startOpenTransition();
}

void LaboList::startCloseTransition() {
    // Without init there is no panel to report an end, so the close is completed here; otherwise
    // whoever waits for it would wait for ever.
    if (!initFlag) {
        closeTransitionComplete();
        return;
    }
    Tween::stop(fade);
    // Cancels an opening still under way, so a late event from the panel cannot complete it.
    isOpening = false;
    fade = Tween::to(this, {{Property::ALPHA, 0}}, FADE_SECONDS, Ease::CUBIC_IN)->playOnDisplayClock();
    scrollPanel->startCloseTransition();
}

void LaboList::onPanelOpened() {
    // Rows put in place at once after a change of choices are no opening of the page.
    if (std::exchange(isOpening, false)) {
        openTransitionComplete();
    }
}

void LaboList::onPanelClosed() {
    closeTransitionComplete();
}

// The detail gets its item before it becomes the sub page.
void LaboList::onSelect(LaboListItem* row) {
    scrollPanel->onSelect(row);
    PageManager::labo->selectList();
    PageManager::laboDetail->setData(row->data->itemData.lock());
    MainView::instance->changeSubPage(PageManager::laboDetail);
}

void LaboList::reDraw() {
    if (!initFlag) {
        return;
    }
    for (const Ref<ListItemBase>& row : scrollPanel->plates) {
        row->reDraw();
    }
}

void LaboList::clearSelectList() {
    if (initFlag) {
        // Also frees every row from its tutorial lock, not only from the selection. The laboratory
        // page below is told even when this list was never built.
        for (const Ref<ListItemBase>& row : scrollPanel->plates) {
            row->set_isTutorial(false);
        }
        scrollPanel->clearSelectList();
    }
    PageManager::labo->clearSelectList();
}

RecipeStatus LaboList::getStatus(int itemId) {
    return GameConfig::userData->getRecipeStatus(itemId);
}

// Null until init has made the panel, so the caller has to check.
Sprite* LaboList::arrowParent() const {
    return scrollPanel ? scrollPanel->container.get() : nullptr;
}

} // namespace game
