/*
 * Shows the player's home, or a friend's, as one shared picture with a separate layer of controls
 * for each. Loading runs as a chain: player status, then the friend list, then the god's
 * animation, after which setFriendData or setMyData dresses the picture. In the own home a
 * restored symbol not yet viewed flies in, and its landing triggers the god's message. In a
 * friend's home the player can step to the next friend and collect a bonus, whose number flies to
 * the header. A filled nowFriendData marks a friend's home.
 */
#include "game/view/ui/myhome/MyHomeTop.h"

#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/component/CommonPage.h"
#include "game/component/button/IconButton.h"
#include "game/component/text/TextItemNum.h"
#include "game/component/text/TextNumberBox.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/FriendData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/model/types/ItemId.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/SymbolMap.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/FriendTop.h"
#include "game/view/ui/myhome/MyHomeItem.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/myhome/PictureBookTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/store/LocalStore.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace game {

namespace {

/// The picture is shown at this scale, and at `ZOOM_SCALE` while the player looks at the symbols closely.
constexpr double HOME_SCALE = 1.6;
constexpr double ZOOM_SCALE = 2;
constexpr double SYMBOL_SCALE = 0.5;
constexpr double GOD_SCALE = 0.5;
constexpr Point GOD_PLACE{282, 584};

/// The elements of the picture, back to front. Symbol numbers count from 1; 0 is the house and -1 to -3 the objects.
struct HomeElement {
    int number;
    double x;
    double y;
};
constexpr int HOUSE = 0;
// The order is the drawing order, since buildPicture adds the elements as they come. The
// coordinates are those of the unscaled picture. Each symbol from 1 to SYMBOL_COUNT needs an
// entry, because setMyData and setFriendData use symbols[number] without a null check.
constexpr std::array<HomeElement, 24> HOME_ELEMENTS{{
    {4, 164, 274},  {6, 322, 250},  {HOUSE, 37, 0}, {18, 259, 292}, {2, 195, 479},  {10, 190, 537},
    {14, 143, 610}, {17, 357, 615}, {11, 349, 579}, {5, 374, 669},  {19, 201, 575}, {20, 127, 355},
    {1, 200, 305},  {9, 237, 338},  {8, 348, 342},  {-2, 268, 654}, {13, 104, 343}, {-3, 242, 669},
    {-1, 140, 401}, {12, 160, 646}, {7, 278, 643},  {3, 230, 652},  {16, 445, 296}, {15, 370, 452},
}};

/// The god's story message for each symbol. Symbols 15 to 19 tell their chapters out of turn.
using SymbolMessage = void (Tutorial::*)(bool);
// Indexed by the symbol's number less one: symbol 15 at index 14 tells 11701, symbol 18 tells
// 11601 and symbol 19 tells 11501.
constexpr std::array<SymbolMessage, 20> SYMBOL_MESSAGES{
    &Tutorial::symbolMessage10101, &Tutorial::symbolMessage10201, &Tutorial::symbolMessage10301,
    &Tutorial::symbolMessage10401, &Tutorial::symbolMessage10501, &Tutorial::symbolMessage10601,
    &Tutorial::symbolMessage10701, &Tutorial::symbolMessage10801, &Tutorial::symbolMessage10901,
    &Tutorial::symbolMessage11001, &Tutorial::symbolMessage11101, &Tutorial::symbolMessage11201,
    &Tutorial::symbolMessage11301, &Tutorial::symbolMessage11401, &Tutorial::symbolMessage11701,
    &Tutorial::symbolMessage11801, &Tutorial::symbolMessage11901, &Tutorial::symbolMessage11601,
    &Tutorial::symbolMessage11501, &Tutorial::symbolMessage12001,
};
/// `nowSymbolId` is this plus the symbol's number.
constexpr int SYMBOL_ID_BASE = 900;

/// The menu column at the right, one button under another.
constexpr double MENU_X = 505;
constexpr double MENU_Y = 290;
constexpr double MENU_PITCH = 112;
constexpr double MENU_LABEL_WIDTH = 180;
constexpr double MENU_ICON_MARGIN = 6;

/// The line under a friend's title strip, and its right end.
constexpr double FRIEND_LINE_Y = 272;
constexpr double FRIEND_LINE_LEFT = 45;
constexpr double FRIEND_LINE_RIGHT = 675;
constexpr double FRIEND_LEVEL_GAP = 30;
constexpr int FRIEND_NAME_UNITS = 5;

/// The flight of a collected bonus to the header's amount.
constexpr double NUMBER_SCALE = 1.5;
constexpr double NUMBER_Y = 865;
constexpr Point COIN_TARGET{67, 144};
constexpr Point GEM_TARGET{284, 144};
constexpr int BONUS_COINS = 1;
constexpr int BONUS_GEMS = 4;

bool isRestored(int number) {
    // A symbol with no status entry counts as not restored.
    const auto status = GameConfig::userData->status->itemStatusMap.get(ItemId::SYMBOL_BASE + number);
    return status && status->isGetItem;
}

} // namespace

void MyHomeTop::init() {
    PageBase::init();
    // Built first, so that the picture lies behind both layers of controls.
    buildPicture();

    myHomeLayer = PartsManager::addSprite(this, 0, 0, true, true);
    labelArea = CommonPage::addTitle(myHomeLayer, "MyHomeTopLabelTitle");
    CommonPage::addLine(labelArea, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    labelArea->set_visible(false);
    buildMenu();

    buildFriendLayer();
}

void MyHomeTop::buildPicture() {
    homeContainer = PartsManager::addSprite(this, GameConfig::stageWidth / 2, GameConfig::stageHeight / 2, true, true);
    homeContainer->set_scale(HOME_SCALE);
    const auto backLayer = PartsManager::addSprite(homeContainer, 0, 0, true, true);
    const auto badgeLayer = PartsManager::addSprite(homeContainer, 0, 0);
    const auto bigLayer = PartsManager::addSprite(homeContainer, 0, 0);
    PartsManager::addImage(backLayer, 0, 0, "MyHomeTopBackGround");

    for (const HomeElement& element : HOME_ELEMENTS) {
        if (element.number > 0) {
            const std::string name = "MyHomeTopIconSymbol" + text::zeroPad(element.number, 2);
            // Symbols start invisible; setMyData or setFriendData later shows the ones that belong
            // to the home on view.
            auto symbol = make<MyHomeItem>(bigLayer, backLayer, badgeLayer, element.x, element.y, name, false);
            symbol->set_scale(SYMBOL_SCALE);
            symbol->set_touchable(false);
            symbols[element.number] = symbol;
            continue;
        }
        // The sign is turned round for the name: -2 gives MyHomeTopHouseObj02.
        const std::string name =
            element.number == HOUSE ? "MyHomeTopHouse" : "MyHomeTopHouseObj0" + std::to_string(-element.number);
        auto item = make<MyHomeItem>(bigLayer, backLayer, badgeLayer, element.x, element.y, name);
        item->set_touchable(false);
        (element.number == HOUSE ? house : element.number == -1 ? obj01 : element.number == -2 ? obj02 : obj03) = item;
    }
    // Called once the layer has its contents, because the shift is worked out from its size. All
    // three layers get the same shift, so a big picture flying to an element's coordinates lands
    // exactly on that element.
    placeLayers(backLayer, {backLayer, badgeLayer, bigLayer});

    // The god hangs on the container and not on the background layer, so the layer's shift has to
    // be added to its place in the picture.
    god = make<AnimationButton>(homeContainer, backLayer->get_x() + GOD_PLACE.x, backLayer->get_y() + GOD_PLACE.y);
    god->set_scale(GOD_SCALE);
    setHomeObjects(MyHomeItem::DARK);
}

void MyHomeTop::placeLayers(Sprite* backLayer, std::initializer_list<Sprite*> layers) {
    // The picture's centre goes on the container's origin, so that zooming keeps the middle of the screen.
    const double dx = -std::round(backLayer->get_width() / 2);
    const double dy = -std::round(backLayer->get_height() / 2);
    for (Sprite* layer : layers) {
        layer->moveTo(dx, dy);
    }
}

void MyHomeTop::buildMenu() {
    mainButtons = PartsManager::addSprite(myHomeLayer, MENU_X, MENU_Y, true, true);
    // Pairs the member to fill with its picture name and handler, so that one loop can build the
    // whole column.
    struct MenuButton {
        Ref<IconButton> MyHomeTop::*field;
        std::string_view name;
        void (MyHomeTop::*handler)();
    };
    const std::array<MenuButton, 4> menu{{
        {&MyHomeTop::pictureBookBt, "MyHomeTopBtPictureBook", &MyHomeTop::onPictureBook},
        {&MyHomeTop::friendBt, "MyHomeTopBtFriend", &MyHomeTop::onFriend},
        {&MyHomeTop::optionBt, "MyHomeTopBtOption", &MyHomeTop::onOption},
        {&MyHomeTop::symbolBt, "MyHomeTopBtSymbol", &MyHomeTop::onSymbol},
    }};
    double y = 0;
    for (const MenuButton& entry : menu) {
        this->*entry.field =
            make<IconButton>(mainButtons, 0, y, MENU_LABEL_WIDTH, MENU_ICON_MARGIN, std::string(entry.name) + "Icon",
                             entry.name, "CommonBtBlue200x98", bind(this, entry.handler));
        // The buttons stand at 0, 112, 224 and 336 within the column.
        y += MENU_PITCH;
    }
    // The badge sits on the friend button's upper right corner.
    friendNewMark = PartsManager::addImage(mainButtons, 0, 0, "CommonNoticeBadge02", false);
    // A quarter of the badge juts out on each side: on a button 200 wide, a badge 40 wide starts
    // at 170 and ends at 210.
    friendNewMark->moveTo(friendBt->get_width() - friendNewMark->get_width() * 0.75,
                          friendBt->get_y() - friendNewMark->get_height() * 0.25);
    friendNewMark->set_touchable(false);
    // The menu and the back button stay hidden until buttonOn, which setMyData calls when no
    // symbol is waiting to arrive.
    mainButtons->set_visible(false);

    backBt = CommonPage::addBackButton(myHomeLayer, bind(this, &MyHomeTop::onBackPage));
    backBt->set_visible(false);
}

void MyHomeTop::buildFriendLayer() {
    friendHomeLayer = PartsManager::addSprite(this, 0, 0, false, true);
    friendArea = PartsManager::addSprite(friendHomeLayer, 0, 0);
    const auto strip = CommonPage::addTitle(friendArea, "FriendHomeTopLabelTitle");
    CommonPage::addLine(strip, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);

    friendName = PartsManager::addTextBox(friendArea, FRIEND_LINE_LEFT, FRIEND_LINE_Y, 300, 40, 38);
    friendLvBefor = PartsManager::addTextBox(friendArea, 0, FRIEND_LINE_Y, 60, 40, 38, GameConfig::COLOR_BLUE, "LV.");
    friendLv = PartsManager::addTextBox(friendArea, 0, FRIEND_LINE_Y, 60, 40, 38);
    friendBook = PartsManager::addImage(friendArea, 0, FRIEND_LINE_Y, "PictureBookTopPictureBookIcon");
    friendItemNum = make<TextNumberBox>(friendArea, 0, FRIEND_LINE_Y + 6);
    friendItemSlash =
        PartsManager::addTextBox(friendArea, 0, FRIEND_LINE_Y + 4, 20, 40, 34, GameConfig::COLOR_DEFAULT, "/");
    friendItemMax = PartsManager::addTextBox(friendArea, 0, FRIEND_LINE_Y, 80, 40, 38);

    friendCommentNumSp = PartsManager::addSprite(friendHomeLayer, 0, 0);
    friendCommentNum = make<TextItemNum>(friendCommentNumSp, 0, NUMBER_Y, 40, false);

    friendBackBt = CommonPage::addBackButton(friendHomeLayer, bind(this, &MyHomeTop::onFriendBackPage));
    nextBt = make<SimpleButton>(friendHomeLayer, CommonPage::RIGHT_BUTTON_X, CommonPage::BUTTON_Y, "MyHomeTopBtArrow",
                                "CommonBtBlue150x72", bind(this, &MyHomeTop::onFriendNext));
}

void MyHomeTop::setHomeObjects(int mode) {
    for (const auto& item : {house, obj01, obj02, obj03}) {
        item->show(mode);
    }
}

// Loading.

void MyHomeTop::loadPage(bool /*relord*/) {
    if (!initFlag) {
        init();
    }
    PageManager::waitWindow->wait(true);
    // First link of the loading chain. Each reply starts the next step only if it succeeded; a
    // failure goes to resultError and the picture is not dressed anew.
    GameConfig::transmission->homeServiceGetPlayerStatus(bind(this, &MyHomeTop::onHomeServiceGetPlayerStatusResult));
    buttonOff();
}

bool MyHomeTop::onHomeServiceGetPlayerStatusResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // Must be stored before the picture is dressed, since isRestored reads the symbols from this
    // status.
    GameConfig::userData->status->setData(answer);
    GameConfig::transmission->friendServiceGetFriendHomeDataList(
        bind(this, &MyHomeTop::onFriendServiceGetFriendHomeDataListResult));
    return true;
}

bool MyHomeTop::onFriendServiceGetFriendHomeDataListResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // List and map are refilled together and share the same objects. Fresh objects are made on
    // each load, which is how FriendTop::forgetFriend can tell that its remembered friends are out
    // of date.
    friendDatas.clear();
    friendMap.clear();
    for (const Value& row : answer["friendList"].items()) {
        auto data = make<FriendData>();
        data->setHomeData(row);
        // The id is the position in friendDatas, and onFriendNext relies on that to find the
        // neighbour.
        data->id = static_cast<int>(friendDatas.size());
        friendDatas.push_back(data);
        friendMap.set(data->friendId, data);
    }
    GameConfig::animationManager->loadAnimation(AnimationName::GOD, bind(this, &MyHomeTop::onAnimationComplete));
    PageManager::waitWindow->wait(false);
    return true;
}

void MyHomeTop::onAnimationComplete() {
    godAnime = GameConfig::animationManager->getAnimation(AnimationName::GOD);
    god->setAnimation(godAnime->mc);
    // 0 stands for the own home. A friend who is not in the map also leads to the own home.
    const auto shown = friendOpen != 0 ? friendMap.get(friendOpen) : nullptr;
    if (shown) {
        setFriendData(shown);
    } else {
        setMyData();
    }
    PageManager::waitWindow->wait(false);
}

void MyHomeTop::pageStart() {
    labelArea->set_visible(true);
}

void MyHomeTop::pageEnd() {
    labelArea->set_visible(false);
    // Forgets the friend asked for through setRanking, so that the next visit opens the own home
    // unless a friend is set again.
    friendOpen = 0;
}

// The own home.

void MyHomeTop::setMyData() {
    myHomeLayer->set_visible(true);
    friendHomeLayer->set_visible(false);

    // The first pass shows the restored symbols and notes whether one of them has yet to be
    // viewed. Only then does a second pass darken them and pick the one to arrive.
    bool anyUnviewed = false;
    for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
        const bool restored = isRestored(number);
        symbols[number]->set_visible(restored);
        symbols[number]->show(MyHomeItem::NORMAL);
        if (restored) {
            SymbolMap::create();
            anyUnviewed = anyUnviewed || !SymbolMap::isPlayed(ItemId::SYMBOL_BASE + number);
        }
    }
    setHomeObjects(MyHomeItem::NORMAL);
    GameConfig::shared_obj->flush();
    GameConfig::transmission->homeServiceSaveCheckSymbol(bind(this, &MyHomeTop::homeServiceSaveCheckSymbolResult));

    if (anyUnviewed) {
        for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
            if (isRestored(number)) {
                // Every restored symbol goes dark, including those viewed before, so that the
                // arriving one stands out.
                symbols[number]->show(MyHomeItem::DARK);
            }
        }
        for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
            const int id = ItemId::SYMBOL_BASE + number;
            if (!isRestored(number) || SymbolMap::isPlayed(id)) {
                continue;
            }
            // The menu is taken away while the symbol flies in.
            buttonOff();
            if (nowSymbol) {
                // A symbol left from an earlier call must not report its landing too, or the god's
                // message would be started for the wrong symbol.
                nowSymbol->removeEventListener(Event::COMPLETE, bind(this, &MyHomeTop::onGodMessage));
            }
            nowSymbol = symbols[number];
            nowSymbolId = SYMBOL_ID_BASE + number;
            nowSymbol->addEventListener(Event::COMPLETE, bind(this, &MyHomeTop::onGodMessage));
            nowSymbol->show(MyHomeItem::ARRIVAL);
            // Marked as played when the flight starts, not when it lands. With symbols 3 and 5
            // new, this call brings in 3, the next call finds 3 played and brings in 5, and the
            // one after that shows the normal home.
            SymbolMap::set(id, true);
            // One arrival for each call; nowSymbol and nowSymbolId can hold only one.
            break;
        }
        setHomeObjects(MyHomeItem::DARK);
    } else {
        buttonOn();
    }
    god->sleep();
    // With no friend on view, onFriendNext and onClickBalloon return at once.
    nowFriendData = nullptr;
}

bool MyHomeTop::homeServiceSaveCheckSymbolResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    return true;
}

void MyHomeTop::onGodMessage() {
    if (nowSymbol) {
        // The symbol may arrive only once for each registration; setMyData registers again for the
        // next one.
        nowSymbol->removeEventListener(Event::COMPLETE, bind(this, &MyHomeTop::onGodMessage));
    }
    // 903 gives symbol 3, whose message is at index 2. The resting value 0 gives -900, which the
    // range check turns away.
    const int number = nowSymbolId - SYMBOL_ID_BASE;
    if (number >= 1 && number <= ItemId::SYMBOL_COUNT) {
        (GameConfig::tutorial.get()->*SYMBOL_MESSAGES[number - 1])(false);
    }
    nowSymbolId = 0;
    nowSymbol = nullptr;
}

void MyHomeTop::buttonOn() {
    // Other pages call this too, for instance FriendTop on its way back, and before init the
    // buttons do not exist.
    if (initFlag) {
        mainButtons->set_visible(true);
        backBt->set_visible(true);
    }
}

void MyHomeTop::buttonOff() {
    if (initFlag) {
        mainButtons->set_visible(false);
        backBt->set_visible(false);
    }
}

// The close look at the symbols.

void MyHomeTop::onSymbol() {
    buttonOff();
    // Cleared so that lifting the finger from the menu button is not taken for the tap that ends
    // the close look. Only a touch that begins after this point counts.
    nextFlag = false;
    Tween::stop(zoomTween);
    zoomTween = Tween::to(homeContainer, {{Property::SCALE, ZOOM_SCALE}}, 0.5)
                    ->onComplete(bind(this, &MyHomeTop::onOpenComplete))
                    ->play();
    addEventListener(TouchEvent::TOUCH, bind(this, &MyHomeTop::onTouch));
}

void MyHomeTop::onTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::BEGAN) != nullptr) {
        nextFlag = true;
    } else if (event.getTouch(this, TouchPhase::ENDED) != nullptr && nextFlag) {
        // Removed as soon as the tap is complete, so further taps during the way back do not start
        // another zoom.
        removeEventListener(TouchEvent::TOUCH, bind(this, &MyHomeTop::onTouch));
        // The tap can come while the picture is still growing; the first tween is stopped so that
        // the two do not pull at the same scale.
        Tween::stop(zoomTween);
        zoomTween = Tween::to(homeContainer, {{Property::SCALE, HOME_SCALE}}, 0.5)
                        ->onComplete(bind(this, &MyHomeTop::onCloseComplete))
                        ->play();
    }
}

void MyHomeTop::onCloseComplete() {
    zoomTween = nullptr;
    // The menu returns only when the picture is back at its usual size.
    buttonOn();
}

// The menu.

void MyHomeTop::onPictureBook() {
    mainButtons->set_visible(false);
    labelArea->set_visible(false);
    PageManager::pictureBook->loadPage();
    changeSubPage(PageManager::pictureBook);
}

void MyHomeTop::onFriend() {
    mainButtons->set_visible(false);
    labelArea->set_visible(false);
    // Lowered again by FriendTop when the answer with the requests arrives.
    PageManager::waitWindow->wait(true);
    changeSubPage(PageManager::friendTop);
}

void MyHomeTop::onOption() {
    mainButtons->set_visible(false);
    labelArea->set_visible(false);
    changeSubPage(PageManager::option);
}

void MyHomeTop::onBackPage() {
    // Cleared on leaving, so that a direct way back set by setRanking does not carry over to a
    // later visit.
    fastBack = false;
    // The god's animation is attached again by onAnimationComplete at the next load.
    god->removeAnimation();
    changePage(PageManager::home);
}

// A friend's home.

void MyHomeTop::setRanking(int friendId, bool fast) {
    // Only takes note of the friend. The value is read at the end of the loading chain, so it has
    // to be set before that, and pageEnd wipes it.
    friendOpen = friendId;
    fastBack = fast;
}

void MyHomeTop::setFriendData(const Ref<FriendData>& friendData) {
    nowFriendData = friendData;
    myHomeLayer->set_visible(false);
    friendHomeLayer->set_visible(true);

    friendName->set_text(text::cut(friendData->name, FRIEND_NAME_UNITS) + " のホーム");
    // The width of the name varies, so the level is placed from the name's end, and its number
    // from the end of the label.
    PartsManager::placeAfter(friendLvBefor, friendName, FRIEND_LEVEL_GAP);
    friendLv->set_text(std::to_string(friendData->lv));
    PartsManager::placeAfter(friendLv, friendLvBefor, 0);

    friendItemNum->set_num(friendData->itemNum);
    friendItemMax->set_text(std::to_string(GameConfig::master->itemMaster.list.size()));
    // The collection count is laid out from the right edge leftwards, with a gap of 4. If the
    // total is 80 wide it starts at 595; a slash 20 wide then ends at 591 and starts at 571.
    double right = FRIEND_LINE_RIGHT;
    for (DisplayObject* piece :
         std::initializer_list<DisplayObject*>{friendItemMax, friendItemSlash, friendItemNum, friendBook}) {
        right -= piece->get_width();
        piece->set_x(right);
        right -= 4;
    }

    for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
        // Clears what the own home or the friend before left visible; the loop below brings back
        // just this friend's symbols.
        symbols[number]->set_visible(false);
    }
    for (const int id : friendData->symbol) {
        const int number = id - ItemId::SYMBOL_BASE;
        // Ids outside the symbol range are skipped, which also keeps the index within the array.
        if (number >= 1 && number <= ItemId::SYMBOL_COUNT) {
            symbols[number]->set_visible(true);
            symbols[number]->show(MyHomeItem::NORMAL);
        }
    }
    setHomeObjects(MyHomeItem::NORMAL);
    // 1 means that a bonus is waiting to be collected; onClickBalloon tests for the same value.
    if (friendData->homeBonus == 1) {
        god->sleepBonus();
    } else {
        god->sleep();
    }

    friendCommentNum->set_visible(false);
    friendCommentNum->set_alpha(1);
    friendCommentNum->set_scale(NUMBER_SCALE);
    // Changing friends in mid-flight ends the flight and brings the header up to date.
    stopNumberFlight();
    // With a single friend the next one would be the same again.
    nextBt->set_visible(friendDatas.size() > 1);
}

void MyHomeTop::onFriendNext() {
    if (!nowFriendData || friendDatas.empty()) {
        return;
    }
    // Wraps round at the end: with three friends the ids run 0, 1, 2 and back to 0.
    const int next = nowFriendData->id < static_cast<int>(friendDatas.size()) - 1 ? nowFriendData->id + 1 : 0;
    setFriendData(friendDatas[next]);
}

void MyHomeTop::onFriendBackPage() {
    // Set through setRanking: the way back then leads straight to the home page, without a stop in
    // the player's own home.
    if (fastBack) {
        onBackPage();
    } else {
        setMyData();
    }
}

void MyHomeTop::onClickBalloon() {
    // Nothing is sent from the own home, or once the bonus has been collected.
    if (!nowFriendData || nowFriendData->homeBonus != 1) {
        return;
    }
    GameConfig::transmission->friendServiceTouchFriendHomeBonus(
        nowFriendData->friendId, bind(this, &MyHomeTop::friendServiceTouchFriendHomeBonusResult));
}

bool MyHomeTop::friendServiceTouchFriendHomeBonusResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    if (nowFriendData) {
        // The object is the one held in friendDatas, so the bonus stays collected when the player
        // steps round to this friend again.
        nowFriendData->homeBonus = 0;
    }
    god->wake();
    friendCommentNum->set_visible(true);
    // Visible but fully transparent, so the number does not show before its fade starts.
    friendCommentNum->set_alpha(0);

    PlayerStatus& status = *GameConfig::userData->status;
    const int type = answer["type"].toInt();
    Point target;
    if (type == BONUS_COINS) {
        friendCommentNum->setNum(answer["num"].toInt(), IconType::COIN);
        // The status takes the new amount at once. On an undisturbed flight the header follows in
        // onMoveNumComplete, when the number reaches it.
        status.money = answer["money"].toInt();
        target = COIN_TARGET;
    } else if (type == BONUS_GEMS) {
        friendCommentNum->setNum(answer["num"].toInt(), IconType::SPICA);
        status.spica = answer["kakinStone"].toInt();
        target = GEM_TARGET;
    } else {
        // Another type shows no number: it stays transparent and no flight starts.
        return true;
    }
    stopNumberFlight();
    friendCommentNum->set_scale(NUMBER_SCALE);
    friendCommentNum->moveTo(std::round((GameConfig::stageWidth - friendCommentNum->get_width()) / 2), NUMBER_Y);
    // The number fades in from 1.5 to 2, flies from 2.5 to 3.5 and fades out from 3.2 to 3.5, so
    // it vanishes just as it reaches the header.
    numTween =
        Tween::parallel(
            {
                Tween::delay(Tween::to(friendCommentNum, {{Property::ALPHA, 1}}, 0.5), 1.5),
                Tween::delay(Tween::to(friendCommentNum, {{Property::X, target.x}, {Property::Y, target.y}}, 1), 2.5),
                Tween::delay(Tween::to(friendCommentNum, {{Property::ALPHA, 0}}, 0.3), 3.2),
            })
            ->onComplete(bind(this, &MyHomeTop::onMoveNumComplete))
            ->play();
    return true;
}

void MyHomeTop::stopNumberFlight() {
    // A stopped flight does not get to update the header by its usual way, so the amounts are
    // written here; otherwise the header would go on showing the old ones.
    if (numTween) {
        Tween::stop(numTween);
        const PlayerStatus& status = *GameConfig::userData->status;
        PageManager::basic->setMoney(status.money);
        PageManager::basic->setSpica(status.spica);
    }
}

void MyHomeTop::onMoveNumComplete() {
    // Tells stopNumberFlight that no flight is under way.
    numTween = nullptr;
    const PlayerStatus& status = *GameConfig::userData->status;
    PageManager::basic->setMoney(status.money);
    PageManager::basic->setSpica(status.spica);
}

} // namespace game
