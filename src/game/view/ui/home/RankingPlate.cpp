/*
 * Shows one place of the ranking and opens that player's home on a tap. The parts are spread over
 * a button, an image and a text layer, which the constructor moves to the plate's position.
 * setObject fills them and picks the background button, own or friend, and both buttons end in
 * visit, which takes the id from the data that setObject kept.
 */
#include "game/view/ui/home/RankingPlate.h"

#include "game/component/CommonPage.h"
#include "game/component/IconCharacterType.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "platform/base/Text.h"

#include <array>

namespace game {

namespace {

constexpr double WIDTH = 120;
constexpr double PITCH = 128;
constexpr int NAME_LENGTH = 4;

/// By place. The pictures' names do not follow the metals that they show.
constexpr std::array MEDALS{"HomeTopRankingGoldIcon", "HomeTopRankingCopperIcon", "HomeTopRankingSilverIcon"};

} // namespace

RankingPlate::RankingPlate(Sprite* buttonParent, Sprite* imageParent, Sprite* textParent, int rank)
    : ExSprite(imageParent, textParent, nullptr, buttonParent) {
    // The layers have different parents, so the position is given to all three. Rank 3 stands at
    // 128 * 2 = 256, and a pitch of 128 for a width of 120 leaves 8 between plates.
    for (const auto& layer : {buttonLayer, imageLayer, textLayer}) {
        layer->moveTo(PITCH * (rank - 1), 8);
    }
    buttonLayer->set_touchable(true);
    back = make<SimpleButton>(buttonLayer, 0, 0, "", "HomeTopRankingPanel", bind(this, &RankingPlate::onFriendClick));
    mineBack = make<SimpleButton>(buttonLayer, 0, 0, "", "HomeTopRankingPanelUser",
                                  bind(this, &RankingPlate::onMineClick), false);
    // Places 1 to 3 get a medal, and the others have none.
    if (rank <= std::ssize(MEDALS)) {
        PartsManager::addImage(imageLayer, -17, -7, MEDALS.at(rank - 1));
    }

    rankText = PartsManager::addTextBox(textLayer, 0, 2, WIDTH, 40, 40, GameConfig::COLOR_DEFAULT,
                                        std::to_string(rank) + "位", true);
    nameText = PartsManager::addTextBox(textLayer, 0, 44, WIDTH, 36, 36);

    // Hidden until setObject brings a number, as the percent sign is written from the start.
    completeSp = PartsManager::addSprite(textLayer, 0, 86, false);
    const auto book = PartsManager::addTextBox(completeSp, 0, 0, 30, 30, 30, GameConfig::COLOR_DEFAULT,
                                               IconCharacterType::TextLibrary_n);
    completeText = PartsManager::addTextBox(completeSp, book->get_width() + 2, 0, 50, 30, 30);
    percentText = PartsManager::addTextBox(completeSp, 0, 0, 30, 30, 30, GameConfig::COLOR_BLUE, "%");
}

void RankingPlate::setObject(const RankingObject& object, bool mine) {
    data = object;
    back->set_visible(!mine);
    mineBack->set_visible(mine);

    rankText->set_text(std::to_string(object.rank) + "位");
    CommonPage::center(rankText, WIDTH);
    setName(object.name);
    completeText->set_text(std::to_string(object.complete));
    // The sign stands behind the number, whose width varies, so it is placed before the group is
    // centred. That way 5% and 100% both sit in the middle.
    PartsManager::placeAfter(percentText, completeText, 0);
    completeSp->set_visible(true);
    CommonPage::center(completeSp, WIDTH);
}

// Ranking::rename comes here too, so the cut to NAME_LENGTH and the centring hold for a new name
// as well.
void RankingPlate::setName(std::string_view pname) {
    nameText->set_text(text::cut(pname, NAME_LENGTH));
    CommonPage::center(nameText, WIDTH);
}

void RankingPlate::onMineClick() {
    visit(false);
}

void RankingPlate::onFriendClick() {
    visit(true);
}

void RankingPlate::visit(bool fastBack) {
    // A plate that has not been filled has no id to visit.
    if (!data) {
        return;
    }
    // Keeps a second tap from starting another visit while the page changes; HomeTop::pageStart
    // gives the strip its touches back.
    PageManager::home->ranking->set_touchable(false);
    PageManager::myHome->setRanking(data->id, fastBack);
    PageBase::changePage(PageManager::myHome);
}

} // namespace game
