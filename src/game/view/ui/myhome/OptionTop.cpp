/*
 * Runs the options page as one set of layers that are all built at once and then shown or hidden
 * by mode. The first load builds them, and each load refreshes the name and pauses the enemies of
 * the field map, which the end of the page sets going again. Sliders pass their values straight to
 * the sound manager, and links open in the host. The back button gives the home its menu again and
 * leaves for the blank sub page.
 */
#include "game/view/ui/myhome/OptionTop.h"

#include "game/component/CommonPage.h"
#include "game/component/button/TextLinkButton.h"
#include "game/component/slider/OptionSlider.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/UserData.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/systemui/SystemAccount.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/myhome/Credit.h"
#include "game/view/ui/myhome/Help.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/myhome/RenameForm.h"
#include "platform/controls/Slider.h"
#include "platform/host/Host.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace game {

namespace {

constexpr double NAME_Y = 300;
constexpr double BGM_Y = 420;
constexpr double SE_Y = 520;
constexpr double ROW_ICON_X = 60;
constexpr double ROW_LABEL_X = 130;
constexpr double SLIDER_X = 250;
constexpr double SLIDER_WIDTH = 384;
constexpr double LINKS_Y = 640;
constexpr double LINK_PITCH = 80;
constexpr double MODE_BUTTONS_Y = 990;

constexpr double RENAME_FRAME_HEIGHT = 570;

} // namespace

// The slash between host and path is added here, so a path comes without a leading one, as those
// in `LINKS` do.
std::string OptionTop::siteAddress(std::string_view path) {
    return "https://" + GameConfig::get_settings().siteHost + "/" + std::string(path);
}

void OptionTop::init() {
    PageSubBase::init();
    headingLayer = PartsManager::addSprite(this, 0, 0);
    const auto heading = CommonPage::addTitle(headingLayer, "OptionTopLabelTitle");
    CommonPage::addLine(heading, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    largeFrame = CommonPage::addFrame(headingLayer);

    buildTop();
    renameLayer = PartsManager::addSprite(this, 0, 0, true, true);
    buttonLayer = PartsManager::addSprite(this, 0, 0, true, true);
    closeBt = CommonPage::addBackButton(buttonLayer, bind(this, &OptionTop::onBackPage));
    // Needs both layers made above, since the form's lines go into `renameLayer` and its OK button
    // into `buttonLayer`.
    buildRename();

    help = make<Help>(this);
    credit = make<Credit>(this);
    // Comes last because the mode switch touches the rename form, the help and the credits, which
    // exist only once the lines above have run.
    changeMode(TOP);
}

void OptionTop::buildTop() {
    topLayer = PartsManager::addSprite(this, 0, 0, true, true);
    nameText = PartsManager::addTextBox(topLayer, ROW_ICON_X, NAME_Y + 14, 400, 44, 42);
    renameBt = make<SimpleButton>(topLayer, CommonPage::RIGHT_BUTTON_X - 20, NAME_Y, "OptionTopBtReName",
                                  "CommonBtBlue150x72", bind(this, &OptionTop::onRename));
    buildVolumes();
    buildLinks();
    helpBt = make<SimpleButton>(topLayer, 150, MODE_BUTTONS_Y, "OptionTopBtHelp", "CommonBtBlue150x72",
                                bind(this, &OptionTop::onHelp));
    creditBt = make<SimpleButton>(topLayer, 420, MODE_BUTTONS_Y, "OptionCreditLabelCredit", "CommonBtBlue150x72",
                                  bind(this, &OptionTop::onCredit));
}

void OptionTop::buildVolumes() {
    const SoundManager& sound = *GameConfig::soundManager;
    struct Row {
        double y;
        std::string_view icon;
        std::string_view label;
    };
    for (const Row& row : {Row{BGM_Y, "OptionTopBgmIcon", "BGM"}, Row{SE_Y, "OptionTopSeIcon", "SE"}}) {
        const auto icon = PartsManager::addImage(topLayer, ROW_ICON_X, row.y, row.icon);
        // The label is centred on its icon's height: a 60 high icon at 420 puts the 38 high label
        // at 420 + (60 - 38) / 2 = 431.
        PartsManager::addTextBox(topLayer, ROW_LABEL_X, row.y + (icon->get_height() - 38) / 2, 100, 40, 38,
                                 GameConfig::COLOR_BLUE, row.label);
    }
    // The stored volumes are whole numbers; rounding keeps a stored 29 from coming back as 28.
    bgmSlider = make<OptionSlider>(topLayer, SLIDER_X, BGM_Y + 20, SLIDER_WIDTH, bind(this, &OptionTop::onBgmChange),
                                   std::round(sound.nowBgmVolume * 100));
    seSlider = make<OptionSlider>(topLayer, SLIDER_X, SE_Y + 20, SLIDER_WIDTH, bind(this, &OptionTop::onSeChange),
                                  std::round(sound.nowSeVolume * 100));
    // The sample effect is tied to the end of the drag, because playing it on each change would
    // request a sound for every step of the slider.
    seSlider->slider->addEventListener(Slider::END_INTERACTION, bind(this, &OptionTop::onSeRelease));
}

void OptionTop::buildLinks() {
    double y = LINKS_Y;
    for (const Link& link : LINKS) {
        // The lambda keeps a view and not a copy of the text, which holds because `LINKS` is a
        // static table of literals that outlives the page.
        const std::string_view path = link.path;
        CommonPage::center(make<TextLinkButton>(topLayer, 0, y, link.text, bind(this, [this, path] { onLink(path); })));
        y += LINK_PITCH;
    }
    // The three links lie at 640, 720 and 800, so this one follows at 880, still above the mode
    // buttons at 990. The flag is read only while the page is built and must therefore be set
    // before `init`.
    if (showAccount) {
        CommonPage::center(make<TextLinkButton>(topLayer, 0, y, "アカウント移行", bind(this, &OptionTop::onAccount)));
    }
}

// The rename lines lie in their own frame, with the OK button in the page's button layer beside the back button.
void OptionTop::buildRename() {
    CommonPage::addFrame(renameLayer, CommonPage::FRAME_Y, RENAME_FRAME_HEIGHT);
    CommonPage::center(PartsManager::addImage(renameLayer, 0, CommonPage::FRAME_Y + 30, "OptionReNameLabel"));
    renameForm = make<RenameForm>(renameLayer,
                                  RenameForm::Layout{.headline = "新しい名前を入力してください。\n(4文字まで)",
                                                     .inputText = "なまえ",
                                                     .headlineY = CommonPage::FRAME_Y + 110,
                                                     .inputY = CommonPage::FRAME_Y + 240,
                                                     .errorY = CommonPage::FRAME_Y + 340,
                                                     .okParent = buttonLayer.get(),
                                                     .okY = CommonPage::FRAME_Y + RENAME_FRAME_HEIGHT - 110},
                                  bind(this, &OptionTop::onNameAccepted));
}

void OptionTop::loadPage(bool relord) {
    // There may be no field map, and then there is nothing to pause. The pause lasts until
    // `pageEnd`, so the two calls must stay paired.
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(true);
    }
    PageSubBase::loadPage(relord);
    if (!initFlag) {
        init();
    }
    // Read again on each load, because `init` leaves the name empty and runs only for the first
    // one.
    nameText->set_text(GameConfig::userData->status->pname);
    creditBt->set_visible(true);
}

void OptionTop::pageStart() {
    closeBt->set_visible(true);
    // `onBackPage` hid the button, so each start shows it again, beginning fully transparent and
    // fading in over half a second.
    closeBt->set_alpha(0);
    Tween::to(closeBt, {{Property::ALPHA, 1}}, 0.5, Ease::QUAD_OUT)->play();
}

void OptionTop::pageEnd() {
    // `loadPage` does not choose a mode, so the page is put back here; otherwise it would open
    // next time in the mode it was left in.
    changeMode(TOP);
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(false);
    }
}

// Only TOP sets every layer. RENAME leaves `buttonLayer` as it is, and CREDIT and HELP leave
// `renameLayer` alone, so these three must be entered from TOP. A value outside the four is stored
// in `mode` but changes nothing on the screen.
void OptionTop::changeMode(int value) {
    mode = value;
    switch (value) {
    case TOP:
        headingLayer->set_visible(true);
        largeFrame->set_visible(true);
        topLayer->set_visible(true);
        renameLayer->set_visible(false);
        // The OK button lies in `buttonLayer`, so hiding `renameLayer` does not take it along.
        renameForm->renameOk->set_visible(false);
        credit->set_visible(false);
        help->set_visible(false);
        buttonLayer->set_visible(true);
        closeBt->set_visible(true);
        break;
    case RENAME:
        headingLayer->set_visible(true);
        largeFrame->set_visible(false);
        topLayer->set_visible(false);
        renameLayer->set_visible(true);
        renameForm->renameOk->set_visible(true);
        credit->set_visible(false);
        help->set_visible(false);
        closeBt->set_visible(false);
        renameForm->setName(GameConfig::userData->status->pname);
        break;
    case CREDIT:
    case HELP:
        headingLayer->set_visible(false);
        topLayer->set_visible(false);
        credit->set_visible(value == CREDIT);
        help->set_visible(value == HELP);
        // Hiding the layer takes the back button with it, although the button's own visible flag
        // stays as it was.
        buttonLayer->set_visible(false);
        if (value == CREDIT) {
            // Runs on every entry into the mode, not just the first, and the same goes for the
            // help below.
            credit->init();
        } else {
            help->init();
        }
        break;
    default:
        break;
    }
}

void OptionTop::onBgmChange(double value) {
    GameConfig::soundManager->changeBgmVolume(value);
}

void OptionTop::onSeChange(double value) {
    GameConfig::soundManager->changeSeVolume(value);
}

void OptionTop::onSeRelease() {
    GameConfig::soundManager->seRequest(SeKind::GetNormal);
}

void OptionTop::onLink(std::string_view path) {
    Host::current().openAddress(siteAddress(path));
}

void OptionTop::onAccount() {
    GameConfig::systemAccount->open();
}

// Entering the rename mode fills in the present name.
void OptionTop::onRename() {
    changeMode(RENAME);
}

void OptionTop::onNameAccepted(const std::string& name) {
    // The switch to TOP does not refresh the shown name, so the accepted one is written into the
    // row here.
    changeMode(TOP);
    nameText->set_text(name);
}

void OptionTop::onBackPage() {
    closeBt->set_visible(false);
    PageManager::myHome->buttonOn();
    changeSubPage(PageManager::subBlank);
}

} // namespace game
