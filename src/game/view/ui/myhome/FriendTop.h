#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class FriendData;
class FriendRemoveDialog;
class ServiceResult;
class SimpleButton;
class TabBar;

/// The friends page: the friends, the requests received and the search, one tab each.
class FriendTop : public PageSubBase {
public:
    static constexpr int LIST_TAB = 0;
    static constexpr int WAITING_TAB = 1;
    static constexpr int SEARCH_TAB = 2;

    using PageSubBase::PageSubBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    /// Fetches the requests and fills the tabs; a reload keeps the tab that is shown.
    void loadPage(bool relord = false) override;
    void pageStart() override;
    void pageEnd() override;

    /// Back to the player's home.
    void onBackPage();
    /// Asks whether to part from that friend.
    void removeFriend(std::string_view friendName, const Callback<>& callBack);
    /// Counts from now: the friend is left out of the list until the player's home loads it anew.
    void forgetFriend(const Ref<FriendData>& friendData);
    void changeTab(int selectId);

    Ref<Sprite> labelArea;
    Ref<TabBar> tabBar;
    Ref<SimpleButton> backBt;
    Ref<Quad> blackBoard;
    Ref<FriendRemoveDialog> friendRemoveDialog;

private:
    bool friendServiceGetFriendDataResult(const ServiceResult& answer);
    std::vector<Ref<FriendData>> currentFriends() const;

    /// Friends parted from since the player's home last loaded its list.
    std::vector<Ref<FriendData>> removedFriends;
};

} // namespace game
