#pragma once

#include "game/Prelude.h"
#include "platform/controls/Button.h"

namespace game {

/// A button whose faces are pictures, found by a base name and a suffix for each look: "_n" at rest, "_o" under the
/// pointer, "_d" pressed, "_h" disabled, "_s" selected, "_t" for all of an icon's looks.
class PictureButton : public Button {
public:
    /// Disables or enables the button for the tutorial. Whoever enables buttons in bulk skips the locked ones.
    void set_isTutorial(bool value);

    bool isTutorial = false;

protected:
    /// How a face shows that the button is disabled when it has no greyed picture.
    static constexpr double FADED_ALPHA = 0.3;

    /// The picture of the first of the suffixes that `name` has; null when it has none, or is empty.
    static Ref<Image> findFace(std::string_view name, std::initializer_list<std::string_view> suffixes);

    /// Without a greyed picture the pressed one stands for it, at `pressedAsDisabledAlpha`.
    void setBackFaces(std::string_view back, double pressedAsDisabledAlpha = 1);
    /// An icon that has only its "_t" picture shows it at `uniformAsDisabledAlpha` while disabled.
    void setIconFaces(std::string_view icon, double uniformAsDisabledAlpha = 1);
    /// All the faces of a button that can be selected.
    void setToggleFaces(std::string_view icon, std::string_view back);
};

} // namespace game
