#include "game/component/slider/OptionSlider.h"

#include "game/component/PartsManager.h"
#include "game/component/slider/FrameObject.h"
#include "platform/controls/Button.h"

namespace game {

namespace {

constexpr double BAR_HEIGHT = 20;

} // namespace

OptionSlider::OptionSlider(Sprite* parentObj, double x, double y, double width, const Callback<void(double)>& onChange,
                           double value)
    : maxWidth(width), callBack(onChange) {
    PartsManager::place(parentObj, this, x, y);

    const game::slider::FrameObject frame{0, 0, {5, 5, 10, 10}, "CommonFrameBlue"};
    const auto addBar = [&](Sprite* parent, const char* variant) {
        return PartsManager::add9ScaleFrame(parent, frame.x, frame.y, width, BAR_HEIGHT, frame.frameName + variant,
                                            frame.scale9Grid);
    };
    barBack = addBar(this, "630x236");
    bar = addBar(this, "_o");

    // The track only takes the touches; what shows is the two bars beneath it.
    const auto track = addBar(nullptr, "_h");
    track->set_alpha(0);
    const auto thumb = make<Button>();
    thumb->setSkin(ButtonLook::DEFAULT, PartsManager::addImage(nullptr, 0, 0, "OptionBtToggle_n"));
    thumb->setSkin(ButtonLook::DOWN, PartsManager::addImage(nullptr, 0, 0, "OptionBtToggle_o"));

    slider = make<Slider>(track, thumb, 0, 100);
    addChild(slider);
    slider->set_value(value);
    slider->addEventListener(Event::CHANGE, bind(this, &OptionSlider::onValueChange));
    onValueChange();
}

void OptionSlider::onValueChange() {
    // The thumb stays inside the bar, so the fill's end is nudged toward the middle to stay hidden under it.
    const double value = slider->get_value();
    bar->set_width(value * maxWidth / 100 + (value < 50 ? 20 : -10));
    callBack(value);
}

} // namespace game
