/*
 * Chooses a goal text and fits the banner around it. `setData` turns the tutorial step into a
 * text, asking the star symbols once the second tutorial is complete, and an empty text hides the
 * banner. It has to be called again after the step or the symbols change, as nothing here watches
 * them.
 */
#include "game/view/ui/home/SymbolBalloon.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/text/TextBox.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/types/ItemId.h"
#include "game/view/ui/home/SymbolMap.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/display/Image.h"

namespace game {

namespace {

/// The story asks for these symbols one by one; the others are left to the collector.
constexpr int STORY_SYMBOLS = 8;

/// A symbol stays the goal until it has appeared in the player's home.
std::string symbolGoal() {
    // The map must exist before `isPlayed` looks into it.
    SymbolMap::create();
    for (int id = ItemId::SYMBOL_BASE + 1; id <= ItemId::SYMBOL_BASE + STORY_SYMBOLS; ++id) {
        const auto symbol = GameConfig::userData->status->itemStatusMap.get(id);
        // The first symbol that has no status, is not yet obtained or has not yet been played
        // becomes the goal. One that is obtained but not played therefore still holds back the
        // next.
        if (!symbol || !symbol->isGetItem || !SymbolMap::isPlayed(id)) {
            const auto item = GameConfig::master->itemMaster.map.get(id);
            return (item ? item->name : "星のシンボル") + "を作ろう！";
        }
    }
    return "図鑑コンプを目指そう！";
}

/// Empty while a tutorial leads the player.
std::string goalAt(int step) {
    // The latest stage is tested first. Steps before the end of the first tutorial and steps
    // within the second match neither test and give an empty text.
    if (step >= TutorialStep::SECOND_TUTORIAL_COMPLETE) {
        return symbolGoal();
    }
    if (step >= TutorialStep::FIRST_TUTORIAL_COMPLETE && step < TutorialStep::SECOND_TUTORIAL_START) {
        return "BARのクエストをクリアしよう！";
    }
    return {};
}

} // namespace

SymbolBalloon::SymbolBalloon() : allLayer(PartsManager::addSprite(this, 0, 0)) {
    const auto imageLayer = PartsManager::addSprite(allLayer, 0, 0);
    const auto textLayer = PartsManager::addSprite(allLayer, 0, 0);
    belt = PartsManager::addImage(imageLayer, 0, 1, "BarTopLabelBackGround");
    leftMark = PartsManager::addImage(imageLayer, 0, 0, "TelopIcon01");
    rightMark = PartsManager::addImage(imageLayer, 0, 0, "TelopIcon02");
    title = PartsManager::addImage(imageLayer, 0, 13, "TelopLabelTitle");
    message = PartsManager::addTextBox(textLayer, 0, 8, GameConfig::stageWidth, 38, 38);
    set_visible(false);
}

void SymbolBalloon::setData() {
    // Leaves the banner as it is, whether shown or hidden.
    if (!GameConfig::userData->status->hasItemStatuses) {
        return;
    }
    const std::string goal = goalAt(GameConfig::tutorial->step);
    if (!goal.empty()) {
        message->set_text(goal);
        // Must follow the new text, because the layout depends on the message's width.
        setWidth();
    }
    set_visible(!goal.empty());
}

// Each part is placed after its left neighbour, so the order of the calls matters. The belt then
// ends with the right mark: a mark at x 500 that is 40 wide gives a belt of 540. Centring comes
// last, when the full width is known.
void SymbolBalloon::setWidth() {
    PartsManager::placeAfter(title, leftMark, 10);
    PartsManager::placeAfter(message, title, 12);
    PartsManager::placeAfter(rightMark, message, 12);
    belt->set_width(rightMark->get_x() + rightMark->get_width());
    CommonPage::center(allLayer);
}

} // namespace game
