/*
 * Shows one record of the item box and carries out what the player does with it. setData picks the
 * face by item type: drawItem and drawRecipe fill a tall frame with a material list from
 * recipeList, and drawLow fills a low one for the rest. Each material row holds a copy whose
 * backData leads back to the shown record. useTool either hands over to the earth pages or sends a
 * request, and onStageServiceUseToolResult books the use and redraws. data, useItem and isTrunk
 * carry the use from the request to its answer, so they must be set before it is sent.
 */
#include "game/view/ui/item/ItemDetail.h"

#include "game/component/CommonPage.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipe.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/icon/IconTool.h"
#include "game/component/text/TextExplanation.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/item/ItemListRecipeItem.h"
#include "game/view/ui/item/SellPlate.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/controls/SlicedImage.h"
#include "platform/display/Image.h"

namespace game {

namespace {

/// The tall face for items and recipes, and the low one for cards and tools.
constexpr double TALL_Y = CommonPage::FRAME_Y;
constexpr double TALL_HEIGHT = 870;
constexpr double LOW_Y = 470;
constexpr double LOW_HEIGHT = 384;
constexpr double CARD_WIDTH = 600;

constexpr double PLACE_X = 74;
constexpr double PLACE_LINE_X = 258;
constexpr double PLACE_Y = 440;
constexpr double EXPLANATION_Y = 540;
constexpr double MATERIAL_LABEL_Y = 640;
constexpr double MATERIAL_PANEL_Y = 690;
/// The low face: its contents, counted from its top.
constexpr double LOW_NAME_Y = 40;
constexpr double LOW_EXPLANATION_Y = 170;
constexpr double LOW_BUTTON_Y = 290;

/// The ideographic space that follows each place name.
constexpr std::string_view PLACE_GAP = "\u3000";

bool isDrink(int id) {
    return id == GameConfig::TOOL_KAIHUKUA || id == GameConfig::TOOL_KAIHUKUB;
}

bool onStage() {
    const auto& stage = GameConfig::gameLogic->initializeData;
    return stage && stage->sid > 0;
}

bool staminaBelowMax() {
    return PageManager::basic->energy < PageManager::basic->energyMax;
}

} // namespace

void ItemDetail::init() {
    PageSubBase::init();
    frame = CommonPage::addFrame(this, TALL_Y, TALL_HEIGHT);
    closeBt = CommonPage::addCloseButton(this, bind(this, &ItemDetail::onClosePage));
    saleBt = CommonPage::addActionButton(this, "ShopTopBtSale", bind(this, &ItemDetail::onSell));
    useBt = CommonPage::addActionButton(this, "LaboTopListBtUse", bind(this, &ItemDetail::onUse));
    backBt = make<SimpleButton>(this, 0, 0, "LaboTopBtBack", "", bind(this, &ItemDetail::onBackPage), false);
    // Centres the button in a slot 150 wide: a button 110 wide would start (150 - 110) / 2 = 20 to
    // the right of MIDDLE_BUTTON_X.
    backBt->moveTo(CommonPage::MIDDLE_BUTTON_X + (150 - backBt->get_width()) / 2, CommonPage::BUTTON_Y);

    idText = PartsManager::addTextBox(this, 170, 366, 60, 36, 36);
    starImage = PartsManager::addImage(this, 168, 318, "BarTopStarIcon_n", false);
    itemText = make<TextItemName>(this, 240, 318);
    itemNumText = make<TextItemNum>(this, 240, 368, 36);
    priceNumText = make<TextItemNum>(this, 440, 368, 36);
    separator = PartsManager::addImage(this, 180, 420, "CommonPartitionLine");
    separator->set_width(490);

    labelPlace = PartsManager::addSprite(this, 0, 0);
    PartsManager::addTextBox(labelPlace, PLACE_X, PLACE_Y, 200, 36, 36, GameConfig::COLOR_BLUE, "主な入手場所");
    placeText01 = PartsManager::addTextBox(this, PLACE_LINE_X, PLACE_Y, 400, 36, 36);
    placeText02 = PartsManager::addTextBox(this, PLACE_LINE_X, PLACE_Y + 44, 400, 36, 36);
    explanationText = make<TextExplanation>(this, CommonPage::LEFT, EXPLANATION_Y, CommonPage::WIDTH, 80);

    materialLayer = PartsManager::addSprite(this, 0, 0);
    materialLabel = PartsManager::addTextBox(materialLayer, PLACE_X, MATERIAL_LABEL_Y, 300, 36, 36,
                                             GameConfig::COLOR_BLUE, "合成必要素材");
    alert = PartsManager::addTextBox(materialLayer, 0, 820, 400, 36, 36);
    scrollPanel = make<ListScrollPanel>(this, 24, MATERIAL_PANEL_Y, 672, 382);

    textLayer = PartsManager::addSprite(this, 0, 0, true, true);
    sellPlate = make<SellPlate>(textLayer);
}

void ItemDetail::layoutFrame(double y, double width, double height) {
    frame->moveTo((GameConfig::stageWidth - width) / 2, y);
    frame->set_width(width);
    frame->set_height(height);
}

// Clears the last record's parts first, then lays out the frame, then draws by type. The order
// matters, since the draw methods build on the state that clearParts leaves, and drawRecipe moves
// texts that the tall layout has just placed.
void ItemDetail::setData(const Ref<BaseData>& record, int grade) {
    if (!initFlag) {
        init();
    }
    // The record is held first: it may come from a row that this very call frees.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Ref<BaseData> shown = record;
    // onBackPage passes the backData of the very record held in data. Assigning here may drop that
    // record and the reference with it, so from now on only shown is read, not record.
    data = shown;
    star = grade;
    clearParts();
    explanationText->setData(shown->explanation);

    const bool tall = shown->itemType == ItemType::Item || shown->itemType == ItemType::Recipe;
    separator->set_visible(tall);
    materialLayer->set_visible(tall);
    scrollPanel->set_visible(tall);
    // drawLow moves the close button and the texts to its own places, so a tall record that
    // follows a low one must put them back.
    if (tall) {
        layoutFrame(TALL_Y, CommonPage::WIDTH, TALL_HEIGHT);
        closeBt->moveTo(CommonPage::LEFT, CommonPage::BUTTON_Y);
        saleBt->moveTo(CommonPage::RIGHT_BUTTON_X, CommonPage::BUTTON_Y);
        explanationText->set_y(EXPLANATION_Y);
        itemText->moveTo(240, 318);
        itemNumText->moveTo(240, 368);
    }

    switch (shown->itemType) {
    case ItemType::Item:
        drawItem();
        break;
    case ItemType::Recipe:
        drawRecipe();
        break;
    default:
        drawLow();
        break;
    }
    sellPlate->set_visible(false);
}

void ItemDetail::clearParts() {
    disposeHeld(icon);
    disposeHeld(status);
    for (const auto& button : {saleBt, useBt, backBt}) {
        button->set_visible(false);
    }
    closeBt->set_visible(true);
    sellPlate->set_visible(false);
    placeText01->set_visible(false);
    placeText02->set_visible(false);
    priceNumText->set_visible(false);
    itemNumText->set_visible(true);
}

void ItemDetail::drawRecipe() {
    labelPlace->set_visible(false);
    itemNumText->set_visible(false);
    idText->set_visible(false);
    starImage->set_visible(false);
    alert->set_visible(false);
    // drawItem hides this label when it has no materials to list, so it has to be shown again
    // here.
    materialLabel->set_visible(true);
    icon = make<IconRecipe>(this, 60, 318);
    itemText->setData(data->name);
    // A recipe has no number or count, so its name and text move up beside the picture.
    itemText->moveTo(180, 348);
    explanationText->set_y(PLACE_Y);
    const auto& recipe = static_cast<const RecipeData&>(*data);
    recipeList(&recipe.materials);
}

// A card or a tool: a lower, narrower frame with the name beside the picture.
void ItemDetail::drawLow() {
    const bool card = data->itemType == ItemType::Card;
    const double width = card ? CARD_WIDTH : CommonPage::WIDTH;
    const double left = (GameConfig::stageWidth - width) / 2;
    layoutFrame(LOW_Y, width, LOW_HEIGHT);
    labelPlace->set_visible(false);
    starImage->set_visible(false);
    idText->set_visible(false);
    const double nameX = left + 140;
    if (card) {
        icon = make<IconCard>(this, left + 30, LOW_Y + 30, data->rare, static_cast<const CardData&>(*data).type);
        closeBt->moveTo(CommonPage::MIDDLE_BUTTON_X, LOW_Y + LOW_BUTTON_Y);
    } else {
        icon = make<IconTool>(this, left + 30, LOW_Y + 30, data->id);
        closeBt->moveTo(left + 30, LOW_Y + LOW_BUTTON_Y);
        useBt->moveTo(left + width - 180, LOW_Y + LOW_BUTTON_Y);
        priceNumText->setNum(data->buyPrice[0], IconType::SPICA);
        priceNumText->moveTo(nameX + 200, LOW_Y + LOW_NAME_Y + 50);
        priceNumText->set_visible(true);
        useBt->set_visible(true);
        useBt->set_isEnabled(canUse());
    }
    itemText->setData(data->name);
    itemText->moveTo(nameX, LOW_Y + LOW_NAME_Y);
    itemNumText->moveTo(nameX, LOW_Y + LOW_NAME_Y + 50);
    itemNumText->setNum(data->num[star], IconType::ITEM);
    explanationText->moveTo(CommonPage::LEFT, LOW_Y + LOW_EXPLANATION_Y);
}

// Draws an item in the grade held in star. What the player knows decides the rest: the materials
// need an owned recipe, and places, category and explanation need the item to have been found
// once. Name, number and count are shown in either case.
void ItemDetail::drawItem() {
    const auto& record = static_cast<const ItemData&>(*data);
    sellPlate->setData(data, star);
    labelPlace->set_visible(true);
    materialLabel->set_visible(true);
    itemNumText->set_visible(true);
    idText->set_visible(true);
    placeText01->set_visible(true);
    placeText02->set_visible(true);
    saleBt->set_visible(true);

    const int step = GameConfig::tutorial->step;
    // Two spans lock selling: everything before FIRST_TUTORIAL_COMPLETE, and from
    // SECOND_TUTORIAL_START up to but not including SECOND_TUTORIAL_COMPLETE. Between the two the
    // button follows the count alone.
    const bool locked = step < TutorialStep::FIRST_TUTORIAL_COMPLETE ||
                        (step >= TutorialStep::SECOND_TUTORIAL_START && step < TutorialStep::SECOND_TUTORIAL_COMPLETE);
    saleBt->set_isTutorial(locked);
    if (!locked) {
        saleBt->set_isEnabled(data->num[star] > 0);
    }

    icon = make<IconItem>(this, 60, 318, record.rare, record.id);
    status = make<IconRecipeStatus>(this, 0, 330, record.recipe);
    status->set_x(CommonPage::LEFT + CommonPage::WIDTH - 30 - status->get_width());
    const std::string digits = std::to_string(record.id);
    // Shows the last three digits, with zeros kept: 12005 gives 005, while 57 stays 57.
    idText->set_text(digits.size() > 3 ? digits.substr(digits.size() - 3) : digits);
    itemNumText->setNum(data->num[star], IconType::ITEM);
    starImage->set_visible(star == BaseData::STAR);

    // Materials are listed only for a recipe that the player owns.
    alert->set_visible(false);
    // recipeData is tested first, since an item that cannot be made has none; the alert below then
    // tells that case apart from a recipe not yet owned.
    if (record.recipeData && GameConfig::userData->getRecipeStatus(record.id) == RecipeStatus::Have) {
        recipeList(&record.recipeData->materials);
    } else {
        recipeList(nullptr);
        materialLabel->set_visible(false);
        alert->set_text(record.recipeData ? "レシピを手に入れていません" : "合成アイテムではありません");
        CommonPage::center(alert, CommonPage::WIDTH);
        alert->set_x(alert->get_x() + CommonPage::LEFT);
        alert->set_visible(true);
    }

    drawPlaces();
    const Ref<ItemStatus> itemStatus = GameConfig::userData->status->itemStatusMap.get(record.id);
    const bool found = itemStatus && itemStatus->isGetItem;
    placeText01->set_visible(found);
    placeText02->set_visible(found);
    explanationText->set_visible(found && !data->explanation.empty());
    itemText->setData(record.name, found ? std::optional(record.category) : std::nullopt);
    backBt->set_visible(static_cast<bool>(data->backData));
}

void ItemDetail::drawPlaces() {
    const auto& names = static_cast<const ItemData&>(*data).placeNames;
    std::string line1;
    std::string line2;
    // At most five names are shown: two on the first line and up to three on the second. Four
    // names split two and two; a sixth is dropped.
    for (int index = 0; index < std::ssize(names) && index < 5; ++index) {
        (index < 2 ? line1 : line2) += names[index] + std::string(PLACE_GAP);
    }
    placeText01->set_text(line1);
    placeText02->set_text(line2);
    // Three names on the second line need more room, so it starts at 74 instead of 258. The label
    // does not reach it: that box ends at 440 + 36 = 476, and this line begins at 484.
    placeText02->set_x(names.size() >= 5 ? PLACE_X : PLACE_LINE_X);
}

bool ItemDetail::canUse() const {
    const int held = data->num[star];
    if (onStage()) {
        if (!PageManager::itemList->useTool) {
            return false;
        }
        // A tool other than a drink needs only a piece in hand; a drink is refused at full
        // stamina, where it would add nothing.
        return held > 0 && (!isDrink(data->id) || staminaBelowMax());
    }
    // At home only the drinks work. Without one held the server would refuse the use.
    return isDrink(data->id) && held > 0 && staminaBelowMax();
}

// Replaces the material rows with those for the given list; null or an empty list leaves an empty
// panel. The old rows are disposed before the panel is emptied, and the panel is validated and
// scrolled to the top in either case.
void ItemDetail::recipeList(const std::vector<MaterialData>* materialDatas) {
    for (const Ref<ItemListItem>& row : itemPlates) {
        row->dispose();
    }
    itemPlates.clear();
    scrollPanel->init();
    scrollPanel->deleteItem();
    if (materialDatas) {
        for (const MaterialData& material : *materialDatas) {
            const Ref<BaseData> master = GameConfig::master->getItem(material.id);
            if (!master || master->itemType != ItemType::Item) {
                continue;
            }
            // A clone, because count and backData are written below and must not leak into the
            // shared master record. A material that the player does not hold keeps the master's
            // own counts.
            const Ref<BaseData> copy = master->clone();
            if (const auto held = GameConfig::userData->itemMap.get(material.id)) {
                copy->num = held->num;
            }
            auto row = make<ItemListRecipeItem>(copy);
            row->list = PageManager::itemList;
            row->subList = scrollPanel;
            copy->backData = data;
            row->setObject(copy, BaseData::NORMAL, material.num);
            itemPlates.push_back(row);
        }
        // Indexes come from the finished rows, not from the materials, so skipped ones leave no
        // gap: with the second of three skipped, the others take 0 and 1.
        for (int index = 0; index < std::ssize(itemPlates); ++index) {
            scrollPanel->setItem(index, itemPlates[index]);
        }
    }
    scrollPanel->validate(itemPlates);
    scrollPanel->fastOpen();
    scrollPanel->set_position(0);
}

void ItemDetail::onSell() {
    // The sell panel brings its own buttons along the bottom.
    closeBt->set_visible(false);
    saleBt->set_visible(false);
    backBt->set_visible(false);
    materialLayer->set_visible(false);
    scrollPanel->set_visible(false);
    sellPlate->set_visible(true);
}

// Mirrors onSell, which starts from the item face, the only one with a sale button. That button
// therefore returns without a check, while the back button depends on backData again.
void ItemDetail::offSale() {
    closeBt->set_visible(true);
    saleBt->set_visible(true);
    backBt->set_visible(static_cast<bool>(data->backData));
    materialLayer->set_visible(true);
    scrollPanel->set_visible(true);
    sellPlate->set_visible(false);
}

void ItemDetail::onBackPage() {
    if (data && data->backData) {
        setData(data->backData);
    }
}

void ItemDetail::onUse() {
    useTool(data, false);
}

void ItemDetail::closeAndClearSelection() {
    closeSubPage();
    PageManager::itemList->selectClear();
}

// Stores what the answer will need, then branches: TOOL_TAKUHAI and TOOL_WARP hand over to the
// earth pages and send nothing from here, while the other tools send one request. The rucksack's
// rows call this directly, so data and star cannot be left to setData.
void ItemDetail::useTool(const Ref<BaseData>& record, bool trunk) {
    data = record;
    star = BaseData::NORMAL;
    isTrunk = trunk;
    // Cleared so that a first drink left from an earlier use is not charged again by the answer.
    useItem = nullptr;
    const int id = record->id;
    if (id == GameConfig::TOOL_TAKUHAI) {
        if (trunk) {
            PageManager::earthRucksack->onDelivery();
            return;
        }
        PageManager::earthRucksack->isItemPage = true;
        closeAndClearSelection();
        PageManager::itemList->onClosePage();
        PageManager::earthRucksack->loadData(true, true);
        return;
    }
    if (id == GameConfig::TOOL_WARP) {
        closeAndClearSelection();
        PageManager::itemList->onClosePage();
        PageManager::earth->warp();
        return;
    }
    int sent = id;
    if (id == GameConfig::TOOL_KAIHUKUB) {
        // The first drink is spent before the second, though the box shows both as one.
        const auto first = GameConfig::userData->itemMap.get(GameConfig::TOOL_KAIHUKUA);
        // With 2 first drinks and a shown count of 5, the first is sent, and the answer lowers the
        // counts to 1 and 4. With no first drink, the second is sent, and only the shown count
        // drops.
        if (first && first->num[BaseData::NORMAL] > 0) {
            useItem = first;
            sent = GameConfig::TOOL_KAIHUKUA;
        }
    }
    GameConfig::transmission->stageServiceUseTool(sent, 1, std::string(),
                                                  bind(this, &ItemDetail::onStageServiceUseToolResult));
    closeAndClearSelection();
}

bool ItemDetail::onStageServiceUseToolResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // Counts change only after the request has succeeded. Both records drop for a first drink,
    // since the second's count includes it.
    if (useItem) {
        useItem->num[BaseData::NORMAL] -= 1;
    }
    data->num[BaseData::NORMAL] -= 1;
    // Redraws the count and the use button from the new values; after a use from the rucksack this
    // may be the page's first build.
    setData(data, BaseData::NORMAL);
    // The record refers only weakly to its row, which may have been freed while the request was
    // under way.
    if (const auto row = data->item.lock()) {
        row->reDraw();
    }
    PlayerStatus& status = *GameConfig::userData->status;
    const int id = data->id;
    if (id == GameConfig::TOOL_BARRIER) {
        // The new total comes from the answer and is not added up here; without the field the old
        // value stays. The two trunk limits work the same way.
        if (answer.has("barrierNum")) {
            status.barrierNum = answer["barrierNum"].toInt();
            if (PageManager::earth->barrierBt) {
                PageManager::earth->barrierBt->setNum();
            }
            GameConfig::soundManager->seRequest(SeKind::Barrier);
        }
    } else if (isDrink(id)) {
        GameConfig::gameLogic->setStamina(status.staminaMax, 0);
        GameConfig::soundManager->seRequest(SeKind::Healing);
    } else if (id == GameConfig::TOOL_TRUNKITEM) {
        if (answer.has("itemTrunkLimit")) {
            status.itemTrunkLimit = answer["itemTrunkLimit"].toInt();
        }
    } else if (id == GameConfig::TOOL_TRUNKCARD) {
        if (answer.has("cardTrunkLimit")) {
            status.cardTrunkLimit = answer["cardTrunkLimit"].toInt();
        }
    }
    if (isTrunk) {
        PageManager::earthRucksack->loadData();
    }
    PageManager::waitWindow->wait(false);
    return true;
}

// Frees the rows before the panel lets go of them, and clears the list's selection so that no row
// stays marked once this page is gone.
void ItemDetail::onClosePage() {
    for (const Ref<ItemListItem>& row : itemPlates) {
        row->dispose();
    }
    itemPlates.clear();
    scrollPanel->clearItems();
    PageManager::itemList->selectClear();
    closeSubPage();
}

} // namespace game
