/*
 * Keeps a row's layers acting as one, although its panel spreads them over different areas. The
 * tap frame sits on the button layer and the veil on the text layer, while `slide` holds the one
 * movement that may be running.
 */
#include "game/view/ui/common/ListItemBase.h"

#include "game/core/GameConfig.h"
#include "game/view/ui/page/PageSubBase.h"
#include "platform/controls/SlicedImage.h"
#include "platform/tween/Tween.h"

namespace game {

ListItemBase::ListItemBase(double width, double height, const FrameObject& frame) : imageSp(addLayer(false)) {
    frameBt = make<ListToggleButton>(buttonSp, width, height, frame, bind(this, &ListItemBase::onSelect));
    setMaskFrame(width, height, frame);
}

void ListItemBase::set_isTutorial(bool value) {
    isTutorial = value;
    buttonSp->set_touchable(!value);
    if (value) {
        textSp->addChild(maskFrame);
    } else {
        maskFrame->removeFromParent();
    }
}

void ListItemBase::set_isSelected(bool value) {
    isSelected = value;
    frameBt->set_isSelected(value);
}

Ref<SlicedImage> ListItemBase::setMaskFrame(double width, double height, const FrameObject& frame) {
    // The old veil leaves the text layer before its replacement is made, so a locked row does not
    // end up under two.
    textSp->removeChild(maskFrame);
    maskFrame = ListToggleButton::image(width, height, "_m", frame);
    maskFrame->moveTo(frame.x, frame.y);
    if (isTutorial) {
        textSp->addChild(maskFrame);
    }
    return maskFrame;
}

void ListItemBase::moveIn() {
    set_x(GameConfig::stageWidth);
    slideTo(0, PageSubBase::MOVE_IN_COMPLETE);
}

void ListItemBase::moveOut() {
    slideTo(-GameConfig::stageWidth, PageSubBase::MOVE_OUT_COMPLETE);
}

void ListItemBase::restAt(double x) {
    // A slide left running would overwrite the new x and still send its event.
    Tween::stop(slide);
    set_x(x);
}

void ListItemBase::slideTo(double x, std::string_view doneEvent) {
    Tween::stop(slide);
    std::vector<Ref<Tween>> moves;
    // Each layer needs its own tween, but they run as one parallel group, so the event is sent
    // once for the row.
    for (const Ref<Sprite>& layer : get_layers()) {
        moves.push_back(Tween::to(layer, {{Property::X, x}}, SLIDE_SECONDS, Ease::QUAD_OUT));
    }
    slide = Tween::parallel(moves)->onComplete(bind(this, [this, doneEvent] { dispatchEvent(doneEvent); }))->play();
}

void ListItemBase::dispose() {
    Tween::stop(slide);
    PanelItem::dispose();
}

} // namespace game
