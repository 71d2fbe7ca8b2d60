/*
 * Lets the player copy the stored guid and put another in its place. onOk() keeps the guid from
 * before under a second key, stores the new one and closes the window. settleHandover() needs no
 * window: by the outcome of the login it keeps the new guid or puts the old one back. An entry
 * under the second key is the mark of a handover still waiting for its login.
 */
#include "game/view/systemui/SystemAccount.h"

#include "game/core/GameConfig.h"
#include "game/view/systemui/SystemButton.h"
#include "game/view/systemui/SystemKit.h"
#include "game/view/systemui/TextLabel.h"
#include "platform/controls/TextArea.h"
#include "platform/display/Shape.h"
#include "platform/host/Host.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

constexpr std::string_view GUID_KEY = "guid";
/// Holds the guid from before a handover (null when there was none) until a login has been answered.
constexpr std::string_view PREVIOUS_GUID_KEY = "previousGuid";

constexpr double RIGHT_BUTTON_X = 416;
constexpr Color HEADING_COLOR = 0xFFE66B;
/// The current guid lies in a sunken well, the new one in a lit field that can be typed into.
constexpr Color WELL_COLOR = 0x061629;
constexpr Color WELL_BORDER = 0x3D6E99;
constexpr Color WELL_TEXT = 0xA9C7DB;
constexpr Color FIELD_COLOR = 0x0A2748;
constexpr double BOTTOM_BUTTON_Y = 850;
/// How far a well reaches beyond its field's text, across and down.
constexpr Point WELL_MARGIN{8, 4};

// A field at y 400 with a height of 60 puts the button at 470. It has to be called again when the
// field's height changes.
void placeBelow(DisplayObject* button, const DisplayObject* field) {
    button->set_y(field->get_y() + field->get_height() + 10);
}

void drawWell(Shape& wells, const DisplayObject& field, Color fill, Color border) {
    // The margin counts once for the corner and twice for the size: a field at 60, 400 with a
    // width of 600 gets a well that starts at 52, 396 and is 616 wide.
    const Rectangle area(field.get_x() - WELL_MARGIN.x, field.get_y() - WELL_MARGIN.y,
                         field.get_width() + 2 * WELL_MARGIN.x, field.get_height() + 2 * WELL_MARGIN.y);
    wells.fillRectangle(area, fill);
    wells.strokeRectangle(area, 2, border);
}

} // namespace

SystemAccount::SystemAccount(Sprite* parent, double screenWidth, double screenHeight, const Callback<>& onHandover)
    : callBack(onHandover) {
    parent->addChild(this);
    set_visible(false);
    if (screenWidth > 0) {
        SystemKit::addBackdrop(this, SystemKit::SHADE, 0.6);
        SystemKit::fitToScreen(this, screenWidth, screenHeight);
    }
    SystemKit::addBitmap(this, 40, 270, "BACK_ACCOUNT");
    buildFields();

    const auto addButton = [this](double x, SystemBtType type, void (SystemAccount::*handler)()) {
        return make<SystemButton>(this, x, BOTTOM_BUTTON_Y, type, bind(this, handler), true);
    };
    // The height given to the copy and paste buttons is provisional, as open() moves them below
    // their fields.
    copyBt = addButton(RIGHT_BUTTON_X, SystemBtType::GUID_COPY, &SystemAccount::onCopy);
    pasteBt = addButton(RIGHT_BUTTON_X, SystemBtType::GUID_PASTE, &SystemAccount::onPaste);
    cancelBt = addButton(70, SystemBtType::GUID_CANCEL, &SystemAccount::onCancel);
    okBt = addButton(RIGHT_BUTTON_X, SystemBtType::GUID_OK, &SystemAccount::onOk);
}

void SystemAccount::buildFields() {
    make<TextLabel>(this, 60, 300, "データの引継ぎ", HEADING_COLOR);
    make<TextLabel>(this, 60, 360, "GUID:こちらをコピー・保存。", GameConfig::COLOR_DEFAULT);
    make<TextLabel>(this, 60, 620, "新GUID:コピーしたGUIDを貼り付け", GameConfig::COLOR_DEFAULT);
    // The borders are drawn a little way off the text, and follow the fields as they grow.
    wells = make<Shape>();
    // Added before the fields, so that the wells are drawn behind the text.
    addChild(wells);
    oldGuid = SystemKit::addTextArea(this, 60, 400, 600, 30, WELL_TEXT, SystemKit::PLAIN_FONT);
    newGuid = SystemKit::addTextArea(this, 60, 660, 600, 30, GameConfig::COLOR_DEFAULT, SystemKit::PLAIN_FONT);
    newGuid->set_editable(true);
    newGuid->addEventListener(Event::CHANGE, bind(this, &SystemAccount::onNewGuidChange));
}

void SystemAccount::onNewGuidChange() {
    // An edit can change the field's height, so the button and the wells have to follow.
    placeBelow(pasteBt, newGuid);
    drawWells();
}

void SystemAccount::drawWells() {
    // Both wells share one shape, so a change to either means drawing both again.
    wells->reset();
    drawWell(*wells, *oldGuid, WELL_COLOR, WELL_BORDER);
    drawWell(*wells, *newGuid, FIELD_COLOR, GameConfig::COLOR_BLUE);
}

void SystemAccount::open() {
    // Without a stored guid the fields keep the text they have. Otherwise the new field starts
    // with the current guid, and OK without an edit stores the same one again.
    if (const Value guid = GameConfig::shared_obj->get(GUID_KEY); !guid.isNone()) {
        oldGuid->set_text(guid.toText());
        newGuid->set_text(guid.toText());
    }
    // Only after the texts are set, because the positions depend on the height of the fields.
    placeBelow(copyBt, oldGuid);
    placeBelow(pasteBt, newGuid);
    drawWells();
    set_visible(true);
    SystemKit::setGameTouchable(false);
}

void SystemAccount::onCopy() {
    Host::current().set_clipboard(oldGuid->get_text());
}

void SystemAccount::onPaste() {
    // An empty clipboard leaves what was typed in place.
    if (const std::string text = Host::current().get_clipboard(); !text.empty()) {
        newGuid->set_text(text);
    }
}

void SystemAccount::onOk() {
    LocalStore& store = *GameConfig::shared_obj;
    // Of several handovers in a row, only the guid from before the first is known to be good.
    if (store.get(PREVIOUS_GUID_KEY).isAbsent()) {
        const Value previous = store.get(GUID_KEY);
        // Null says that there was no guid. Without an entry, settleHandover() would take it that
        // no handover is pending.
        store.set(PREVIOUS_GUID_KEY, previous.isNone() ? Value(nullptr) : previous);
    }
    store.set(GUID_KEY, newGuid->get_text());
    set_visible(false);
    // With a callback the game stays locked here, and the callback takes over.
    if (callBack) {
        callBack();
    } else {
        dispatchEvent(CANCEL);
    }
}

// If "A" is replaced by "B" and then by "C" before a login is answered, the kept guid is still
// "A", and a refusal brings "A" back.
void SystemAccount::settleHandover(bool isLoginAccepted) {
    LocalStore& store = *GameConfig::shared_obj;
    const Value previous = store.get(PREVIOUS_GUID_KEY);
    // An ordinary login, with no handover pending, changes nothing.
    if (previous.isAbsent()) {
        return;
    }
    if (!isLoginAccepted) {
        store.set(GUID_KEY, previous);
    }
    // Removed on either outcome. If it stayed, a later refusal would bring back a guid long
    // replaced.
    store.remove(PREVIOUS_GUID_KEY);
    store.flush();
}

void SystemAccount::onCancel() {
    set_visible(false);
    // Without a callback the lock from open() is left as it is, and the event alone tells the
    // owner that the window has closed.
    if (callBack) {
        SystemKit::setGameTouchable(true);
    }
    dispatchEvent(CANCEL);
}

void SystemAccount::dispose() {
    for (const Ref<SystemButton>& button : {copyBt, pasteBt, cancelBt, okBt}) {
        button->dispose();
    }
    Sprite::dispose();
}

} // namespace game
