/*
 * Builds a framed form for choosing a name straight into its parent and hides itself once that
 * form reports an accepted name. The constructor lays two frames of equal place and size, one in a
 * back layer and one in the front layer that also holds the form. The acceptance moves the
 * tutorial on if it stands at the name step.
 */
#include "game/view/ui/myhome/NameInput.h"

#include "game/component/CommonPage.h"
#include "game/component/text/TextInputBox.h"
#include "game/view/ui/myhome/RenameForm.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

/// The form lies in the upper middle of the stage, clear of the message frame at the bottom.
constexpr double FORM_Y = 300;
constexpr double FORM_HEIGHT = 570;

} // namespace

NameInput::NameInput(Sprite* parent) {
    PartsManager::place(parent, this, 0, 0);
    const auto backLayer = PartsManager::addSprite(this, 0, 0);
    CommonPage::addFrame(backLayer, FORM_Y, FORM_HEIGHT);
    const auto front = PartsManager::addSprite(this, 0, 0, true, true);
    CommonPage::addFrame(front, FORM_Y, FORM_HEIGHT);
    // The OK button lies at 300 + 570 - 130 = 740, which keeps it 130 above the frame's lower edge
    // at 870.
    form = make<RenameForm>(front,
                            RenameForm::Layout{.headline = "名前を入力してください。\n(4文字まで)",
                                               .inputText = TextInputBox::PLACEHOLDER,
                                               .headlineY = FORM_Y + 50,
                                               .inputY = FORM_Y + 200,
                                               .errorY = FORM_Y + 300,
                                               .okParent = front.get(),
                                               .okY = FORM_Y + FORM_HEIGHT - 130},
                            bind(this, &NameInput::onNameAccepted));
}

void NameInput::onNameAccepted() {
    set_visible(false);
    // At another step the form is only hidden, so the lesson is not advanced out of turn.
    if (GameConfig::tutorial->step == TutorialStep::NAME_INPUT_START) {
        GameConfig::tutorial->nameInputEnd();
    }
}

} // namespace game
