#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TouchEvent;

/// The looks of a button. One without a face of its own shows `SELECTED`, if the button is selected, else `DEFAULT`.
enum class ButtonLook {
    DEFAULT,
    UP,
    HOVER,
    DOWN,
    DISABLED,
    SELECTED,
    SELECTED_UP,
    SELECTED_HOVER,
    SELECTED_DOWN,
    SELECTED_DISABLED,
};

/// A skin with an icon centred on it, as large as the larger of the two at rest. It sends `Event::TRIGGERED` when a
/// touch that began on it ends over it. A disabled button lets touches through. Only its owner selects it.
class Button : public Sprite {
public:
    Button();

    /// Any object can be a face, and one object may serve several looks. Null removes the face.
    void setSkin(ButtonLook look, const Ref<DisplayObject>& face);
    /// A selected look without an icon of its own shows that of the same look unselected.
    void setIcon(ButtonLook look, const Ref<DisplayObject>& face);

    bool get_isEnabled() const { return enabled; }
    void set_isEnabled(bool value);
    bool get_isSelected() const { return selected; }
    void set_isSelected(bool value);

    /// Fixes the size and stretches the skins to it.
    void set_width(double value) override;
    void set_height(double value) override;

    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point point) override;
    void onHover(bool inside) override;
    void cancelPress() override;

private:
    using Faces = std::array<Ref<DisplayObject>, 10>;

    void trackPress(TouchEvent& event);
    void showFaces();
    void showFace(Ref<DisplayObject>& slot, const Ref<DisplayObject>& face, int index);

    Faces skins;
    Faces icons;
    Ref<DisplayObject> shownSkin;
    Ref<DisplayObject> shownIcon;
    Point extent;
    Point fixedExtent;
    std::optional<int> pressingFinger;
    bool down = false;
    bool hovering = false;
    bool enabled = true;
    bool selected = false;
};

} // namespace platform
