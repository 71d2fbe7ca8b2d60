/*
 * Shows one material row of a recipe and works out what a synthesis would leave of it. setData
 * stores the held counts and the need per synthesis, set_synthesisNum scales the need and draws,
 * and isEnough compares the holdings with that scaled need, so it is meaningful only after both
 * have run. A tap hands the row's item back to the page, which then shows that item instead.
 */
#include "game/view/ui/labo/list/LaboDetailMaterialItem.h"

#include "game/component/ExSprite.h"
#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextItemName.h"
#include "game/model/datas/ItemData.h"
#include "game/view/ui/common/ListToggleButton.h"
#include "game/view/ui/labo/LaboDetail.h"
#include "platform/controls/SlicedImage.h"

namespace game {

LaboDetailMaterialItem::LaboDetailMaterialItem(LaboDetail* page, double x, double y)
    : page(page), layers(make<ExSprite>(page->imageLayer, page->textLayer, page->iconLayer, page->buttonLayer)) {
    for (const auto& layer : {layers->imageLayer, layers->textLayer, layers->iconLayer, layers->buttonLayer}) {
        layer->moveTo(x, y);
    }
    // The branch of the tree that leads to this row.
    PartsManager::addImage(layers->imageLayer, -70, 40, "LaboTopTreeArrow01");
    const FrameObject frame{.x = 0, .y = 0};
    frameBt = make<ListToggleButton>(layers->buttonLayer, WIDTH, HEIGHT, frame,
                                     bind(this, &LaboDetailMaterialItem::onSelect));
    // Built with the button's size and frame so that it covers the row exactly. It stays off the
    // display until set_isTutorial(true) adds it.
    maskImage = ListToggleButton::image(WIDTH, HEIGHT, "_m", frame);
    nameText = make<TextItemName>(layers->textLayer, 140, 14);
    numLine = make<ChangeNumberTextBox>(layers->textLayer, layers->textLayer, 140, 74, 30, GameConfig::COLOR_DEFAULT,
                                        GameConfig::COLOR_DEFAULT, IconType::ITEM);
    starLine = make<ChangeNumberTextBox>(layers->textLayer, layers->textLayer, 340, 74, 30, GameConfig::COLOR_DEFAULT,
                                         GameConfig::COLOR_DEFAULT, IconType::STAR);
    // A row has no data yet, so it stays hidden until the page shows it.
    set_isShow(false);
}

void LaboDetailMaterialItem::setData(const Ref<ItemData>& record, int need) {
    data = record;
    useNum = need;
    if (icon) {
        icon->dispose();
    }
    if (statusIcon) {
        statusIcon->dispose();
    }
    icon = make<IconItem>(layers->iconLayer, 18, 14, record->rare, record->id);
    // Only a material that can itself be synthesised has a recipe state to show.
    statusIcon = record->recipeData ? make<IconRecipeStatus>(layers->iconLayer, 500, 14, record->recipe) : nullptr;
    nameText->setData(record->name, record->category);
    nameText->setNum(need);
    // The counts come from the record passed in, not from the item box, so the caller must supply
    // a record that carries the held numbers.
    beforNum = record->num[BaseData::NORMAL];
    beforStar = record->num[BaseData::STAR];
}

void LaboDetailMaterialItem::set_synthesisNum(int value) {
    // The stored value is pieces, not syntheses: a need of 2 for 3 syntheses gives 6.
    synthesisNum = useNum * value;
    draw();
}

void LaboDetailMaterialItem::draw() {
    const int use = synthesisNum;
    isLackNum = isLackStar = false;
    if (beforNum >= use) {
        afterNum = beforNum - use;
        afterStar = beforStar;
    } else {
        // Star pieces cover only what normal ones leave open. With 3 normal, 4 star and 5 needed,
        // rest is 2 and 2 star pieces remain.
        const int rest = use - beforNum;
        afterNum = 0;
        if (beforStar >= rest) {
            afterStar = beforStar - rest;
        } else {
            afterStar = 0;
            // Both lines are marked because the two grades together fall short, as with 1 normal
            // and 2 star pieces against 5.
            isLackNum = isLackStar = true;
        }
    }
    numLine->setData(beforNum, afterNum, isLackNum);
    starLine->setData(beforStar, afterStar, isLackStar);
}

void LaboDetailMaterialItem::set_isShow(bool value) {
    isShow = value;
    layers->set_visible(value);
}

void LaboDetailMaterialItem::set_isTutorial(bool value) {
    isTutorial = value;
    isTouchable = !value;
    layers->buttonLayer->set_touchable(!value);
    if (value) {
        layers->iconLayer->addChild(maskImage);
    } else {
        maskImage->removeFromParent();
    }
}

void LaboDetailMaterialItem::onSelect() {
    // The page is held weakly, so it may be gone by the time of a tap, and a row that was never
    // filled has nothing to show.
    if (const Ref<LaboDetail> owner = page.lock(); owner && data) {
        owner->setData(data);
    }
}

} // namespace game
