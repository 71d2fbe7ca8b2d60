/*
 * Places a mark in its parent, optionally with a glyph, and picks the derived mark that goes with
 * a number for a given icon type.
 */
#include "game/component/mark/MarkBase.h"

#include "game/component/PartsManager.h"
#include "game/component/mark/MarkCoin.h"
#include "game/component/mark/MarkItemNum.h"
#include "game/component/mark/MarkRucksack.h"
#include "game/component/mark/MarkSpca.h"
#include "game/component/mark/MarkStar.h"

namespace game {

MarkBase::MarkBase(Sprite* parentObj, double x, double y, std::string_view glyph) {
    PartsManager::place(parentObj, this, x, y);
    // An empty glyph leaves `iconText` unset, so code that uses it has to allow for that.
    if (!glyph.empty()) {
        iconText = PartsManager::addMark(this, 0, 0, glyph);
    }
}

// The new mark is attached to `parentObj` by its constructor. The star sits at y 2, the others at
// 4. Types not listed give null, which the caller must check for.
Ref<MarkBase> MarkBase::forNumber(Sprite* parentObj, IconType type, bool isEnable) {
    switch (type) {
    case IconType::STAR:
        return make<MarkStar>(parentObj, 0, 2, 1, isEnable);
    case IconType::COIN:
        return make<MarkCoin>(parentObj, 0, 4, isEnable);
    case IconType::SPICA:
        return make<MarkSpca>(parentObj, 0, 4, isEnable);
    case IconType::ITEM:
        return make<MarkItemNum>(parentObj, 0, 4, isEnable);
    case IconType::RUCK:
        return make<MarkRucksack>(parentObj, 0, 4, isEnable);
    default:
        return nullptr;
    }
}

void MarkBase::dispose() {
    removeChildren();
    Sprite::dispose();
}

} // namespace game
