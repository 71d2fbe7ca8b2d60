#include "game/view/ui/myhome/NameInput.h"

#include "game/component/CommonPage.h"
#include "game/component/text/TextInputBox.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Text.h"
#include "platform/controls/TextInput.h"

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

    headline = PartsManager::addTextBox(front, 0, FORM_Y + 50, 600, 90, 38);
    headline->set_align(TextAlign::CENTER);
    headline->set_text("名前を入力してください。\n(4文字まで)");
    CommonPage::center(headline);

    input = make<TextInputBox>(front, 0, FORM_Y + 200, TextInputBox::PLACEHOLDER, bind(this, &NameInput::onChangeName));
    CommonPage::center(input);
    errorText = PartsManager::addTextBox(front, 0, FORM_Y + 300, 600, 40, 38, GameConfig::COLOR_RED);
    renameOk = make<SimpleButton>(front, CommonPage::MIDDLE_BUTTON_X, FORM_Y + FORM_HEIGHT - 130, "CommonBtOk",
                                  "CommonBtGreen150x72", bind(this, &NameInput::onRenameOk));
}

std::string NameInput::cutName(std::string_view typed) {
    return text::cut(typed, NAME_UNITS);
}

void NameInput::applyPlayerName(const std::string& name) {
    GameConfig::userData->status->pname = name;
    PageManager::basic->setUserName(name);
    if (PageManager::home->ranking) {
        PageManager::home->ranking->rename(name);
    }
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->setPlayerData();
    }
}

void NameInput::onChangeName() {
    renameOk->set_isEnabled(!input->textField->get_text().empty());
}

void NameInput::onRenameOk() {
    const std::string name = cutName(input->textField->get_text());
    input->textField->set_text(name);
    GameConfig::transmission->optionServiceEditPlayerName(name,
                                                          bind(this, &NameInput::optionServiceEditPlayerNameResult));
}

bool NameInput::optionServiceEditPlayerNameResult(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        errorText->set_text(answer.get_error());
        CommonPage::center(errorText);
        return true;
    }
    set_visible(false);
    applyPlayerName(cutName(input->textField->get_text()));
    if (GameConfig::tutorial->step == TutorialStep::NAME_INPUT_START) {
        GameConfig::tutorial->nameInputEnd();
    }
    return true;
}

} // namespace game
