/*
 * Drives the laboratory's top page, a header of filter, sort and order buttons above the recipe
 * list that is its child. Opening needs both the recipe answer and the end of the page's own
 * transition, in either order; then the list opens, and its completion event frees the controls.
 * The filters, sort key and order are shared state: a button changes them and the rows are rebuilt
 * from them. Closing also passes through the list, whose own completion event ends the page's
 * transition.
 */
#include "game/view/ui/labo/LaboTop.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/button/ToggleButton.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr double CONTROL_Y = 283;

/// The filters from left to right; filter k matches the recipes of category k + 1.
constexpr std::array FILTER_SKINS{"LaboTopFilterLabelRed", "LaboTopFilterLabelBlue", "LaboTopFilterLabelGreen",
                                  "LaboTopFilterLabelGlay", "LaboTopFilterLabelGold"};
// Filter k stands at 25 + 84k, so the five lie at 25, 109, 193, 277 and 361.
constexpr double FILTER_X = 25;
constexpr double FILTER_PITCH = 84;
constexpr double SORT_X = 447;
constexpr double ORDER_X = 605;

/// By sort key: owned first, number, name, rarity.
constexpr std::array SORT_ICONS{"LaboTopFilterLabelHave", "LaboTopFilterLabelId", "LaboTopFilterLabelName",
                                "LaboTopFilterLabelRare"};

/// The steps at which the laboratory only lets the player pick the lesson's recipe.
bool headerLocked(int step) {
    return step == TutorialStep::SECOND_TUTORIAL_START || step == TutorialStep::LABO_SHOW_LIST ||
           step == TutorialStep::MAKE_SYMBOL_GOLABO || step == TutorialStep::MAKE_SYMBOL_CHECK_SYMBOL;
}

} // namespace

void LaboTop::init() {
    PageBase::init();
    headerArea = PartsManager::addSprite(this, 0, 0, true, true);
    CommonPage::addTitle(headerArea, "LaboTopLabelTitle");
    CommonPage::addLine(headerArea);
    CommonPage::addLine(headerArea, CommonPage::BOTTOM_LINE_Y);

    for (size_t k = 0; k < filterBts.size(); ++k) {
        filterBts.at(k) = make<ToggleButton>(headerArea, FILTER_X + FILTER_PITCH * static_cast<double>(k), CONTROL_Y,
                                             "", FILTER_SKINS.at(k), bind(this, &LaboTop::onFilter));
        // Filters start selected. The filters member is rebuilt from the buttons only on a press,
        // so its starting value has to agree with this.
        filterBts.at(k)->set_isSelected(true);
    }
    // Handler k belongs to the button shown for sort key k and switches to the key after it: 0 to
    // 1, 1 to 2, 2 to 3 and 3 back to 0.
    const std::array sortHandlers{&LaboTop::onChangeSortType1, &LaboTop::onChangeSortType2, &LaboTop::onChangeSortType3,
                                  &LaboTop::onChangeSortType4};
    for (size_t key = 0; key < sortBts.size(); ++key) {
        const auto handler = sortHandlers.at(key);
        // The sort buttons lie on one spot and just the current key's is visible, so they act as a
        // single button that steps through the keys. The handler is captured by value because the
        // array ends with init.
        sortBts.at(key) = make<ToggleButton>(headerArea, SORT_X, CONTROL_Y, SORT_ICONS.at(key), "CommonBtBlue150x46",
                                             bind(this, [this, handler](ToggleButton*) { (this->*handler)(); }));
        sortBts.at(key)->set_visible(static_cast<int>(key) == sortType);
    }
    asBt = make<ToggleButton>(headerArea, ORDER_X, CONTROL_Y, "LaboTopBtAs", "CommonBtBlue90x46",
                              bind(this, [this](ToggleButton*) { onAs(); }));
    dsBt = make<ToggleButton>(headerArea, ORDER_X, CONTROL_Y, "LaboTopBtDs", "CommonBtBlue90x46",
                              bind(this, [this](ToggleButton*) { onDs(); }));
    // The visible button stands for the current order: asBt for 0, dsBt for any other value. onAs
    // and onDs keep to this.
    asBt->set_visible(order == 0);
    dsBt->set_visible(order != 0);
    btEnable(false);

    backBt = CommonPage::addBackButton(this, bind(this, &LaboTop::onBackPage), GameConfig::stageHeight - 98);
    backBt->set_visible(false);
    backBt->set_isEnabled(false);

    // The list belongs to this page alone: it opens and closes with it.
    addChild(PageManager::laboList);
    // The page learns through these events that the list has finished opening or closing.
    PageManager::laboList->addEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &LaboTop::openPage));
    PageManager::laboList->addEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &LaboTop::onListClosed));
}

void LaboTop::loadPage(bool relord) {
    // The field's enemies pause while the laboratory is up; pageEnd lets them go on. There may be
    // no field map.
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(true);
    }
    if (!initFlag) {
        init();
    }
    PageBase::loadPage(relord);
    // Cleared before the new request, so that rows from an earlier visit cannot open the list.
    isLoadList = false;
    isUsable = false;
    set_touchable(false);
    btEnable(false);
    if (GameConfig::tutorial->step == TutorialStep::MAKE_SYMBOL_GOLABO) {
        GameConfig::tutorial->tutorialMakeSymbolCheckSymbol();
    }
    GameConfig::transmission->laboServiceGetSynthesisList(bind(this, &LaboTop::onHomeServiceGetSynthesisListResult));
}

void LaboTop::startOpenTransition() {
    // A fade left over from closing would go on pulling the header towards 0, so it is stopped
    // before the header is made opaque.
    Tween::stop(headerFade);
    headerArea->set_alpha(1);
    MainView::instance->nowSubPage = PageManager::subBlank;
    PageBase::startOpenTransition();
}

void LaboTop::openTransitionComplete() {
    PageBase::openTransitionComplete();
    tryOpenList();
}

bool LaboTop::onHomeServiceGetSynthesisListResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setRecipeDatas(answer);
    // The order matters: the recipes are stored before the rows are built, and the rows are built
    // before isLoadList lets them open.
    PageManager::laboList->setList(filters, sortType, order);
    isLoadList = true;
    tryOpenList();
    PageManager::waitWindow->wait(false);
    return true;
}

// Called both by the answer and at the end of the page's transition. The earlier call finds a
// condition unmet and does nothing; the later one opens the list.
void LaboTop::tryOpenList() {
    if (isLoadList && isOpen) {
        PageManager::laboList->startOpenTransition();
    }
}

// Runs when the list has finished opening, the point from which the page can be used.
void LaboTop::openPage() {
    GameConfig::soundManager->bgmRequest(BgmKind::Labo);
    // Set before tutorialCheck, which disables the buttons it lets go while this is false.
    isUsable = true;
    Tween::stop(backFade);
    backBt->set_visible(true);
    backBt->set_isEnabled(true);
    backBt->set_alpha(0);
    backFade = Tween::to(backBt, {{Property::ALPHA, 1}}, FADE_SECONDS, Ease::CUBIC_OUT)->playOnDisplayClock();
    btEnable(true);
    set_touchable(true);
    tutorialCheck();

    // Read once, so that both tests below see the same step even if the tutorial moves on in
    // between.
    const int step = GameConfig::tutorial->step;
    if ((step > 68 && step < TutorialStep::SECOND_TUTORIAL_COMPLETE) ||
        step == TutorialStep::MAKE_SYMBOL_CHECK_SYMBOL) {
        // The arrow is put into the scrolling content and so moves with its row. It sits 140 past
        // arrowY: a row at 300 puts it at 440.
        GameConfig::tutorial->arrow->set(PageManager::laboList->arrowParent(), 315, PageManager::laboList->arrowY + 140,
                                         1, true, true);
    }
    if (step == TutorialStep::SECOND_TUTORIAL_START) {
        GameConfig::tutorial->laboShowList();
    }
}

// Shuts off input at once, hides the back button and fades the header while the list closes. The
// transition is not finished here; onListClosed does that.
void LaboTop::startCloseTransition() {
    stopTransition();
    isUsable = false;
    set_touchable(false);
    Tween::stop(backFade);
    backBt->set_visible(false);
    backBt->set_isEnabled(false);
    btEnable(false);
    Tween::stop(headerFade);
    headerFade = Tween::to(headerArea, {{Property::ALPHA, 0}}, FADE_SECONDS, Ease::CUBIC_IN)->playOnDisplayClock();
    PageManager::laboList->startCloseTransition();
}

void LaboTop::onListClosed() {
    closeTransitionComplete();
}

void LaboTop::pageEnd() {
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(false);
    }
}

void LaboTop::set_tutorial(int value) {
    PageBase::set_tutorial(value);
    // The buttons do not exist before init.
    if (initFlag) {
        tutorialCheck();
    }
}

void LaboTop::onBackPage() {
    // Where the player returns to depends on sid: above 0 it is the earth page with its menu
    // shown, otherwise, or without initializeData, the home page. The music is switched to match.
    if (GameConfig::gameLogic->initializeData && GameConfig::gameLogic->initializeData->sid > 0) {
        GameConfig::soundManager->bgmRequest(BgmKind::Earth);
        changePage(PageManager::earth);
        PageManager::earth->visibleMenu(true);
    } else {
        GameConfig::soundManager->bgmRequest(BgmKind::Zevudize);
        changePage(PageManager::home);
    }
}

void LaboTop::selectList() {
    // The list is a child of this page and disappears with it until clearSelectList.
    set_visible(false);
    const int step = GameConfig::tutorial->step;
    if (step == TutorialStep::LABO_SHOW_LIST || step == TutorialStep::MAKE_SYMBOL_GOLABO) {
        GameConfig::tutorial->arrow->set_visible(false);
    }
}

void LaboTop::clearSelectList() {
    set_visible(true);
}

void LaboTop::setList() {
    PageManager::laboList->setList(filters, sortType, order);
    // The list is already on screen when a button changes it, so the new rows open at once instead
    // of waiting for a transition.
    PageManager::laboList->fastOpen();
}

// Leaves out the back button, which has its own fade and visibility; tutorialCheck adds it for the
// lock.
std::vector<Ref<PictureButton>> LaboTop::headerButtons() const {
    std::vector<Ref<PictureButton>> buttons(filterBts.begin(), filterBts.end());
    buttons.insert(buttons.end(), sortBts.begin(), sortBts.end());
    buttons.push_back(asBt);
    buttons.push_back(dsBt);
    return buttons;
}

void LaboTop::btEnable(bool value) {
    for (const Ref<PictureButton>& button : headerButtons()) {
        // A button that the tutorial holds stays disabled.
        button->set_isEnabled(value && !button->isTutorial);
    }
}

void LaboTop::tutorialCheck() {
    const bool locked = headerLocked(GameConfig::tutorial->step);
    std::vector<Ref<PictureButton>> buttons = headerButtons();
    buttons.push_back(backBt);
    for (const Ref<PictureButton>& button : buttons) {
        button->set_isTutorial(locked);
        // Letting go of a button must not make it usable while the page is still opening or
        // closing.
        if (!locked && !isUsable) {
            button->set_isEnabled(false);
        }
    }
}

// Flips the pressed filter and collects the categories from scratch, left to right: with the first
// and third selected the result is 1, 3. With none selected the list is given an empty vector.
void LaboTop::onFilter(ToggleButton* button) {
    filters.clear();
    for (size_t k = 0; k < filterBts.size(); ++k) {
        const Ref<ToggleButton>& filter = filterBts.at(k);
        if (filter.get() == button) {
            filter->set_isSelected(!filter->get_isSelected());
        }
        if (filter->get_isSelected()) {
            filters.push_back(static_cast<int>(k) + 1);
        }
    }
    setList();
}

void LaboTop::onChangeSortType1() {
    changeSortType(1);
}

void LaboTop::onChangeSortType2() {
    changeSortType(2);
}

void LaboTop::onChangeSortType3() {
    changeSortType(3);
}

// Wraps round from the last key to the first.
void LaboTop::onChangeSortType4() {
    changeSortType(0);
}

void LaboTop::changeSortType(int next) {
    // The old button is hidden while sortType still points at it; after the assignment the same
    // index finds the new one.
    sortBts.at(sortType)->set_visible(false);
    sortType = next;
    sortBts.at(sortType)->set_visible(true);
    setList();
}

// Pressing the button of order 0 moves to order 1 and brings up the other button in its place;
// onDs is the way back.
void LaboTop::onAs() {
    asBt->set_visible(false);
    dsBt->set_visible(true);
    order = 1;
    setList();
}

void LaboTop::onDs() {
    dsBt->set_visible(false);
    asBt->set_visible(true);
    order = 0;
    setList();
}

} // namespace game
