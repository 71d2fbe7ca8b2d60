/*
 * Turns three counts into one message and holds the field's enemies still meanwhile: setData
 * pauses them and onOk restarts them.
 */
#include "game/view/ui/earth/dialog/EarthLostDialog.h"

#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "game/view/fieldMap/FieldMap.h"
#include "platform/display/TextField.h"

namespace game {

EarthLostDialog::EarthLostDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                 const Ref<Quad>& board)
    : DialogBase(parentObject, x, y, onDone, board) {
    textField = PartsManager::addTextField(container, 0, -70, WIDTH, 50, 38);
}

void EarthLostDialog::setData(int items, int cards, int barriers) {
    GameConfig::fieldMap->enemyPause(true);
    GameConfig::soundManager->seRequest(SeKind::ClashResult);
    std::string text;
    if (items > 0 || cards > 0) {
        text = "ログアウト中、ギャースに\n";
        if (items > 0) {
            text += "アイテム" + std::to_string(items) + "個";
        }
        // Two items and three cards read "アイテム2個、カード3枚", then a line break before the ending.
        // Without cards there is no break, and the ending follows the items directly.
        if (cards > 0) {
            text += (items > 0 ? "、" : "") + std::string("カード") + std::to_string(cards) + "枚\n";
        }
        text += "を奪われました。\n";
    } else {
        text = "ログアウト中、\n";
    }
    if (barriers > 0) {
        text += "バリアを" + std::to_string(barriers) + "回、使用しました\n";
    }
    textField->set_text(text);
    // Centred by the measured width, so this has to follow set_text.
    textField->set_x((WIDTH - textField->get_width()) / 2);
}

void EarthLostDialog::onOk() {
    DialogBase::onOk();
    GameConfig::fieldMap->enemyRestart();
}

} // namespace game
