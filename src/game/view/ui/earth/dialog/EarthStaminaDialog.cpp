/*
 * Offers a drink when stamina is short, or the shop when none is in stock. open() pauses the
 * enemies and chooses between the two by showing one of two buttons that share a place. onUse
 * sends the request, and its answer handler refills the stamina and lowers the local counts.
 * useItem carries the chosen record from the one to the other.
 */
#include "game/view/ui/earth/dialog/EarthStaminaDialog.h"

#include "game/component/PartsManager.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/earth/EarthTop.h"

namespace game {

namespace {

constexpr double LEFT_BUTTON_X = 50;
constexpr double RIGHT_BUTTON_X = 400;
constexpr std::string_view USE_TEXT = "ゲンキが不足しています。\nゲンキ回復薬を使いますか？";
constexpr std::string_view BUY_TEXT = "ゲンキが不足しています。\nゲンキ回復薬を買いますか？";

// A tool without a record counts as none held.
int held(int toolId) {
    const auto record = GameConfig::userData->itemMap.get(toolId);
    return record ? record->num[BaseData::NORMAL] : 0;
}

// Stops at 0 and does nothing when there is no record, so the counts shown cannot go negative.
void lower(int toolId) {
    if (const auto record = GameConfig::userData->itemMap.get(toolId)) {
        record->num[BaseData::NORMAL] = std::max(0, record->num[BaseData::NORMAL] - 1);
    }
}

} // namespace

EarthStaminaDialog::EarthStaminaDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                       const Ref<Quad>& board)
    : DialogBase(parentObject, x, y, onDone, board) {
    messageText = PartsManager::addTextBox(container, 0, 0, WIDTH, 100, 42);
    cancelBt = make<SimpleButton>(this, LEFT_BUTTON_X, BUTTON_Y, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &EarthStaminaDialog::onCancel));
    useBt = make<SimpleButton>(this, RIGHT_BUTTON_X, BUTTON_Y, "LaboTopListBtUse", "CommonBtGreen150x72",
                               bind(this, &EarthStaminaDialog::onUse));
    // Same place as useBt; open() shows exactly one of them.
    okBt->set_x(RIGHT_BUTTON_X);
}

void EarthStaminaDialog::open() {
    GameConfig::fieldMap->enemyPause(true);
    // The record of the everyday drink also counts the pieces of the once-a-day one.
    const bool stocked = held(GameConfig::TOOL_KAIHUKUB) > 0;
    messageText->set_text(stocked ? USE_TEXT : BUY_TEXT);
    // Uses the width of the text itself, so the new text must be set first.
    messageText->set_x((WIDTH - messageText->textField->get_textWidth()) / 2);
    useBt->set_visible(stocked);
    okBt->set_visible(!stocked);
    DialogBase::open();
}

void EarthStaminaDialog::onUse() {
    DialogBase::onOk();
    // The once-a-day drink goes first whenever one is held.
    const int drink = held(GameConfig::TOOL_KAIHUKUA) > 0 ? GameConfig::TOOL_KAIHUKUA : GameConfig::TOOL_KAIHUKUB;
    useItem = GameConfig::userData->itemMap.get(drink);
    GameConfig::transmission->stageServiceUseTool(drink, 1, std::nullopt,
                                                  bind(this, &EarthStaminaDialog::onStageServiceUseToolResult));
}

bool EarthStaminaDialog::onStageServiceUseToolResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert("回復に失敗しました。");
        return false;
    }
    GameConfig::gameLogic->setStamina(GameConfig::userData->status->staminaMax, 0);
    // Without a kept record the everyday drink is assumed, which is also the choice onUse falls
    // back on.
    const int drink = useItem ? useItem->id : GameConfig::TOOL_KAIHUKUB;
    // The everyday record includes the once-a-day pieces, so drinking one of those lowers both.
    // Counts of 1 and 3 become 0 and 2; the next drink is an everyday one and leaves 0 and 1.
    if (drink == GameConfig::TOOL_KAIHUKUA) {
        lower(GameConfig::TOOL_KAIHUKUA);
    }
    lower(GameConfig::TOOL_KAIHUKUB);
    useItem = nullptr;
    PageManager::waitWindow->wait(false);
    return true;
}

void EarthStaminaDialog::onOk() {
    DialogBase::onOk();
    PageManager::earth->onShop();
}

void EarthStaminaDialog::onCancel() {
    // Closes without onOk, so the shop is not opened.
    blackBoard->set_visible(false);
    close();
}

} // namespace game
