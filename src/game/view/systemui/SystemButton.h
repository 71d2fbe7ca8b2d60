#pragma once

#include "game/Prelude.h"
#include "game/view/systemui/SystemBtType.h"
#include "platform/display/Sprite.h"

namespace game {

/// A button of the native screens. It calls back when it is released, or with `isToggle` when it is pressed.
class SystemButton : public Sprite {
public:
    SystemButton(Sprite* parent, double x, double y, SystemBtType type, const Callback<>& onClick, bool show = false,
                 bool isToggle = false);

    /// A selected button shows its selected face and does not react.
    bool get_isSelect() const { return isSelect; }
    void set_isSelect(bool value);

    bool isSelect = false;

    /// Frees the pictures.
    void dispose() override;

private:
    Ref<Image> addPicture(Sprite* face, const std::string& name);
    void onTouch(TouchEvent& event);

    Callback<> callBack;
    Ref<Button> button;
    Ref<Sprite> selectedFace;
    std::vector<Ref<Texture>> pictures;
};

} // namespace game
