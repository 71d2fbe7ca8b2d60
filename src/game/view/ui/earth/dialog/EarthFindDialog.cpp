/*
 * Lays out a centred row of finds and pops them in one by one, each glow starting when its pop
 * ends. The clips come first through setDialogAnimation(), then setData() fills the slots and
 * open() animates them. Closing restarts the enemies on the field map and halts what still moves;
 * subclasses supply the picture for each find.
 */
#include "game/view/ui/earth/dialog/EarthFindDialog.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/icon/IconBase.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/BaseData.h"
#include "game/view/character/CharacterManager.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/dialog/EarthEffectIcon.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double TITLE_Y = 49;
/// Slots are 100-point icons 38 points apart; a slot's origin is its icon's centre.
constexpr double SLOT_PITCH = 138;
// Half an icon, so the row's left edge falls on the container's own x.
constexpr double FIRST_SLOT_X = 50;
constexpr double SLOT_Y = 50;
constexpr double POP_SECONDS = 0.3;
constexpr double POP_DELAY = 0.4;

} // namespace

EarthFindDialog::EarthFindDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                 const Ref<Quad>& board, std::string_view title)
    : DialogBase(parentObject, x, y, onDone, board) {
    const auto titleImage = PartsManager::addImage(this, 0, TITLE_Y, title);
    CommonPage::center(titleImage, WIDTH);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        icons[i] = make<EarthEffectIcon>();
        icons[i]->moveTo(FIRST_SLOT_X + SLOT_PITCH * i, SLOT_Y);
    }
}

void EarthFindDialog::setDialogAnimation(const Ref<CharacterManager>& manager) {
    // The clips are cloned once, and kept for the whole run.
    if (std::exchange(hasClips, true)) {
        // A manager passed later is ignored.
        return;
    }
    for (const auto& icon : icons) {
        icon->setDialogAnimation(*manager);
    }
}

// Call it before open(): it brings the filled slots back to scale zero, from which open() pops
// them. Entries must not be null; an empty list leaves the row empty.
void EarthFindDialog::setData(const std::vector<Ref<BaseData>>& list) {
    for (const auto& icon : icons) {
        icon->removeFromParent();
    }
    shown = std::min(static_cast<int>(list.size()), SLOT_COUNT);
    for (int i = 0; i < shown; ++i) {
        const BaseData& entry = *list[i];
        icons[i]->setIcon(makeIcon(entry), entry.num[BaseData::NORMAL], entry.rare);
        container->addChild(icons[i]);
    }
    // The last slot has no gap after it: three finds take 138 * 3 - 38 = 376, and half of what
    // remains of WIDTH goes to the left.
    container->set_x((WIDTH - (SLOT_PITCH * shown - (SLOT_PITCH - 100))) / 2);
}

void EarthFindDialog::open() {
    DialogBase::open();
    bool rare = false;
    for (int i = 0; i < shown; ++i) {
        // One find of rarity 2 or more is enough to choose the rare sound, which is requested once
        // for the whole row.
        rare = rare || icons[i]->rare > 1;
        Tween::stop(tweens[i]);
        const Ref<EarthEffectIcon> icon = icons[i];
        // The fifth slot begins at 0.4 * 4 = 1.6 seconds and reaches full size at 1.9, when its
        // glow's clock starts.
        tweens[i] = Tween::delay(Tween::to(icon, {{Property::SCALE, 1}}, POP_SECONDS), POP_DELAY * i)
                        ->onComplete(bind(icon.get(), &EarthEffectIcon::start))
                        ->play();
    }
    GameConfig::soundManager->seRequest(rare ? SeKind::GetRare : SeKind::GetNormal);
}

void EarthFindDialog::onOk() {
    PageManager::earthRucksack->loadData();
    DialogBase::onOk();
}

void EarthFindDialog::close() {
    DialogBase::close();
    GameConfig::fieldMap->enemyRestart();
    // Covers all slots, not just those shown, and halts pops still waiting as well as running
    // glows.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Tween::stop(tweens[i]);
        icons[i]->stop();
    }
}

} // namespace game
