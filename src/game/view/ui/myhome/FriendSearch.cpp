/*
 * Switches one tab between a name input and the list of players found. Searching hides the input
 * and both buttons, sends the shortened name and waits; a successful answer turns each entry into
 * player data and fills the inherited panel with it. Searching again only swaps what is visible,
 * so the input keeps its text and the rows stay until the next fill or close.
 */
#include "game/view/ui/myhome/FriendSearch.h"

#include "game/component/CommonPage.h"
#include "game/component/text/TextInputBox.h"
#include "game/core/GameLogic.h"
#include "game/core/Utility.h"
#include "game/model/datas/FriendData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/myhome/FriendSearchItem.h"
#include "game/view/ui/myhome/FriendTop.h"
#include "platform/base/Text.h"
#include "platform/controls/TextInput.h"

namespace game {

namespace {

constexpr double PROMPT_Y = 420;
constexpr double INPUT_Y = 540;
/// Under the results, inside the frame.
constexpr double BUTTON_Y = 1045;

} // namespace

void FriendSearch::init() {
    FriendPanel::init();
    // The tab starts with the input, so the list stays hidden until a search succeeds.
    scrollPanel->set_visible(false);
    searchLayer = PartsManager::addSprite(this, 0, 0, true, true);
    CommonPage::center(PartsManager::addImage(searchLayer, 0, PROMPT_Y, "FriendSearchLabelMessage"));
    input =
        make<TextInputBox>(searchLayer, 0, INPUT_Y, TextInputBox::PLACEHOLDER, bind(this, &FriendSearch::onChangeName));
    CommonPage::center(input);
    // Both buttons share one place, so they must not be visible together; the handlers below show
    // one and hide the other.
    searchBt = make<SimpleButton>(this, CommonPage::MIDDLE_BUTTON_X, BUTTON_Y, "FriendSearchBtSearch",
                                  "CommonBtBlue150x72", bind(this, &FriendSearch::onSearch));
    moreSearchBt = make<SimpleButton>(this, CommonPage::MIDDLE_BUTTON_X, BUTTON_Y, "FriendSearchBtReSearch",
                                      "CommonBtBlue150x72", bind(this, &FriendSearch::onMoreSearch), false);
}

void FriendSearch::close() {
    // Before init the layers and buttons do not exist, and there is nothing to switch back.
    if (initFlag) {
        onMoreSearch();
    }
    FriendPanel::close();
}

Ref<ListItemBase> FriendSearch::makeRow() {
    return make<FriendSearchItem>();
}

void FriendSearch::fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int /*index*/) {
    // The cast holds because the panel's rows all come from makeRow above.
    auto& item = static_cast<FriendSearchItem&>(row);
    item.list = Weak<FriendPanel>(this);
    item.setData(friendData);
}

void FriendSearch::onSearch() {
    // With both buttons hidden, no second search can be started while this one is under way.
    searchBt->set_visible(false);
    moreSearchBt->set_visible(false);
    searchLayer->set_visible(false);
    const std::string name = text::cut(input->textField->get_text(), NAME_UNITS);
    // Written back so that the field shows the name that was really searched for.
    input->textField->set_text(name);
    GameConfig::transmission->friendServiceSearchFriend(name,
                                                        bind(this, &FriendSearch::friendServiceSearchFriendResult));
}

void FriendSearch::onMoreSearch() {
    searchLayer->set_visible(true);
    searchBt->set_visible(true);
    moreSearchBt->set_visible(false);
    scrollPanel->set_visible(false);
}

bool FriendSearch::friendServiceSearchFriendResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    scrollPanel->set_visible(true);
    searchBt->set_visible(false);
    moreSearchBt->set_visible(true);
    std::vector<Ref<FriendData>> found;
    for (const Value& row : answer["searchList"].items()) {
        auto data = make<FriendData>();
        // The level shown in the row is the player's openStageLevel.
        data->lv = row["openStageLevel"].toInt();
        data->name = row["name"].toText();
        data->friendId = row["player_id"].toInt();
        data->stageId = row["stageId"].toInt();
        data->itemNum = row["itemNum"].toInt();
        data->itemNumAll = row["itemNumAll"].toInt();
        // This percentage is measured against the total in the answer, whereas the row works out
        // its own from the item master.
        data->itemComplete = Utility::percentage(data->itemNum, data->itemNumAll);
        found.push_back(data);
    }
    // An empty result is filled in too: it clears the rows of the previous search and leaves an
    // empty list with the button to search again.
    setData(found);
    // The wait ends only after the rows are in place.
    PageManager::waitWindow->wait(false);
    return true;
}

} // namespace game
