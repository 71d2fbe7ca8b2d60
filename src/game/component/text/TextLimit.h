#pragma once

#include "game/component/text/TextBox.h"

namespace game {

/// The time left, in its largest unit. The number lies in the text parent, the words around it in the image parent.
class TextLimit : public Object {
public:
    /// The group ends 10 points before `x`, or with `TextAlign::CENTER` is centred there.
    TextLimit(Sprite* textParent, Sprite* imageParent, double x, double y, TextAlign alignment = TextAlign::RIGHT);

    void setTime(double seconds, Color color = GameConfig::COLOR_DEFAULT);
    void setInfinity(Color color = GameConfig::COLOR_DEFAULT);
    bool get_isVisible() const { return textLayer->get_visible(); }
    void set_isVisible(bool value);

    Ref<Sprite> textLayer;
    Ref<Sprite> imageLayer;
    Ref<TextBox> limitTimeText;
    /// The unit picture now shown.
    Ref<Image> limitAfterText;

private:
    void show(const std::string& text, int size, Color color, const Ref<Image>& unit);
    void moveLayers(double x);

    double endX;
    TextAlign align;
    Ref<Image> limitBeforText;
    Ref<Image> limitAfterDays;
    Ref<Image> limitAfterHours;
    Ref<Image> limitAfterMinutes;
    Ref<Image> limitAfterSeconds;
};

} // namespace game
