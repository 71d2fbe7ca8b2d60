/*
 * Shows a row of icons for the entries lost, or a consoling text when the list is empty. setData
 * pauses the enemies and rebuilds the row; onOk reloads the rucksack and lets the enemies go on.
 */
#include "game/view/ui/earth/dialog/EarthRaidDialog.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconItem.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/CardData.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "platform/display/TextField.h"

namespace game {

namespace {

// Distance between the left edges of neighbours; icons 100 wide leave a gap of 38.
constexpr double ICON_PITCH = 138;
constexpr double ICON_SIZE = 100;
constexpr double TEXT_Y = -80;
constexpr std::string_view NOTHING_TEXT =
    "何も持っていませんでした。\nアイテムは失いませんでしたが、\nちょっぴり心がくじけました。";
constexpr std::string_view LOST_TEXT = "以下のアイテムを失いました。";

} // namespace

EarthRaidDialog::EarthRaidDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                 const Ref<Quad>& board)
    : DialogBase(parentObject, x, y, onDone, board) {
    textField = PartsManager::addTextField(container, 0, TEXT_Y, WIDTH, 50, 38);
    iconRow = PartsManager::addSprite(container, 0, 0);
}

void EarthRaidDialog::setData(const std::vector<Ref<BaseData>>& list) {
    GameConfig::fieldMap->enemyPause(true);
    // Empties the member before the loop, so the icons of an earlier call are gone and the new
    // ones start from an empty list.
    for (const auto& icon : std::exchange(icons, {})) {
        icon->removeFromParent();
        icon->dispose();
    }
    double x = 0;
    for (const auto& entry : list) {
        if (entry->itemType == ItemType::Card) {
            // An entry marked as a card but of another class gives null here, and the icon then
            // gets type 0.
            const auto* card = dynamic_cast<const CardData*>(entry.get());
            icons.push_back(make<IconCard>(iconRow, x, 0, entry->rare, card ? card->type : 0, true));
        } else {
            icons.push_back(make<IconItem>(iconRow, x, 0, entry->rare, entry->id, true, false));
        }
        x += ICON_PITCH;
    }
    GameConfig::soundManager->seRequest(SeKind::ClashResult);

    textField->set_text(list.empty() ? NOTHING_TEXT : LOST_TEXT);
    textField->set_x((WIDTH - textField->get_width()) / 2);
    // Three lines need the room that the row of icons would take.
    textField->set_y(list.empty() ? TEXT_Y + 20 : TEXT_Y);
    // The last icon has no gap after it: three entries take 138 * 3 - 38 = 376. An empty list
    // would give -38, hence the separate 0.
    const double rowWidth = list.empty() ? 0 : ICON_PITCH * static_cast<double>(list.size()) - (ICON_PITCH - ICON_SIZE);
    iconRow->set_x((WIDTH - rowWidth) / 2);
}

void EarthRaidDialog::onOk() {
    PageManager::earthRucksack->loadData();
    DialogBase::onOk();
    GameConfig::fieldMap->enemyRestart();
}

} // namespace game
