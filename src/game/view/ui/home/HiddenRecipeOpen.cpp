/*
 * Fills and runs the notice that a hidden recipe can now be bought. HomeTop::openPopUps calls
 * setId, which builds the parts on first use and writes the texts, and then opens the page. From
 * pageStart to onClosePage the ranking strip of the home page is hidden, and closing clears the
 * flag in HomeTop that holds back the next notice.
 */
#include "game/view/ui/home/HiddenRecipeOpen.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/home/HiddenRecipe.h"
#include "game/view/ui/home/HomeTop.h"

#include <algorithm>

namespace game {

namespace {

// An id without a master record still gives a line, made of the suffix alone.
std::string recipeLine(int recipeId) {
    const auto record = GameConfig::master->recipeMaster.map.get(recipeId);
    return (record ? record->name : "") + "のレシピ";
}

} // namespace

void HiddenRecipeOpen::init() {
    PageSubBase::init();
    PartsManager::add9ScaleFrame(this, 60, 448, 600, 380, "CommonFrameBlue");
    CommonPage::addCloseButton(this, bind(this, &HiddenRecipeOpen::onClosePage), 883)->set_x(60);

    const auto title = PartsManager::addTextBox(this, 0, 325, GameConfig::stageWidth, 100, 50);
    title->set_align(TextAlign::CENTER);
    title->set_text("隠しレシピを\n購入できるようになりました！");
    CommonPage::center(title);
    conditionsLabel = PartsManager::addTextBox(this, 0, 592, GameConfig::stageWidth, 38, 38, GameConfig::COLOR_BLUE,
                                               "開放条件", true);

    recipe = PartsManager::addTextField(this, 0, 0, 200, 50, 38, GameConfig::COLOR_DEFAULT, {}, TextAlign::CENTER);
    conditions = PartsManager::addTextField(this, 0, 653, 200, 50, 38);
}

void HiddenRecipeOpen::setId(int recipeId) {
    // The caller fills the notice before it opens the page, so the text fields may not exist yet.
    if (!initFlag) {
        init();
    }
    const bool isPair = recipeId == HiddenRecipe::WITH_COMPANION;
    recipe->set_text(recipeLine(recipeId) + (isPair ? "\n" + recipeLine(HiddenRecipe::COMPANION) : ""));
    // Two lines start 19 higher than one, which keeps the block in about the same place above the
    // condition label.
    recipe->set_y(isPair ? 492 : 511);
    CommonPage::center(recipe);

    const auto found = std::ranges::find(HIDDEN_RECIPES, recipeId, &HiddenRecipe::id);
    // An id that is not in HIDDEN_RECIPES clears the text, so the condition of an earlier notice
    // cannot stay.
    conditions->set_text(found != HIDDEN_RECIPES.end() ? found->condition : "");
    CommonPage::center(conditions);
}

void HiddenRecipeOpen::pageStart() {
    PageManager::home->ranking->set_visible(false);
    GameConfig::soundManager->seRequest(SeKind::LevelUp);
}

void HiddenRecipeOpen::onClosePage() {
    PageManager::home->ranking->set_visible(true);
    PageManager::home->isHiddenRecipeCloseCheck = false;
    changeSubPage(PageManager::subBlank);
}

} // namespace game
