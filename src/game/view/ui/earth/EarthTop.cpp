/*
 * Runs the screen of the Earth stage: a right column of actions, a left menu, the result dialogs
 * and the opening clip. setMap loads a stage, start plays the opening, and when the clip has ended
 * the mode becomes EARTH and the columns slide in. Actions hide the main buttons and hand over to
 * the game logic or a sub page; changeButtonType later lays the column out again for the current
 * block type. The page is built on first use, so many methods test initFlag before they touch a
 * widget.
 */
#include "game/view/ui/earth/EarthTop.h"

#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/component/PartsManager.h"
#include "game/component/button/IconButton.h"
#include "game/component/button/SimpleButton.h"
#include "game/config/ConfigData.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/loaders/MapLoader.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/BlockType.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/earth/EarthGridInfo.h"
#include "game/view/ui/earth/EarthReturnDialog.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/EarthShop.h"
#include "game/view/ui/earth/dialog/EarthEffectIcon.h"
#include "game/view/ui/earth/dialog/EarthGetCardDialog.h"
#include "game/view/ui/earth/dialog/EarthGetItemDialog.h"
#include "game/view/ui/earth/dialog/EarthLostDialog.h"
#include "game/view/ui/earth/dialog/EarthRaidDialog.h"
#include "game/view/ui/earth/dialog/EarthRetireDialog.h"
#include "game/view/ui/earth/dialog/EarthStaminaDialog.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/shop/ShopTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/clip/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

#include <array>

namespace game {

namespace {

/// The columns lie this far above the stage's foot.
constexpr double COLUMN_Y = GameConfig::stageHeight - 667;
constexpr double ACTION_X = 495;
// The slots stand 136 apart. The second is shared by Return, Search and Buy, of which layOut shows
// one at a time.
constexpr std::array<double, 4> SLOT_Y{136, 272, 408, 544};
constexpr double ACTION_LABEL_WIDTH = 178;
constexpr double ACTION_ICON_MARGIN = 10;
constexpr double MENU_X = 25;
// The Menu button and the four buttons it opens all rest at this height, so a closed menu looks
// like a single button.
constexpr double MENU_REST_Y = 570;
/// Where the menu's buttons stand when it is open: Labo, Shop, Option, Retire.
constexpr std::array<double, 4> MENU_OPEN_Y{210, 300, 390, 480};
constexpr double MENU_SECONDS = 0.3;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double SLIDE_OFFSET = 360;
constexpr Point DIALOG_PLACE{60, 448};
constexpr Point OPENING_PLACE{104, 384};
constexpr Color BOARD_COLOR = 0x0A232D;
constexpr double BOARD_ALPHA = 0.8;
constexpr double NAME_PLATE_RIGHT = 700;
constexpr double NAME_PLATE_SPARE = 60;
constexpr double NAME_INSET = 30;

} // namespace

// Building.

void EarthTop::init() {
    PageBase::init();
    // Like ruckBt, barrierBt and subButtons, this object exists before init, which only builds or
    // places it.
    routeMessageDialog->build(this);
    routeMessageDialog->close();

    // Holds the name plate and both columns, so that onBackPage can hide them in one step and
    // loadPage can show them again. The dialogs hang on the page itself.
    baseLayer = PartsManager::addSprite(this, 0, 0, true, true);
    nameRightLayer = PartsManager::addSprite(baseLayer, 0, 0);
    nameBack = PartsManager::addImage(nameRightLayer, 0, 200, "EarthTopLabelBackGround");
    nameBox = PartsManager::addTextBox(nameRightLayer, 0, 204, 400, 40, 32);

    buttonLayer = PartsManager::addSprite(baseLayer, 0, 0, true, true);
    rightLayer = PartsManager::addSprite(buttonLayer, 0, 0, true, true);
    leftLayer = PartsManager::addSprite(buttonLayer, 0, 0, true, true);
    buildActions();
    buildMenu();
    buildDialogs();
}

Ref<IconButton> EarthTop::addActionButton(Sprite* parent, double y, std::string_view icon, std::string_view label,
                                          void (EarthTop::*tap)()) {
    return make<IconButton>(parent, ACTION_X, y, ACTION_LABEL_WIDTH, ACTION_ICON_MARGIN, icon, label,
                            "CommonBtBlue200x98", bind(this, tap));
}

void EarthTop::buildActions() {
    mainButtons = PartsManager::addSprite(rightLayer, 0, COLUMN_Y, false, true);
    // The slot images are added before the buttons and so lie behind them.
    for (const double y : SLOT_Y) {
        PartsManager::addImage(mainButtons, ACTION_X, y, "CommonBtBlue200x98_h");
    }
    moveBt = addActionButton(mainButtons, SLOT_Y[0], "EarthTopBtMove", "EarthBtMove", &EarthTop::onMove);
    // These three lie on top of each other in the second slot; Return is the one shown until
    // layOut chooses by block type.
    returnBt = addActionButton(mainButtons, SLOT_Y[1], "EarthTopBtReturn", "EarthBtReturn", &EarthTop::onReturn);
    searchBt = addActionButton(mainButtons, SLOT_Y[1], "EarthTopBtSearch", "EarthBtSearch", &EarthTop::onSearch);
    buyBt = addActionButton(mainButtons, SLOT_Y[1], "EarthTopBtShop", "EarthBtBuy", &EarthTop::onBuy);
    searchBt->set_visible(false);
    buyBt->set_visible(false);
    ruckBt->build(mainButtons, ACTION_X, SLOT_Y[2], bind(this, &EarthTop::onRuck));
    barrierBt->build(mainButtons, ACTION_X, SLOT_Y[3]);

    // While the unit walks, the column holds only the cancel button.
    PartsManager::place(rightLayer, subButtons, 0, COLUMN_Y);
    subButtons->set_visible(false);
    moveCancelBt = addActionButton(subButtons, SLOT_Y[0], "EarthTopBtMove", "EarthBtCancel", &EarthTop::onMoveCancel);
}

void EarthTop::buildMenu() {
    homeButtonLayer = PartsManager::addSprite(leftLayer, 0, COLUMN_Y, false, true);
    menuButtons = PartsManager::addSprite(homeButtonLayer, 0, 0, true, true);
    const auto menuButton = [&](std::string_view icon, std::string_view face, void (EarthTop::*tap)()) {
        return make<SimpleButton>(menuButtons, MENU_X, MENU_REST_Y, icon, face, bind(this, tap));
    };
    laboBt = menuButton("EarthTopBtHomeLabo", "CommonBtBlue150x72", &EarthTop::onLabo);
    shopBt = menuButton("EarthTopBtHomeShop", "CommonBtBlue150x72", &EarthTop::onShop);
    systemBt = menuButton("EarthTopBtOption", "CommonBtBlue150x72", &EarthTop::onSystem);
    retireBt = menuButton("EarthTopBtRetire", "CommonBtRed150x72", &EarthTop::onRetire);
    // Added after menuButtons, so the Menu button covers the other four while they rest at its
    // place.
    homeButtons = PartsManager::addSprite(homeButtonLayer, 0, 0, false, true);
    menuBt = make<SimpleButton>(homeButtons, MENU_X, MENU_REST_Y, "EarthTopBtMenu", "CommonBtBlue150x72",
                                bind(this, &EarthTop::onMenu));
}

void EarthTop::buildDialogs() {
    // Added after the columns and before the dialogs, so it darkens the former and stays behind
    // the latter.
    blackBoard = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, BOARD_COLOR);
    blackBoard->set_alpha(BOARD_ALPHA);
    blackBoard->set_visible(false);
    addChild(blackBoard);

    // Four of the dialogs share this callback, which lays the columns out again. Raid and retire
    // have their own, because more has to follow them.
    const auto restore = Callback<>(bind(this, &EarthTop::okCallBack));
    staminaDialog = make<EarthStaminaDialog>(this, DIALOG_PLACE.x, DIALOG_PLACE.y, restore, blackBoard);
    getCardDialog = make<EarthGetCardDialog>(this, DIALOG_PLACE.x, DIALOG_PLACE.y, restore, blackBoard);
    getItemDialog = make<EarthGetItemDialog>(this, DIALOG_PLACE.x, DIALOG_PLACE.y, restore, blackBoard);
    raidDialog = make<EarthRaidDialog>(this, DIALOG_PLACE.x, DIALOG_PLACE.y,
                                       Callback<>(bind(this, &EarthTop::raidCallBack)), blackBoard);
    lostDialog = make<EarthLostDialog>(this, DIALOG_PLACE.x, DIALOG_PLACE.y, restore, blackBoard);
    retireDialog = make<EarthRetireDialog>(this, DIALOG_PLACE.x, DIALOG_PLACE.y,
                                           Callback<>(bind(this, &EarthTop::retireCallBack)), blackBoard);
    // setDialogAnimation may have run before the page was built; it then only stored the manager,
    // and the find dialogs receive it here.
    if (characterManager) {
        getItemDialog->setDialogAnimation(characterManager);
        getCardDialog->setDialogAnimation(characterManager);
    }
}

void EarthTop::loadPage(bool /*relord*/) {
    if (!initFlag) {
        init();
    }
    // The sides are moved out at first and come back through visibleMenu once the mode is EARTH.
    hiddenMenu();
    baseLayer->set_visible(true);
}

void EarthTop::pageStart() {
    // onBackPage sets this flag and pageEnd reads it, so it has to be reset for each new visit.
    isReturn = false;
    barrierBt->setNum();
    tutorialCheck();
    menuOff();
}

void EarthTop::pageEnd() {
    // The map is thrown away only on the way home. A change to the Labo or Shop page leaves the
    // flag false and keeps the map.
    if (isReturn) {
        GameConfig::fieldMap->clearData();
    }
    clearDialog();
    menuOff();
}

void EarthTop::set_tutorial(int value) {
    PageBase::set_tutorial(value);
    tutorialCheck();
}

// Entering a stage.

void EarthTop::setMap(int mapId) {
    // The name plate is filled below, so the widgets must exist even if loadPage has not run yet.
    if (!initFlag) {
        init();
    }
    const auto stage = GameConfig::master->stageMaster.map.get(mapId);
    // An id the master doesn't know leaves the name empty, and the map is requested all the same.
    nameBox->set_text(stage ? std::string_view(stage->name) : std::string_view());
    // The plate fits the text, keeps 30 free on either side and ends at 700: a name 200 wide gives
    // a plate of 260 at x = 440 with the text at 470. The text has to be set before it is
    // measured.
    nameBack->set_width(nameBox->textField->get_textWidth() + NAME_PLATE_SPARE);
    nameBack->set_x(NAME_PLATE_RIGHT - nameBack->get_width());
    nameBox->set_x(nameBack->get_x() + NAME_INSET);

    isSetMap = false;
    // Registered before loadMap, so that a COMPLETE sent during the call is not missed.
    // setMapComplete removes it again; otherwise listeners would pile up with each stage.
    GameConfig::mapLoader->addEventListener(Event::COMPLETE, bind(this, &EarthTop::setMapComplete));
    GameConfig::mapLoader->loadMap(mapId);
}

void EarthTop::setMapComplete() {
    GameConfig::mapLoader->removeEventListener(Event::COMPLETE, bind(this, &EarthTop::setMapComplete));
    // The rucksack is loaded before this page sends its own COMPLETE, so listeners are told only
    // after that.
    PageManager::earthRucksack->loadData();
    dispatchEvent(Event::COMPLETE);
}

void EarthTop::setDialogAnimation(const Ref<CharacterManager>& manager) {
    characterManager = manager;
    // Should the page have been built before the field's clips were ready, its find dialogs get them now.
    if (initFlag && manager) {
        getItemDialog->setDialogAnimation(manager);
        getCardDialog->setDialogAnimation(manager);
    }
}

void EarthTop::start() {
    // The first call loads the clip, whose callback starts the opening; later calls replay the
    // loaded one at once.
    if (startAnimation) {
        playOpening();
        return;
    }
    startAnimation =
        GameConfig::animationManager->loadAnimation(AnimationName::EARTHSTART, bind(this, &EarthTop::playOpening));
}

void EarthTop::playOpening() {
    // The registry may call back before `loadAnimation` has returned the animation.
    startAnimation = GameConfig::animationManager->getAnimation(AnimationName::EARTHSTART);
    const Ref<Clip> mc = startAnimation->mc;
    GameConfig::soundManager->seRequest(SeKind::Start);
    mc->stop();
    // Each sequence has to end once, because its SEQUENCE_END drives the next step of the opening.
    mc->set_loop(false);
    PartsManager::place(this, mc, OPENING_PLACE.x, OPENING_PLACE.y);
    mc->addEventListener(Clip::SEQUENCE_END, bind(this, &EarthTop::onStartEnd));
    mc->setSequence("start");
}

void EarthTop::onStartEnd() {
    const Ref<Clip> mc = startAnimation->mc;
    // The listeners are swapped before the second sequence begins, so that its end reaches
    // onEndStartEnd and not this method again.
    mc->removeEventListener(Clip::SEQUENCE_END, bind(this, &EarthTop::onStartEnd));
    mc->addEventListener(Clip::SEQUENCE_END, bind(this, &EarthTop::onEndStartEnd));
    mc->setSequence("endStart");
}

void EarthTop::onEndStartEnd() {
    const Ref<Clip> mc = startAnimation->mc;
    mc->removeEventListener(Clip::SEQUENCE_END, bind(this, &EarthTop::onEndStartEnd));
    mc->stop();
    mc->removeFromParent();
    // Must come before visibleMenu, which does nothing in another mode.
    GameConfig::gameLogic->set_nowMode(ModeType::EARTH);
    GameConfig::soundManager->bgmRequest(BgmKind::Earth);
    visibleMenu();
    if (GameConfig::tutorial->step == TutorialStep::EARTH_STARTING) {
        GameConfig::tutorial->earthArrive();
    }
}

void EarthTop::lostItems(const Ref<InitializeData>& data) {
    const int items = static_cast<int>(data->removeItem.size());
    const int cards = static_cast<int>(data->removeCard.size());
    const int barriers = data->consumeBarrier;
    // One kind of loss is enough to open the dialog: 0 items, 0 cards and 1 barrier still show it.
    if ((items > 0 || cards > 0 || barriers > 0) && initFlag) {
        lostDialog->setData(items, cards, barriers);
        blackBoard->set_visible(true);
        lostDialog->open();
    }
    // Emptied even if no dialog was opened. The counts were taken above, so the dialog doesn't
    // depend on these lists.
    data->removeItem.clear();
    data->removeCard.clear();
}

// The columns.

void EarthTop::changeButtonType(BlockType type) {
    // Remembered even before the page is built, so that a later tutorialCheck or reOpenButtons can
    // lay out the column from it.
    nowBlockType = type;
    if (!initFlag) {
        return;
    }
    layOut();
}

void EarthTop::layOut() {
    // While a move is being checked the cancel column replaces the main one, whatever the block
    // type, and the shared slot is left as it is.
    if (GameConfig::gameLogic->nowState == StateType::EarthMoveCheck) {
        subButtons->set_visible(true);
        set_mainButtonVisible(false);
        buttonLayer->set_visible(true);
        return;
    }
    // All three buttons of the shared slot are hidden first, and then each case shows exactly one.
    searchBt->set_visible(false);
    buyBt->set_visible(false);
    returnBt->set_visible(false);
    switch (nowBlockType) {
    case BlockType::MaterialGrid:
    case BlockType::CardGrid:
        searchBt->set_visible(true);
        // Needed because the default case may have disabled the button on an earlier block.
        searchBt->set_isEnabled(true);
        break;
    case BlockType::TownGrid:
        buyBt->set_visible(true);
        break;
    case BlockType::ShipGrid:
        returnBt->set_visible(true);
        break;
    default:
        // Elsewhere Search stays in view but can't be tapped, so the slot never stands empty.
        searchBt->set_visible(true);
        searchBt->set_isEnabled(false);
        break;
    }
    subButtons->set_visible(false);
    set_mainButtonVisible(true);
    buttonLayer->set_visible(true);
}

void EarthTop::set_mainButtonVisible(bool value) {
    mainButtonVisible = value;
    if (initFlag) {
        mainButtons->set_visible(value);
        homeButtonLayer->set_visible(value);
    }
    // The item list's use of tools follows the main buttons. This is set even before the page is
    // built, when only the flag above is kept.
    PageManager::itemList->useTool = value;
}

void EarthTop::reOpenButtons(bool value) {
    if (!initFlag) {
        return;
    }
    buttonLayer->set_visible(true);
    // clearDialog hides these two without closing them here, so isOpen tells which of them has to
    // reappear.
    routeMessageDialog->set_visible(routeMessageDialog->isOpen);
    staminaDialog->set_visible(staminaDialog->isOpen);
    // With false the layers come back as they were; with true the column is also laid out again
    // for the current block type.
    if (value) {
        changeButtonType(nowBlockType);
    }
}

void EarthTop::clearDialog() {
    if (!initFlag) {
        return;
    }
    blackBoard->set_visible(false);
    // Has to precede the hiding below: okCallBack leads to layOut, which makes buttonLayer visible
    // again.
    if (getCardDialog->isOpen || getItemDialog->isOpen || staminaDialog->isOpen) {
        okCallBack();
    }
    staminaDialog->set_visible(false);
    getCardDialog->set_visible(false);
    getItemDialog->set_visible(false);
    raidDialog->set_visible(false);
    lostDialog->set_visible(false);
    buttonLayer->set_visible(false);
    routeMessageDialog->set_visible(false);
}

void EarthTop::hiddenMenu(bool /*fast*/) {
    slideSides(SLIDE_OFFSET);
}

void EarthTop::visibleMenu(bool /*fast*/) {
    // Keeps the columns out of sight while the opening still plays, since the mode changes only at
    // its end.
    if (GameConfig::gameLogic->nowMode != ModeType::EARTH) {
        return;
    }
    slideSides(0);
}

void EarthTop::slideSides(double offset) {
    if (!initFlag) {
        return;
    }
    // Either tween may still be running on the same layers, and two at once would both set their
    // x.
    Tween::stop(hideTween);
    Tween::stop(showTween);
    // A reference to the member that keeps the new tween: hideTween for any offset but 0,
    // showTween for 0.
    Ref<Tween>& running = offset != 0 ? hideTween : showTween;
    // The sides part in opposite directions: an offset of 360 sends the left layer to -360, the
    // right layer and the name plate to 360.
    running = Tween::parallel({Tween::to(leftLayer, {{Property::X, -offset}}, SLIDE_SECONDS, Ease::CIRC_OUT),
                               Tween::to(rightLayer, {{Property::X, offset}}, SLIDE_SECONDS, Ease::CIRC_OUT),
                               Tween::to(nameRightLayer, {{Property::X, offset}}, SLIDE_SECONDS, Ease::CIRC_OUT)})
                  ->play();
}

// The menu.

void EarthTop::onMenu() {
    isMenuOpen = !isMenuOpen;
    moveMenu(isMenuOpen);
}

void EarthTop::menuOpen() {
    moveMenu(true);
}

void EarthTop::menuClose() {
    moveMenu(false);
}

void EarthTop::moveMenu(bool open) {
    // A tap during a move would otherwise leave two tweens setting the same y.
    Tween::stop(effectTween);
    // The order must match MENU_OPEN_Y, as the index joins them: Labo goes to 210 and Retire to
    // 480. On closing, all four return to 570.
    const std::array<Ref<SimpleButton>, 4> buttons{laboBt, shopBt, systemBt, retireBt};
    std::vector<Ref<Tween>> moves;
    for (size_t i = 0; i < buttons.size(); ++i) {
        moves.push_back(Tween::to(buttons[i], {{Property::Y, open ? MENU_OPEN_Y[i] : MENU_REST_Y}}, MENU_SECONDS));
    }
    effectTween = Tween::parallel(std::move(moves))->play();
}

void EarthTop::menuOff() {
    isMenuOpen = false;
    if (!initFlag) {
        return;
    }
    // Closes the menu at once, without the slide. A running tween must be stopped first, or it
    // would go on moving the buttons after they are put back.
    Tween::stop(effectTween);
    for (const auto& button : {laboBt, shopBt, systemBt, retireBt}) {
        button->set_y(MENU_REST_Y);
    }
}

void EarthTop::onLabo() {
    changePage(PageManager::labo);
}

void EarthTop::onShop() {
    changePage(PageManager::shop);
}

void EarthTop::onSystem() {
    changeSubPage(PageManager::option);
}

void EarthTop::onRetire() {
    retireDialog->open();
}

// The actions.

void EarthTop::onMove() {
    // Without stamina for a single step no route is searched, and the columns stay as they are.
    if (ConfigData::affordableSteps(GameConfig::userData->status->staminaNow) == 0) {
        openStaminaDialog();
        return;
    }
    set_mainButtonVisible(false);
    // Steps are compared by order, so each branch covers all steps up to its limit. In the first
    // two the tutorial takes over and the cancel button isn't shown.
    if (tutorial <= TutorialStep::EARTH_MOVE_SELECT) {
        GameConfig::tutorial->earthMoveRootSelect();
    } else if (tutorial <= TutorialStep::EARTH_CRIBNOTES04_END) {
        GameConfig::tutorial->earthReturnSelect();
    } else {
        subButtons->set_visible(true);
    }
    GameConfig::gameLogic->searchRoute();
}

void EarthTop::onMoveCancel() {
    // Undoes the swap of columns made by onMove, then lets the game logic drop the move.
    set_mainButtonVisible(true);
    subButtons->set_visible(false);
    GameConfig::gameLogic->moveCancel();
}

void EarthTop::onSearch() {
    // Stamina equal to the cost is enough for a search.
    if (GameConfig::userData->status->staminaNow < ConfigData::SEARCH_EXPEND_STAMINA) {
        openStaminaDialog();
        return;
    }
    // The column stays away during the search; okCallBack, given to the find dialogs, lays it out
    // again.
    set_mainButtonVisible(false);
    GameConfig::gameLogic->search();
    if (tutorial == TutorialStep::EARTH_SEARCH_START) {
        GameConfig::tutorial->earthSearchWait();
    }
}

void EarthTop::onRuck() {
    PageManager::earthRucksack->loadData(true);
    MainView::instance->changeSubPage(PageManager::earthRucksack);
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RUCKSACK_SELECT) {
        GameConfig::tutorial->earthRucksackOpenWait();
    }
    set_mainButtonVisible(false);
}

void EarthTop::openRuck() {
    // Opens the same page as onRuck, but neither reloads the rucksack nor moves the tutorial on.
    MainView::instance->changeSubPage(PageManager::earthRucksack);
    set_mainButtonVisible(false);
}

void EarthTop::onBuy() {
    MainView::instance->changeSubPage(PageManager::earthShop);
    set_mainButtonVisible(false);
}

void EarthTop::onReturn() {
    set_mainButtonVisible(false);
    // Return and warp share one dialog, so both set the flag before opening it; it would otherwise
    // keep the value of the last use.
    PageManager::earthReturnDialog->warp = false;
    MainView::instance->changeSubPage(PageManager::earthReturnDialog);
}

void EarthTop::warp() {
    set_mainButtonVisible(false);
    PageManager::earthReturnDialog->warp = true;
    MainView::instance->changeSubPage(PageManager::earthReturnDialog);
}

void EarthTop::onGridInformation(const Ref<Node>& node, const std::vector<Ref<FriendInformation>>& friends) {
    PageManager::earthGridInfo->loadData(node, friends);
    MainView::instance->changeSubPage(PageManager::earthGridInfo);
    // Also hides the columns and the route message; reOpenButtons can show them again.
    clearDialog();
}

void EarthTop::onBackPage() {
    if (initFlag) {
        baseLayer->set_visible(false);
    }
    // Set before the page changes, so that pageEnd finds it and clears the map.
    isReturn = true;
    GameConfig::fieldMap->stop();
    changePage(PageManager::home);
}

// Results and dialogs.

template <class Record>
std::optional<std::vector<Ref<BaseData>>> EarthTop::foundRecords(const Value& list, std::string_view idField,
                                                                 const IdMap<Record>& master) {
    // An absent list counts as an empty one, so that a dialog never shows the find before.
    if (!initFlag) {
        // No value means there is no dialog to fill yet, while an empty vector is a real result
        // that the callers do pass on.
        return std::nullopt;
    }
    std::vector<Ref<BaseData>> found;
    // Stays -1 if nothing is found, and setExclamation then receives -1.
    int level = -1;
    for (const Value& entry : list.items()) {
        const auto record = master.get(entry[idField].toLeadingInt());
        // Finds whose id the master doesn't know are left out of both the dialog and the level.
        if (!record) {
            continue;
        }
        // The count is written into a clone, as the master record is shared.
        Ref<BaseData> copy = record->clone();
        copy->num = {entry["num"].toLeadingInt(), 0};
        // The mark follows the best find: levels 0, 2 and 1 give 2.
        level = std::max(level, EarthEffectIcon::rarityLevel(copy->rare));
        found.push_back(copy);
    }
    GameConfig::fieldMap->setExclamation(level);
    return found;
}

void EarthTop::getItem(const Value& list) {
    // Only fills the dialog; openGetItemDialog shows it in a separate step.
    if (auto found = foundRecords(list, "item_id", GameConfig::master->itemMaster.map)) {
        getItemDialog->setData(*found);
    }
}

void EarthTop::getCard(const Value& list) {
    if (auto found = foundRecords(list, "cid", GameConfig::master->cardMaster.map)) {
        getCardDialog->setData(*found);
    }
}

void EarthTop::openGetItemDialog() {
    // Has no test of initFlag, so the page must have been built before.
    getItemDialog->open();
    blackBoard->set_visible(true);
}

void EarthTop::openGetCardDialog() {
    getCardDialog->open();
    blackBoard->set_visible(true);
}

void EarthTop::openStaminaDialog() {
    if (!initFlag) {
        return;
    }
    staminaDialog->open();
    blackBoard->set_visible(true);
}

void EarthTop::raidItem(const std::vector<Ref<BaseData>>& lost) {
    raidDialog->setData(lost);
    blackBoard->set_visible(true);
    raidDialog->open();
}

void EarthTop::okCallBack() {
    // Brings back the main buttons that the action hid, with the shared slot set for the current
    // block type.
    changeButtonType(nowBlockType);
}

void EarthTop::raidCallBack() {
    // Control goes to the game logic here, and the columns are not laid out by this callback.
    GameConfig::gameLogic->catchNext();
}

void EarthTop::retireCallBack() {
    GameConfig::transmission->stageServiceStageRetire(bind(this, &EarthTop::stageServiceStageRetireResult));
}

bool EarthTop::stageServiceStageRetireResult(const ServiceResult& answer) {
    // The wait window is taken down first, on success and failure alike.
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // Reached only after a successful answer; a refused retirement reports the error and doesn't
    // lead home.
    GameConfig::gameLogic->returnHome();
    return true;
}

// The tutorial's locks.

void EarthTop::tutorialCheck() {
    // The tutorial object's step is preferred; the page's own value serves until that object
    // exists.
    const int step = GameConfig::tutorial ? GameConfig::tutorial->step : tutorial;
    if (step <= TutorialStep::EARTH_RETURN_COMPLETE) {
        if (!initFlag) {
            return;
        }
        // True locks a button, so each one is locked except at the steps that ask for it. At
        // EARTH_SEARCH_START only Search gets false, and the other four get true.
        moveBt->set_isTutorial(step != TutorialStep::EARTH_MOVE_SELECT && step != TutorialStep::EARTH_CRIBNOTES04_END);
        searchBt->set_isTutorial(step != TutorialStep::EARTH_SEARCH_START);
        ruckBt->set_isTutorial(step != TutorialStep::EARTH_RUCKSACK_SELECT);
        barrierBt->set_isTutorial(step != TutorialStep::EARTH_SET_BARRIER_WAIT);
        if (step == TutorialStep::EARTH_SET_BARRIER_WAIT) {
            barrierBt->setTutorialNum(1);
        }
        returnBt->set_isTutorial(step != TutorialStep::EARTH_RETURN_END);
        // The whole menu is out of reach until this part of the tutorial is over.
        menuButtons->set_visible(false);
        homeButtons->set_visible(false);
        return;
    }
    if (!initFlag) {
        changeButtonType(nowBlockType);
        return;
    }
    // The same buttons carry the locks set above, so each has to be released here.
    moveBt->set_isTutorial(false);
    searchBt->set_isTutorial(false);
    ruckBt->set_isTutorial(false);
    returnBt->set_isTutorial(false);
    barrierBt->set_isTutorial(false);
    menuButtons->set_visible(true);
    homeButtons->set_visible(true);
    // Labo alone stays locked for longer, until the second tutorial is complete.
    laboBt->set_isTutorial(step < TutorialStep::SECOND_TUTORIAL_COMPLETE);
    changeButtonType(nowBlockType);
}

} // namespace game
