/*
 * Takes a typed name, sends it to the server and, when it is accepted, gives it to the player's
 * record and the views that show it. `onChangeName` keeps OK in step with the text, `onRenameOk`
 * cuts the name and sends it, and the result either fills the error line or goes through
 * `applyPlayerName` to `onAccepted`.
 */
#include "game/view/ui/myhome/RenameForm.h"

#include "game/component/CommonPage.h"
#include "game/component/text/TextInputBox.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "platform/base/Text.h"
#include "platform/controls/TextInput.h"

namespace game {

RenameForm::RenameForm(Sprite* parent, const Layout& layout, const Callback<void(const std::string&)>& onAccepted)
    : onAccepted(onAccepted) {
    PartsManager::place(parent, this, 0, 0);
    headline = PartsManager::addTextBox(this, 0, layout.headlineY, 600, 90, 38);
    headline->set_align(TextAlign::CENTER);
    headline->set_text(layout.headline);
    CommonPage::center(headline);
    input = make<TextInputBox>(this, 0, layout.inputY, layout.inputText, bind(this, &RenameForm::onChangeName));
    CommonPage::center(input);
    errorText = PartsManager::addTextBox(this, 0, layout.errorY, 600, 40, 38, GameConfig::COLOR_RED);
    // The button's parent is the layout's, not the form, so hiding or removing the form leaves the
    // button where it is.
    renameOk = make<SimpleButton>(layout.okParent, CommonPage::MIDDLE_BUTTON_X, layout.okY, "CommonBtOk",
                                  "CommonBtGreen150x72", bind(this, &RenameForm::onRenameOk));
}

std::string RenameForm::cutName(std::string_view typed) {
    return text::cut(typed, NAME_UNITS);
}

// The record is written first, because the field map is called without the name. The ranking and
// the field map may be null and are then passed over.
void RenameForm::applyPlayerName(const std::string& name) {
    GameConfig::userData->status->pname = name;
    PageManager::basic->setUserName(name);
    if (PageManager::home->ranking) {
        PageManager::home->ranking->rename(name);
    }
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->setPlayerData();
    }
}

void RenameForm::setName(const std::string& name) {
    input->textField->set_text(name);
    errorText->set_text("");
    // Called by hand so that OK matches the new text, whether or not the input reports a change
    // made by code.
    onChangeName();
}

// OK can be pressed exactly while there is something to send.
void RenameForm::onChangeName() {
    renameOk->set_isEnabled(!input->textField->get_text().empty());
}

void RenameForm::onRenameOk() {
    // "abcdef" is sent as "abcd", and the input is set to the cut name so that the player sees
    // what was sent.
    const std::string name = cutName(input->textField->get_text());
    input->textField->set_text(name);
    GameConfig::transmission->optionServiceEditPlayerName(name,
                                                          bind(this, &RenameForm::optionServiceEditPlayerNameResult),
                                                          bind(this, &RenameForm::optionServiceEditPlayerNameFault));
}

// A refusal is the player's to mend, so it is shown here rather than in an alert, and the queue moves on either way.
bool RenameForm::optionServiceEditPlayerNameResult(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        errorText->set_text(answer.get_error());
        CommonPage::center(errorText);
        return true;
    }
    const std::string name = cutName(input->textField->get_text());
    input->textField->set_text(name);
    applyPlayerName(name);
    onAccepted(name);
    return true;
}

} // namespace game
