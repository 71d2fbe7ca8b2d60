/*
 * Builds the credits column from a running height: `sy` holds the y of the last line, and each new
 * line first moves it down by its gap. The constructor lays out the fixed part and keeps its end
 * in `lastY`. `init` then sends a request, and `endingResult` goes back to `lastY` and builds the
 * closing part below it. That part reads the ranking from the local store, not from the answer, so
 * a failed request still gives a complete roll. Elements are collected in two lists, so either
 * part can be disposed without the other; `clear` belongs before a repeated `init`, because
 * building only appends.
 */
#include "game/view/ui/home/StaffRoll.h"

#include "game/component/IconCharacterType.h"
#include "game/component/PartsManager.h"
#include "game/component/text/TextBox.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/home/Credits.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/display/Image.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

constexpr Color PLAIN = GameConfig::COLOR_DEFAULT;
constexpr Color HEADING = GameConfig::COLOR_GREEN;
constexpr Color ROLE = GameConfig::COLOR_BLUE;

constexpr std::string_view SEPARATOR = "---------------------------------------";
constexpr double ROW_X = 50;
/// The step that the ending's last tap sets.
constexpr int ENDING_SEEN = 10811;

/// A picture at the roll's edge, tilted about its top left corner.
struct Illustration {
    std::string_view name;
    Point place;
    double degrees;
};

// The heights are fixed points in the column and do not follow the text. If credits are added or
// removed, the pictures stay where they are and have to be placed anew.
constexpr std::array<Illustration, 10> ILLUSTRATIONS{{
    {"EndingIllust01", {464, 310}, -30},
    {"EndingIllust02", {21, 760}, 30},
    {"EndingIllust03", {532, 1160}, -30},
    {"EndingIllust04", {-38, 1650}, -30},
    {"EndingIllust05", {621, 1700}, 30},
    {"EndingIllust06", {8, 2200}, 30},
    {"EndingIllust08", {481, 2780}, -30},
    {"EndingIllust07", {13, 3020}, 30},
    {"EndingIllust10", {508, 3440}, -30},
    {"EndingIllust09", {15, 3650}, 30},
}};

// The list is emptied before the first element is disposed, and the loop runs over the old
// contents. A second call therefore finds an empty list and does nothing.
void disposeAll(std::vector<Ref<DisplayObject>>& elements) {
    for (const auto& element : std::exchange(elements, {})) {
        element->dispose();
    }
}

// A stored 0 counts as no entry: with 0 stored and 12 as the current number, the result is 12.
int storedOr(std::string_view key, int current) {
    const int stored = GameConfig::shared_obj->get(key).toInt();
    return stored != 0 ? stored : current;
}

} // namespace

// The layers are made in the order in which the class declares them, so the text layer is added
// last. The illustrations are built even when `illustrated` is false; the flag is only handed to
// their layer and kept for the closing part.
StaffRoll::StaffRoll(Sprite* parent, bool illustrated)
    : imageLayer(PartsManager::addSprite(parent, 0, 0, illustrated)),
      imageLayer2(PartsManager::addSprite(parent, 0, 0)), textLayer(PartsManager::addSprite(parent, 0, 0)),
      isIllustrated(illustrated) {
    addLine(fixedPart, 55, "スタッフリスト", PLAIN);
    // The title keeps a little more distance than a separator does.
    sy += 5;
    for (const CreditSection& section : CREDITS) {
        // The first section is recognised by its address, which works only because the loop takes
        // the sections by reference. It gets no separator, as the title stands directly above it.
        if (&section != &CREDITS.front()) {
            addLine(fixedPart, 100, SEPARATOR, PLAIN);
        }
        buildSection(section);
    }
    // Taken after the last section, since the closing part continues from here. Placing the
    // illustrations leaves `sy` alone.
    lastY = sy;
    buildIllustrations();
}

// A section with one role, two people and no affiliation adds 100 + 50 + 100 + 50 + 50 = 350 to
// the height.
void StaffRoll::buildSection(const CreditSection& section) {
    addLine(fixedPart, 100, section.heading, HEADING);
    addLine(fixedPart, 50, section.firm, PLAIN);
    for (const CreditRole& role : section.roles) {
        // A role without a title ends the section, so the filled roles must come first. An empty
        // person below is merely skipped and takes no height.
        if (role.title.empty()) {
            break;
        }
        addLine(fixedPart, 100, role.title, ROLE);
        for (const std::string_view person : role.people) {
            if (!person.empty()) {
                addLine(fixedPart, 50, person, PLAIN);
            }
        }
        if (!role.affiliation.empty()) {
            addLine(fixedPart, 40, role.affiliation, PLAIN, 30);
        }
    }
}

void StaffRoll::buildIllustrations() {
    for (const auto& [name, place, degrees] : ILLUSTRATIONS) {
        const auto image = PartsManager::addImage(imageLayer, place.x, place.y, name);
        image->set_rotation(radians(degrees));
        // The pictures join the text lines in this list, so `clearFixedPart` removes both.
        fixedPart.emplace_back(image);
    }
}

// The gap runs from the y of one line to the y of the next and so includes the text's own height.
// The title lands at 55, the extra 5 makes 60, and the first heading follows at 160.
void StaffRoll::addLine(Elements& part, int gap, std::string_view line, Color color, int size) {
    sy += gap;
    part.emplace_back(
        PartsManager::addTextBox(textLayer, 0, sy, GameConfig::stageWidth, size, size, color, line, true));
}

// Uses the current height without moving it. The caller makes room beforehand, and two pictures
// can stand side by side at one height.
Ref<Image> StaffRoll::addClosingImage(Sprite* layer, double x, std::string_view name) {
    const auto image = PartsManager::addImage(layer, x, sy, name);
    closingPart.emplace_back(image);
    return image;
}

void StaffRoll::clear() {
    disposeAll(closingPart);
}

void StaffRoll::clearFixedPart() {
    disposeAll(fixedPart);
}

void StaffRoll::init() {
    GameConfig::transmission->homeServiceGetClearRanking(bind(this, &StaffRoll::endingResult));
}

bool StaffRoll::endingResult(const ServiceResult& answer) {
    // A refusal is no reason to spoil the ending: the roll then shows what was stored last.
    if (answer.succeeded()) {
        // The player's own figures are stored together with the ranking, so that a later refused
        // request can still show a matching pair.
        const PlayerStatus& status = *GameConfig::userData->status;
        LocalStore& store = *GameConfig::shared_obj;
        store.set("clearRanking", answer["clearRanking"]);
        store.set("clearName", status.pname);
        store.set("clearItemGetNum", status.itemGetNum);
        store.set("clearMoney", status.money);
        store.flush();
    }
    PageManager::waitWindow->wait(false);

    // Without this step back, a second answer would start its closing part below the end of the
    // previous one.
    sy = lastY;
    addLine(closingPart, 200, "クリアしてくれた皆様", HEADING);
    // The illustrated roll includes the player's own result at any step; the plain one waits until
    // the ending has been seen.
    if (isIllustrated || GameConfig::tutorial->step >= ENDING_SEEN) {
        buildOwnResult();
    }
    buildOtherPlayers();
    buildFarewell();
    dispatchEvent(Event::COMPLETE);
    return true;
}

// `ranking` does not move `sy`, so the height is advanced by hand on both sides of the row. In
// all, the block takes 300.
void StaffRoll::buildOwnResult() {
    const PlayerStatus& status = *GameConfig::userData->status;
    const Value name = GameConfig::shared_obj->get("clearName");
    addLine(closingPart, 100, "あなた", ROLE);
    sy += 100;
    closingPart.emplace_back(ranking(textLayer, ROW_X, sy, name.isNone() ? status.pname : name.toText(),
                                     storedOr("clearItemGetNum", status.itemGetNum),
                                     storedOr("clearMoney", status.money)));
    sy += 100;
}

void StaffRoll::buildOtherPlayers() {
    addLine(closingPart, 100, "その他のプレイヤー", ROLE);
    const Value players = GameConfig::shared_obj->get("clearRanking");
    if (players.size() == 0) {
        addLine(closingPart, 100, "まだ誰もクリアしていません…", PLAIN);
        return;
    }
    // Together with the 50 inside the loop, this sets the first row 100 below the heading and the
    // others 50 apart: a heading at 1000 gives rows at 1100, 1150 and 1200.
    sy += 50;
    for (const Value& player : players.items()) {
        sy += 50;
        closingPart.emplace_back(
            ranking(textLayer, ROW_X, sy, player["name"].toText(), player["itemNum"].toInt(), player["money"].toInt()));
    }
}

void StaffRoll::buildFarewell() {
    addLine(closingPart, 250, "Thank you for Playing!!", PLAIN);

    addLine(closingPart, 160, SEPARATOR, PLAIN);
    addLine(closingPart, 100, "開発", PLAIN);
    // The negative scale mirrors the picture about its left edge, so it reaches leftwards from x
    // 709. The same picture stands unmirrored at x 8 further down.
    addClosingImage(imageLayer, 709, "EndingIllust00")->set_scaleX(-1);
    sy += 80;
    addClosingImage(imageLayer2, 230, "EndingLogo01");

    addLine(closingPart, 180, SEPARATOR, PLAIN);
    addLine(closingPart, 100, "プロデュース", PLAIN);
    sy += 80;
    addClosingImage(imageLayer2, 129, "EndingLogo02");
    addClosingImage(imageLayer, 8, "EndingIllust00");

    addLine(closingPart, 180, SEPARATOR, PLAIN);
    // A blank line counts in the height, and so leaves some room after the end.
    addLine(closingPart, isIllustrated ? 200 : 50, "\u3000", PLAIN);
}

// The row is a sprite of its own, and the positions inside it are relative to that sprite.
// Disposing the row is left to the list that the caller puts it in.
Ref<Sprite> StaffRoll::ranking(Sprite* parent, double x, double y, std::string_view name, int itemNum, int money) {
    const auto row = PartsManager::addSprite(parent, x, y);
    const auto write = [&](double left, std::string_view content) {
        return PartsManager::addTextBox(row, left, 0, 200, 40, 40, PLAIN, content);
    };
    // Aligns to the right: the box is written at 0, measured, then shifted. A box 60 wide with
    // `right` at 270 moves to x 210.
    const auto writeUpTo = [&](double right, std::string_view content) {
        const auto box = write(0, content);
        box->set_x(right - box->get_width());
    };
    write(40, name);
    PartsManager::addMark(row, 180, 8, IconCharacterType::TextLibrary_l);
    writeUpTo(270, std::to_string(itemNum));
    // Starts exactly where the item count ends, so the count and the total meet at x 270 however
    // many digits the count has.
    write(270, "/" + std::to_string(GameConfig::master->itemMaster.list.size()));
    PartsManager::addMark(row, 400, 8, IconCharacterType::TextCoinIcon_n);
    writeUpTo(590, Utility::setNumber3Comma(money));
    return row;
}

} // namespace game
