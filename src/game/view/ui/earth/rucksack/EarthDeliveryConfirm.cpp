/*
 * Builds the dialog for sending marked tiles home and carries out the player's consent. onOk()
 * turns the marked tiles into a list of ids, sends it as one use of the delivery tool and closes
 * the dialog; the answer comes back through onStageServiceUseToolResult(), which keeps the local
 * tool count in step.
 */
#include "game/view/ui/earth/rucksack/EarthDeliveryConfirm.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/IdList.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"

namespace game {

namespace {

constexpr double FRAME_Y = 382;
constexpr double FRAME_HEIGHT = 515;
// Three tiles of 120 with gaps of 8 take 376 of the 720 across, which leaves 172 on each side.
constexpr double SLOTS_X = (720 - (3 * 128 - 8)) / 2.0;

} // namespace

void EarthDeliveryConfirm::init() {
    build({.frameY = FRAME_Y,
           .frameHeight = FRAME_HEIGHT,
           .slotsX = SLOTS_X,
           .slotsY = FRAME_Y + 30,
           .slots = 3,
           .buttonY = FRAME_Y + FRAME_HEIGHT - 100});
    PartsManager::addImage(this, 50, FRAME_Y + 90, "shirousa");
    PartsManager::addImage(this, 560, FRAME_Y + 90, "shirousa");
    const auto question = PartsManager::addTextBox(this, 0, FRAME_Y + 222, 720, 90, 38, GameConfig::COLOR_DEFAULT);
    question->set_align(TextAlign::CENTER);
    question->set_text("このアイテムをduzaに送ります。\n\u3000\u3000\u3000\u3000よろしいですか？");
    question->set_x((720 - question->get_width()) / 2);
}

void EarthDeliveryConfirm::onOk() {
    std::vector<int> ids;
    for (const auto& tile : deliveryData) {
        // Each marked tile must still hold its entry here, as the id is read through it.
        ids.push_back(tile->data->id);
    }
    GameConfig::transmission->stageServiceUseTool(GameConfig::TOOL_TAKUHAI, 1, IdList::toJson(ids),
                                                  bind(this, &EarthDeliveryConfirm::onStageServiceUseToolResult));
    giveBack();
    PageManager::earthRucksack->clearDelivery();
    closeSubPage();
}

bool EarthDeliveryConfirm::onStageServiceUseToolResult(const ServiceResult& answer) {
    // Only a successful answer costs a tool; a failed one leaves the count alone, and both go on
    // to finishAnswer().
    if (answer.succeeded()) {
        if (const Ref<BaseData> tool = GameConfig::userData->itemMap.get(GameConfig::TOOL_TAKUHAI)) {
            --tool->num[BaseData::NORMAL];
        }
    }
    return finishAnswer(answer);
}

} // namespace game
