/*
 * Shows the rucksack's items, cards and usable tools in three tabs, and lets entries be picked for
 * dumping or delivery. loadData hides the buttons, locks the tabs and requests the trunk; the
 * answer fills the grids, then leads to the tutorial's restricted view, to browsing, to delivery
 * or to a forced dump. Picked tiles gather in dumpArray or deliveryArray, whose order gives the
 * number on each tile. Both grids that can be picked from change mode together, and the clear
 * methods undo a mode along with its selection.
 */
#include "game/view/ui/earth/EarthRucksack.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/rucksack/EarthDeliveryConfirm.h"
#include "game/view/ui/earth/rucksack/EarthDumpConfirm.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace game {

namespace {

constexpr double FRAME_X = 25;
constexpr double FRAME_Y = 310;
constexpr double FRAME_HEIGHT = 824;
constexpr double GRID_Y = FRAME_Y + 100;
constexpr double BUTTON_Y = 1160;
// Six buttons share two places, three on the left and three on the right, so at most one of each
// three should be visible.
constexpr double LEFT_SLOT_X = 40;
constexpr double RIGHT_SLOT_X = 530;

// The values are the tab bar's indices, so they must follow the order given to setItem; the loops
// from ITEMS to TOOLS also need them to be consecutive.
enum Tab { ITEMS = 0, CARDS = 1, TOOLS = 2 };

/// The tools that can be used on a stage, in the order of the tab. The once-a-day drink is counted into the other.
constexpr int EARTH_TOOLS[] = {GameConfig::TOOL_KAIHUKUA, GameConfig::TOOL_BARRIER, GameConfig::TOOL_KAIHUKUB,
                               GameConfig::TOOL_WARP, GameConfig::TOOL_TAKUHAI};

bool isTutorialLocked() {
    return GameConfig::tutorial->step <= Tutorial::EarthFieldConstStep;
}

} // namespace

void EarthRucksack::init() {
    PageSubBase::init();
    PartsManager::add9ScaleFrame(this, FRAME_X, FRAME_Y, 670, FRAME_HEIGHT, "CommonFrameBlue");
    tabBar = make<TabBar>(this, FRAME_X + 20, FRAME_Y - 46, bind(this, &EarthRucksack::changeTab));
    tabBar->setItem({{0, 150, "ShopTopTabBtItem"}, {150, 150, "ShopTopTabBtCard"}, {300, 150, "ShopTopTabBtTool"}});

    const auto button = [this](double x, std::string_view icon, std::string_view back, void (EarthRucksack::*tap)()) {
        return make<SimpleButton>(this, x, BUTTON_Y, icon, back, bind(this, [this, tap] { (this->*tap)(); }));
    };
    backBt = button(LEFT_SLOT_X, "CommonBtClose", "CommonBtBlue150x72", &EarthRucksack::onClosePage);
    dumpCancelBt = button(LEFT_SLOT_X, "CommonBtCancel", "CommonBtRed150x72", &EarthRucksack::clearDump);
    deliveryCancelBt = button(LEFT_SLOT_X, "CommonBtCancel", "CommonBtRed150x72", &EarthRucksack::clearDelivery);
    // Made without the helper because onDump takes an argument and so does not fit the helper's
    // pointer type. Passing true gives the player a Cancel button.
    dumpBt = make<SimpleButton>(this, RIGHT_SLOT_X, BUTTON_Y, "EarthBtDump", "CommonBtRed150x72",
                                bind(this, [this] { onDump(true); }));
    dumpDecideBt = button(RIGHT_SLOT_X, "EarthBtDecide", "CommonBtBlue150x72", &EarthRucksack::onDumpDecide);
    deliveryDecideBt = button(RIGHT_SLOT_X, "EarthBtDecide", "CommonBtBlue150x72", &EarthRucksack::onDeliveryDecide);
    for (SimpleButton* hidden :
         {dumpCancelBt.get(), deliveryCancelBt.get(), dumpDecideBt.get(), deliveryDecideBt.get()}) {
        hidden->set_visible(false);
        hidden->set_isEnabled(false);
    }
    // Cancel can be tapped whenever it is shown, while the two decide buttons stay disabled until
    // something is selected.
    dumpCancelBt->set_isEnabled(true);
    deliveryCancelBt->set_isEnabled(true);

    itemContainer = make<EarthRucksackContainer>(this, FRAME_X, GRID_Y, true, ItemType::Item);
    cardContainer = make<EarthRucksackContainer>(this, FRAME_X, GRID_Y, true, ItemType::Card);
    toolContainer = make<EarthRucksackContainer>(this, FRAME_X, GRID_Y, true, ItemType::Tool);
    cardContainer->set_visible(false);
    toolContainer->set_visible(false);

    alert = PartsManager::addTextBox(this, 0, FRAME_Y + 18, 670, 90, 38);
    alert->set_align(TextAlign::CENTER);
    alert->set_autoSize(TextBox::AutoSize::HORIZONTAL);
    iconLeft = PartsManager::addImage(this, FRAME_X + 6, FRAME_Y + 8, "shirousa", false);
    // Small enough to leave the two lines of instructions clear.
    iconLeft->set_scale(0.75);
    dumpConfirm = make<EarthDumpConfirm>("EarthDumpConfirm");
    dumpConfirm->init();
    deliveryConfirm = make<EarthDeliveryConfirm>("EarthDumpConfirm");
    deliveryConfirm->init();
    // Comes last because changeTab uses the tab bar, the dump button and all three grids.
    changeTab(ITEMS);
}

// Only builds the page and pauses the enemies; the contents come through loadData.
void EarthRucksack::loadPage(bool relord) {
    if (!initFlag) {
        init();
    }
    isRelord = relord;
    GameConfig::gameLogic->pauseEnemies(true);
}

void EarthRucksack::pageEnd() {
    GameConfig::gameLogic->pauseEnemies(false);
}

void EarthRucksack::loadData(bool open, bool takuhai) {
    if (open) {
        GameConfig::gameLogic->pauseEnemies(true);
    }
    if (!initFlag) {
        init();
    }
    itemContainer->clearData();
    cardContainer->clearData();
    toolContainer->clearData();
    GameConfig::transmission->stageServiceGetTrunk(bind(this, &EarthRucksack::onStageServiceGetTrunkResult));
    // Kept until the answer arrives, when openForPlayer reads it.
    takuhaiFlag = takuhai;
    // An empty list hides all six buttons; those that fit the outcome are shown after the answer.
    showOnly({});
    itemContainer->set_dumpMode(false);
    cardContainer->set_dumpMode(false);
    for (int tab = ITEMS; tab <= TOOLS; ++tab) {
        tabBar->tabEnable(tab, false);
    }
}

bool EarthRucksack::onStageServiceGetTrunkResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // Must run before openForPlayer, because the overflow check reads the counts stored here.
    fillTrunk(answer);
    // All tabs are opened first, since the delivery and dump modes below close the ones they do
    // not allow.
    for (int tab = ITEMS; tab <= TOOLS; ++tab) {
        tabBar->tabEnable(tab, true);
    }
    // During the locked lessons neither the delivery request nor the overflow check is reached.
    if (isTutorialLocked()) {
        dumpBt->set_visible(true);
        dumpBt->set_isTutorial(true);
        tabBar->buttons[CARDS]->set_isTutorial(true);
        tabBar->buttons[TOOLS]->set_isTutorial(true);
        backBt->set_visible(true);
    } else {
        // Takes back the flags that an earlier load during the lessons may have set.
        dumpBt->set_isTutorial(false);
        tabBar->buttons[CARDS]->set_isTutorial(false);
        tabBar->buttons[TOOLS]->set_isTutorial(false);
        openForPlayer();
    }
    PageManager::waitWindow->wait(false);
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RUCKSACK_OPEN_WAIT) {
        GameConfig::tutorial->earthRucksackOpen();
    }
    return true;
}

void EarthRucksack::fillTrunk(const ServiceResult& answer) {
    const MasterManager& master = *GameConfig::master;
    const std::vector<Ref<BaseData>> cards = master.convertBaseData(answer["cardTrunkList"], ItemType::Card);
    const std::vector<Ref<BaseData>> items = master.convertBaseData(answer["itemTrunkList"], ItemType::Item);
    // These count records, not the pieces within them, and are what applyOverflow compares with
    // the limits.
    cardNum = static_cast<int>(cards.size());
    itemNum = static_cast<int>(items.size());

    auto& rucksack = GameConfig::userData->rucksackDatas;
    rucksack.clear();
    for (const auto* kind : {&cards, &items}) {
        for (const Ref<BaseData>& entry : *kind) {
            // Entries are grouped by id, so several with the same id are all kept, in the order
            // they came, cards before items.
            rucksack[entry->id].push_back(entry);
        }
    }
    const PlayerStatus& status = *GameConfig::userData->status;
    PageManager::earth->ruckBt->set_setNumText(std::to_string(itemNum) + "/" + std::to_string(status.itemTrunkLimit));

    cardContainer->setData(cards);
    itemContainer->setData(items);
    // The tools come from the player's item map, not from the trunk answer.
    toolContainer->setData(toolList());
}

void EarthRucksack::openForPlayer() {
    // Returns early because onDelivery sets its own buttons, which the browsing buttons below
    // would overlap.
    if (takuhaiFlag) {
        PageManager::earth->openRuck();
        changeTab(ITEMS);
        onDelivery();
        return;
    }
    // A forced dump leaves the message red and the close button disabled, so both are reset before
    // the limits are checked again.
    alert->set_color(GameConfig::COLOR_DEFAULT);
    backBt->set_isEnabled(true);
    if (!applyOverflow()) {
        backBt->set_visible(true);
        dumpBt->set_visible(nowTubId != TOOLS);
    }
}

std::vector<Ref<BaseData>> EarthRucksack::toolList() const {
    std::vector<Ref<BaseData>> tools;
    for (const int id : EARTH_TOOLS) {
        const Ref<BaseData> tool = GameConfig::userData->itemMap.get(id);
        // Skips tools the player has no record of or has none left of. TOOL_KAIHUKUA never gets a
        // tile of its own, though it is in the table.
        if (tool && tool->num[BaseData::NORMAL] > 0 && id != GameConfig::TOOL_KAIHUKUA) {
            tools.push_back(tool);
        }
    }
    return tools;
}

bool EarthRucksack::applyOverflow() {
    const PlayerStatus& status = *GameConfig::userData->status;
    // Holding exactly the limit is allowed: with a limit of 30, 30 cards fit and 31 force a dump.
    // When both kinds are over, the cards are dealt with first.
    const bool cardsOver = cardNum > status.cardTrunkLimit;
    if (!cardsOver && itemNum <= status.itemTrunkLimit) {
        return false;
    }
    for (int tab = ITEMS; tab <= TOOLS; ++tab) {
        tabBar->tabEnable(tab, false);
    }
    const int tab = cardsOver ? CARDS : ITEMS;
    // With the other tabs closed, the player can only pick from the kind that is over its limit.
    tabBar->tabEnable(tab, true);
    // The order matters: changeTab may show the dump button, which onDump then hides, and onDump
    // writes its usual message, which the red one below replaces.
    changeTab(tab);
    onDump();
    backBt->set_isEnabled(false);
    setAlert(cardsOver ? "カード所持数がオーバーしています！\n削除するカードを選択してください。"
                       : "アイテム所持数がオーバーしています！\n削除するアイテムを選択してください。",
             GameConfig::COLOR_RED);
    PageManager::earth->openRuck();
    return true;
}

// Any of the six buttons not listed is hidden. Whether a button is enabled is left alone, so
// callers set that themselves.
void EarthRucksack::showOnly(std::initializer_list<SimpleButton*> shown) {
    for (SimpleButton* button : {backBt.get(), dumpCancelBt.get(), deliveryCancelBt.get(), dumpBt.get(),
                                 dumpDecideBt.get(), deliveryDecideBt.get()}) {
        button->set_visible(std::find(shown.begin(), shown.end(), button) != shown.end());
    }
}

void EarthRucksack::setAlert(std::string_view lines, Color color) {
    alert->set_color(color);
    alert->set_text(lines);
    // The box widens with its text, so it is centred only after the text is set: a width of 500
    // gives x = 25 + 170 / 2 = 110.
    alert->set_x(FRAME_X + (670 - alert->get_width()) / 2);
}

// Asking the item grid is enough, because the modes are set on the item and card grids together.
bool EarthRucksack::isSelecting() const {
    return itemContainer->dumpMode || itemContainer->deliveryMode;
}

void EarthRucksack::changeTab(int index) {
    tabBar->selected(index);
    nowTubId = index;
    if (index == TOOLS) {
        toolContainer->reDraw();
    }
    itemContainer->set_visible(index == ITEMS);
    cardContainer->set_visible(index == CARDS);
    toolContainer->set_visible(index == TOOLS);
    // Tools cannot be dumped, and during a selection the decide button holds the same place.
    dumpBt->set_visible(index != TOOLS && !isSelecting());
}

// Starts picking on both grids, so one selection may mix items and cards. Without byButton, only
// the decide button is shown and no Cancel.
void EarthRucksack::onDump(bool byButton) {
    showOnly(byButton ? std::initializer_list<SimpleButton*>{dumpDecideBt.get(), dumpCancelBt.get()}
                      : std::initializer_list<SimpleButton*>{dumpDecideBt.get()});
    dumpDecideBt->set_isEnabled(dumpCount > 0);
    itemContainer->set_dumpMode(true);
    cardContainer->set_dumpMode(true);
    tabBar->tabEnable(TOOLS, false);
    setAlert("削除するアイテムを選択してください\n（10個まで）", GameConfig::COLOR_DEFAULT);
}

void EarthRucksack::onDelivery() {
    // Must precede showOnly, because changeTab can make the dump button visible again.
    changeTab(ITEMS);
    showOnly({deliveryDecideBt.get(), deliveryCancelBt.get()});
    deliveryDecideBt->set_isEnabled(deliveryCount > 0);
    itemContainer->set_deliveryMode(true);
    cardContainer->set_deliveryMode(true);
    tabBar->tabEnable(TOOLS, false);
    iconLeft->set_visible(true);
    setAlert("宅配するアイテムを選択してください\n（3個まで）", GameConfig::COLOR_DEFAULT);
}

// The returned place starts at 1: with nine tiles picked the next gets 10, and a further one gets
// 0 and is not added.
int EarthRucksack::addDump(EarthRucksackItem* tile) {
    if (dumpCount >= dumpMaxCount) {
        return 0;
    }
    dumpArray.push_back(tile);
    dumpCount = static_cast<int>(dumpArray.size());
    dumpDecideBt->set_isEnabled(true);
    return dumpCount;
}

// Closes the gap that the tile leaves: taking out the second of three turns number 3 into 2. The
// removed tile's own number is not changed here, and a tile that was not selected changes nothing.
void EarthRucksack::removeDump(EarthRucksackItem* tile) {
    std::erase(dumpArray, Ref<EarthRucksackItem>(tile));
    renumber(dumpArray);
    dumpCount = static_cast<int>(dumpArray.size());
    dumpDecideBt->set_isEnabled(dumpCount > 0);
}

// Works as addDump does with the smaller limit: the third tile gets 3, a fourth gets 0.
int EarthRucksack::addDelivery(EarthRucksackItem* tile) {
    if (deliveryCount >= deliveryMaxCount) {
        return 0;
    }
    deliveryArray.push_back(tile);
    deliveryCount = static_cast<int>(deliveryArray.size());
    deliveryDecideBt->set_isEnabled(true);
    return deliveryCount;
}

void EarthRucksack::removeDelivery(EarthRucksackItem* tile) {
    std::erase(deliveryArray, Ref<EarthRucksackItem>(tile));
    renumber(deliveryArray);
    deliveryCount = static_cast<int>(deliveryArray.size());
    deliveryDecideBt->set_isEnabled(deliveryCount > 0);
}

// Numbers start at 1 because 0 marks a tile that is not selected.
void EarthRucksack::renumber(std::vector<Ref<EarthRucksackItem>>& selection) {
    for (size_t index = 0; index < selection.size(); ++index) {
        selection[index]->setNum(static_cast<int>(index) + 1);
    }
}

// The selection stays in dumpArray while the confirmation is open; clearDump is what empties it.
void EarthRucksack::onDumpDecide() {
    dumpConfirm->setData(dumpArray);
    overlaySubPage(dumpConfirm);
}

void EarthRucksack::onDeliveryDecide() {
    deliveryConfirm->setData(deliveryArray);
    overlaySubPage(deliveryConfirm);
}

void EarthRucksack::clearDump() {
    showOnly({backBt.get(), dumpBt.get()});
    itemContainer->set_dumpMode(false);
    cardContainer->set_dumpMode(false);
    tabBar->tabEnable(TOOLS, true);
    // The tiles must be reset while the array still lists them; clearing it first would leave
    // their numbers and flags behind.
    for (const auto& tile : dumpArray) {
        tile->setNum(0);
        tile->isDump = false;
    }
    dumpArray.clear();
    dumpCount = 0;
    dumpDecideBt->set_isEnabled(false);
    setAlert("", GameConfig::COLOR_DEFAULT);
}

void EarthRucksack::clearDelivery() {
    showOnly({backBt.get(), dumpBt.get()});
    itemContainer->set_deliveryMode(false);
    cardContainer->set_deliveryMode(false);
    tabBar->tabEnable(TOOLS, true);
    iconLeft->set_visible(false);
    for (const auto& tile : deliveryArray) {
        tile->setNum(0);
        tile->isDelivery = false;
    }
    deliveryArray.clear();
    deliveryCount = 0;
    deliveryDecideBt->set_isEnabled(false);
    setAlert("", GameConfig::COLOR_DEFAULT);
    // Ends on the tools tab, which also hides the dump button that showOnly made visible above.
    changeTab(TOOLS);
    // The flag is cleared as it is read, so only a delivery begun in the item box returns there,
    // and a later one does not.
    if (std::exchange(isItemPage, false)) {
        PageManager::earth->set_mainButtonVisible(true);
        changeSubPage(PageManager::itemList);
    }
}

void EarthRucksack::clearSelect() {
    for (const auto& grid : {itemContainer, cardContainer, toolContainer}) {
        // The grids are null until init has run, so this may be called before the page is first
        // built.
        if (grid) {
            grid->clearSelect();
        }
    }
}

void EarthRucksack::onClosePage() {
    // The tutorial is told of the closing only while it is at the step with the rucksack open.
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RUCKSACK_OPEN) {
        GameConfig::tutorial->earthRucksackClose();
    }
    // The page may have come up by itself over the node information, which hid the whole column.
    PageManager::earth->reOpenButtons(false);
    PageManager::earth->set_mainButtonVisible(true);
    changeSubPage(PageManager::subBlank);
}

} // namespace game
