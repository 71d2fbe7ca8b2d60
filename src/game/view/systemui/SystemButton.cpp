/*
 * Builds a button out of pictures chosen by its type. A table row names the face, the ending for
 * each look and, for some, a label laid over the face. Three faces become the skins of an inner
 * button and a fourth stands for the selected state; set_isSelect() swaps between them. The
 * textures are collected on the way, so that dispose() can free them.
 */
#include "game/view/systemui/SystemButton.h"

#include "game/component/PartsManager.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/controls/Button.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"

namespace game {

namespace {

/// The endings of a face's pictures at rest, under the pointer, pressed and selected.
struct Endings {
    const char* up;
    const char* over;
    const char* down;
    const char* selected;
};

constexpr Endings FRAME{"_N", "_O", "_D", "_H"};
constexpr Endings BADGE{"_D", "_D", "_D", "_D"};
/// These carry their own wording, and rest on "_D".
constexpr Endings PAIR{"_D", "_D", "_N", "_N"};

// Without a label the face picture is used alone, and the label box has no effect.
struct Design {
    const char* face;
    Endings endings;
    const char* label = nullptr;
    Point labelBox{150, 72};
};

/// In the order of `SystemBtType`.
constexpr Design DESIGNS[] = {
    {"FRAMEN_BT", FRAME, "RETRY_BT"},
    {"FRAMEN_BT", FRAME, "OK_BT"},
    {"FRAME_BT", FRAME, "UPDATE_BT", {180, 72}},
    {"FRAMEN_BT", FRAME, "SHUTDOWN_BT"},
    {"FRAMER_BT", FRAME, "CANCEL_BT"},
    {"BATCH_BT", BADGE},
    {"FRAMEN_BT", FRAME, "END_BT"},
    {"FRAMEN_BT", FRAME},
    {"START", PAIR},
    {"GUID", PAIR},
    {"SYSTEM_HIGH", PAIR},
    {"SYSTEM_LOW", PAIR},
    {"GUID_COPY", PAIR},
    {"GUID_PASTE", PAIR},
    {"GUID_OK", PAIR},
    {"GUID_CANCEL", PAIR},
    {"FRAMEN_BT", FRAME, "BACK"},
};
// A new kind without a row fails to compile. This checks only the count, not the order, and relies
// on `BACK` staying last.
static_assert(std::size(DESIGNS) == static_cast<size_t>(SystemBtType::BACK) + 1);

} // namespace

SystemButton::SystemButton(Sprite* parent, double x, double y, SystemBtType type, const Callback<>& onClick, bool show,
                           bool isToggle)
    : callBack(onClick), button(make<Button>()) {
    PartsManager::place(parent, this, x, y);
    set_visible(show);

    const Design& design = DESIGNS[static_cast<size_t>(type)];
    const auto makeFace = [&](const char* faceEnding, const char* labelEnding) {
        auto face = make<Sprite>();
        addPicture(face, std::string(design.face) + faceEnding);
        if (design.label != nullptr) {
            const auto label = addPicture(face, std::string(design.label) + labelEnding);
            // Centered in the label box, not on the face: a label of 100 by 40 in a box of 150 by
            // 72 lands at 25, 16.
            label->moveTo((design.labelBox.x - label->get_width()) / 2, (design.labelBox.y - label->get_height()) / 2);
        }
        return face;
    };
    // Only the face changes between these three looks, while the label keeps "_N". For `OK` under
    // the pointer that makes "FRAMEN_BT_O" with "OK_BT_N".
    button->setSkin(ButtonLook::DEFAULT, makeFace(design.endings.up, "_N"));
    button->setSkin(ButtonLook::HOVER, makeFace(design.endings.over, "_N"));
    button->setSkin(ButtonLook::DOWN, makeFace(design.endings.down, "_N"));
    addChild(button);
    selectedFace = makeFace(design.endings.selected, "_H");
    selectedFace->set_visible(false);
    addChild(selectedFace);

    // A toggle calls back as soon as it is pressed. It does not select itself; that is left to a
    // call of set_isSelect().
    if (isToggle) {
        button->addEventListener(TouchEvent::TOUCH, bind(this, &SystemButton::onTouch));
    } else {
        button->addEventListener(Event::TRIGGERED, bind(this, [this] { callBack(); }));
    }
}

Ref<Image> SystemButton::addPicture(Sprite* face, const std::string& name) {
    auto picture = SystemKit::addBitmap(face, 0, 0, name);
    pictures.push_back(picture->get_texture());
    return picture;
}

void SystemButton::set_isSelect(bool value) {
    isSelect = value;
    // Exactly one of the two shows at a time. The selected face has no listener of its own.
    button->set_visible(!value);
    selectedFace->set_visible(value);
}

void SystemButton::onTouch(TouchEvent& event) {
    if (event.getTouch(button, TouchPhase::BEGAN) != nullptr) {
        callBack();
    }
}

void SystemButton::dispose() {
    // Goes through the list that addPicture() filled, which covers faces and labels of all four
    // looks.
    for (const Ref<Texture>& picture : pictures) {
        picture->dispose();
    }
    Sprite::dispose();
}

} // namespace game
