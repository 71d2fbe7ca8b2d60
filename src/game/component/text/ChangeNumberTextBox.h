#pragma once

#include "game/common/IconType.h"
#include "game/component/text/TextBox.h"

namespace game {

class MarkBase;
class MarkTextBox;

/// A mark, a value, an arrow and the value that it will become. It lies in two parents: a tinted new value goes to the
/// colour parent, the rest to the text parent.
class ChangeNumberTextBox : public Object {
public:
    ChangeNumberTextBox(Sprite* textParent, Sprite* colorParent, double x, double y, int size, Color colorBefore,
                        Color colorAfter, IconType type = IconType::NONE);

    /// A negative new value is red. With `lack` the shortage label stands in place of the arrow and the new value.
    void setData(int before, int after, bool lack = false);
    /// Lays the parts out around an arrow at `arrowX`, so that stacked changes share one column.
    void centeringArrow(double arrowX);

    double get_x() const { return textLayer->get_x(); }
    double get_y() const { return textLayer->get_y(); }
    bool get_visible() const { return textLayer->get_visible(); }
    /// As `setData` laid it out.
    double get_width() const { return width; }
    void set_x(double value);
    void set_y(double value);
    void set_visible(bool value);

    Ref<Sprite> textLayer;
    Ref<Sprite> colorLayer;
    Ref<MarkBase> icon;
    Ref<TextBox> beforNumText;
    Ref<TextBox> afterNumText;
    Ref<Sprite> arrow;
    Ref<MarkTextBox> numLack;

private:
    IconType iconType;
    Color colorA;
    Color colorB;
    Ref<MarkTextBox> arrowOrange;
    Ref<MarkTextBox> arrowBlue;
    double width = 0;
};

} // namespace game
