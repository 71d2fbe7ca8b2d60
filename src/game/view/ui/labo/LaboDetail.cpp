/*
 * Shows an item with its recipe's materials and cost, and leads on to the synthesis page. setData
 * is the entry: it hides the old material rows, shows either the materials or a message, and lets
 * drawNum decide whether the synthesis button works. Each material gets a record whose backData is
 * the current item, and the back button follows that link upwards. The last steps of setData fit
 * the locks of rows and buttons to the tutorial step.
 */
#include "game/view/ui/labo/LaboDetail.h"

#include "game/component/CommonPage.h"
#include "game/component/ExSprite.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/mark/MarkBase.h"
#include "game/core/Utility.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/list/LaboDetailItem.h"
#include "game/view/ui/labo/list/LaboDetailMaterialItem.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

constexpr double ROW_Y = 279;
constexpr double CONNECTOR_Y = 410;
constexpr double MATERIAL_X = 95;
constexpr double MATERIAL_Y = 475;
constexpr double COST_Y = 1085;
constexpr double COST_UNIT_X = 610;

} // namespace

void LaboDetail::init() {
    PageSubBase::init();
    buttonLayer = PartsManager::addSprite(this, 0, 0, true, true);
    textLayer = PartsManager::addSprite(this, 0, 0);
    imageLayer = PartsManager::addSprite(this, 0, 0);
    iconLayer = PartsManager::addSprite(this, 0, 0);

    CommonPage::addTitle(imageLayer, "LaboTopLabelItemDetail");
    CommonPage::addLine(imageLayer);
    CommonPage::addLine(imageLayer, CommonPage::BOTTOM_LINE_Y);

    laboDetailItem = make<LaboDetailItem>(this, CommonPage::LEFT, ROW_Y);
    arrow = PartsManager::addArrow(imageLayer, CommonPage::LEFT, CONNECTOR_Y, MATERIAL_PITCH - 7);
    materialLabel = PartsManager::addTextBox(textLayer, 72, 422, 200, 30, 30, GameConfig::COLOR_BLUE, "必要素材");
    // All rows are made once and later only shown or hidden. They stand 146 apart, at y 475, 621,
    // 767 and 913.
    for (int k = 0; k < MATERIALS; ++k) {
        materials.at(k) = make<LaboDetailMaterialItem>(this, MATERIAL_X, MATERIAL_Y + MATERIAL_PITCH * k);
    }
    alertText = PartsManager::addTextBox(textLayer, 0, 560, GameConfig::stageWidth, 40, 40, GameConfig::COLOR_DEFAULT,
                                         "", true);

    costSp = make<ExSprite>(imageLayer, textLayer);
    MarkBase::forNumber(costSp->textLayer, IconType::COIN)->moveTo(300, COST_Y + 4);
    PartsManager::addTextBox(costSp->textLayer, 340, COST_Y, 150, 36, 36, GameConfig::COLOR_BLUE, "合成費用");
    costText = PartsManager::addTextBox(costSp->textLayer, 0, COST_Y, 150, 36, 36);
    PartsManager::addTextBox(costSp->textLayer, COST_UNIT_X, COST_Y, 80, 36, 36, GameConfig::COLOR_DEFAULT, "マメー");

    // Above the passive layers, so that the tutorial's hold on the material rows leaves them alone.
    const auto controls = PartsManager::addSprite(this, 0, 0, true, true);
    backBt = make<SimpleButton>(controls, 63, 1069, "LaboTopBtBack", "", bind(this, &LaboDetail::onBack));
    closeBt = CommonPage::addCloseButton(controls, bind(this, &LaboDetail::onClose));
    synthesisBt = CommonPage::addActionButton(controls, "LaboTopBtEvolution", bind(this, &LaboDetail::onSynthesis));
}

// Builds the parts on first use, so it may run before the page is shown. itemData must not be
// null. It is also the way back up the tree, so it sets everything again and relies on nothing
// from the item before.
void LaboDetail::setData(const Ref<ItemData>& itemData) {
    if (!initFlag) {
        init();
    }
    data = itemData;
    laboDetailItem->setObject(itemData);
    // A recipe may need fewer materials than the last one, so every row is hidden before the
    // needed ones are shown.
    for (const Ref<LaboDetailMaterialItem>& row : materials) {
        row->set_isShow(false);
    }

    const Ref<RecipeData> recipe = itemData->recipeData;
    // Having a recipe is not enough; the player must own it. The message below tells the two cases
    // apart: a recipe not owned, or an item that cannot be synthesised.
    if (recipe && GameConfig::userData->getRecipeStatus(itemData->id) == RecipeStatus::Have) {
        showMaterials(*recipe, itemData);
        materialLabel->set_visible(true);
        costSp->set_visible(true);
        alertText->set_visible(false);
        synthesisNum = 1;
    } else {
        arrow->set_visible(false);
        materialLabel->set_visible(false);
        costSp->set_visible(false);
        alertText->set_text(recipe ? "レシピを手に入れていません" : "合成アイテムではありません");
        CommonPage::center(alertText);
        alertText->set_visible(true);
        synthesisNum = 0;
    }

    const int cost = recipe ? recipe->synthesisMoney : 0;
    costText->set_text(Utility::setNumber3Comma(cost));
    // Aligns the amount by its right edge, 10 before the unit: a text 80 wide starts at x 520. The
    // width is known only after the text is set.
    costText->set_x(COST_UNIT_X - 10 - costText->get_width());
    // Overrides the choice made above, so an owned recipe that costs nothing shows no cost line.
    if (cost <= 0) {
        costSp->set_visible(false);
    }

    // Needs synthesisNum and the material rows from above, so it cannot move before them.
    drawNum();
    backBt->set_visible(static_cast<bool>(data->backData));
    tutorialBranch();
    tutorialLock();
}

void LaboDetail::showMaterials(const RecipeData& recipe, const Ref<ItemData>& itemData) {
    // The page has four rows, so materials beyond the fourth are not shown.
    const int n = static_cast<int>(std::min<size_t>(recipe.materials.size(), MATERIALS));
    arrow->set_visible(n > 0);
    if (n > 0) {
        // The arrow spans the pitch of all rows less 7: 139 for one material, 431 for three.
        arrow->set_height(MATERIAL_PITCH * n - 7);
    }
    for (int k = 0; k < n; ++k) {
        const MaterialData& material = recipe.materials.at(k);
        const Ref<ItemData> master = GameConfig::master->itemMaster.map.get(material.id);
        // A material without a master entry leaves its row hidden. The others keep their places,
        // so a gap remains, and the arrow still counts it.
        if (!master) {
            continue;
        }
        // A copy of the master with the counts held, whose own detail leads back to this item.
        const Ref<ItemData> record = master->cloneAs<ItemData>();
        // Set on the copy, so the shared master record does not remember which item led to it.
        record->backData = itemData;
        const Ref<BaseData> held = GameConfig::userData->itemMap.get(material.id);
        record->num = held ? held->num : ByGrade{};
        materials.at(k)->setData(record, material.num);
        materials.at(k)->set_isShow(true);
    }
}

// Gives the count to the item and the shown rows first, then reads from them whether materials and
// money suffice. The button stays off without a recipe, and also when synthesisNum is 0 because
// the recipe is not owned.
void LaboDetail::drawNum() {
    laboDetailItem->set_synthesisNum(synthesisNum);
    const Ref<RecipeData> recipe = data->recipeData;
    if (!recipe) {
        synthesisBt->set_isEnabled(false);
        return;
    }
    const int n = static_cast<int>(std::min<size_t>(recipe->materials.size(), MATERIALS));
    bool enough = synthesisNum > 0;
    for (int k = 0; k < n; ++k) {
        const Ref<LaboDetailMaterialItem>& row = materials.at(k);
        if (row->isShow) {
            row->set_synthesisNum(synthesisNum);
            enough = enough && row->isEnough();
        }
    }
    // Spending the last coin is allowed: a remainder of 0 passes, a negative one does not.
    synthesisBt->set_isEnabled(enough && laboDetailItem->afterMoney >= 0);
}

// Runs on every setData, so each opened item or step back up moves through the branch of the
// current step. The two CHECK_ITEM steps do not touch the row locks here; steps without a case
// free all rows.
void LaboDetail::tutorialBranch() {
    const Ref<Tutorial>& tutorial = GameConfig::tutorial;
    switch (tutorial->step) {
    case TutorialStep::LABO_SHOW_LIST:
        tutorial->laboListSelect();
        lockMaterials(true);
        break;
    case TutorialStep::MAKE_SYMBOL_CHECK_SYMBOL:
        // Locked before the tutorial is called, so that a row it frees through setArrow stays
        // free. The other way round, the lock would close that row again.
        lockMaterials(true);
        tutorial->tutorialMakeSymbolShowDetail();
        break;
    case TutorialStep::MAKE_SYMBOL_CHECK_ITEM01:
        tutorial->tutorialMakeSymbolConfirmItem01();
        break;
    case TutorialStep::MAKE_SYMBOL_RETURN01:
        lockMaterials(true);
        tutorial->tutorialMakeSymbolCheckItem02();
        break;
    case TutorialStep::MAKE_SYMBOL_CHECK_ITEM02:
        tutorial->tutorialMakeSymbolConfirmItem02();
        break;
    case TutorialStep::MAKE_SYMBOL_RETURN02:
        tutorial->tutorialMakeSymbol03();
        lockMaterials(false);
        break;
    default:
        lockMaterials(false);
        break;
    }
}

// Back and close stay locked for all steps before MAKE_SYMBOL_RETURN02.
void LaboDetail::tutorialLock() {
    const int step = GameConfig::tutorial->step;
    const bool buttonsLocked = step < TutorialStep::MAKE_SYMBOL_RETURN02;
    backBt->set_isTutorial(buttonsLocked);
    closeBt->set_isTutorial(buttonsLocked);
    buttonLayer->set_touchable(step > TutorialStep::LABO_ROULETTE_COMPLETE);
}

void LaboDetail::lockMaterials(bool value) {
    for (const Ref<LaboDetailMaterialItem>& row : materials) {
        row->set_isTutorial(value);
    }
}

// A number outside 0 to 3 is ignored. The other rows keep their locks.
void LaboDetail::setArrow(int no) {
    if (no >= 0 && no < MATERIALS) {
        materials.at(no)->set_isTutorial(false);
    }
}

// Leaves back as the only way out: close is locked at the same time.
void LaboDetail::setReturnArrow() {
    backBt->set_isTutorial(false);
    closeBt->set_isTutorial(true);
    buttonLayer->set_touchable(true);
}

void LaboDetail::onSynthesis() {
    // Switched off at once, so a second press cannot start the change of page again. The next
    // setData decides anew through drawNum.
    synthesisBt->set_isEnabled(false);
    if (GameConfig::tutorial->step == TutorialStep::LABO_ROULETTE_SELECT_WAIT) {
        GameConfig::tutorial->arrow->set_visible(false);
    }
    // The synthesis page gets its recipe and count before it is shown.
    PageManager::laboSynthesis->setData(data->recipeData, synthesisNum);
    changeSubPage(PageManager::laboSynthesis);
}

// Climbs one level. After opening B from A and C from B, the first press shows B and the second A,
// where the button hides if A has no backData.
void LaboDetail::onBack() {
    if (data && data->backData) {
        setData(data->backData.as<ItemData>());
    }
}

void LaboDetail::onClose() {
    // Drops the selection in the list too, since no item is open any more.
    PageManager::laboList->clearSelectList();
    changeSubPage(PageManager::subBlank);
}

} // namespace game
