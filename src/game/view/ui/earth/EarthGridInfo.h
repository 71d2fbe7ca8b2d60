#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class EarthFriendInfoPage;
class EarthGridInfoPage;
class FriendInformation;
class Node;
class ServiceResult;
class TabBar;

/// What a tapped node yields, and who stands on it. The field stands still while it is open.
class EarthGridInfo : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void pageEnd() override;

    /// Asks the server for the node and for the players standing there; the Earth page then opens the page.
    void loadData(const Ref<Node>& node, const std::vector<Ref<FriendInformation>>& players);
    bool onStageServiceGetNodeDetailResult(const ServiceResult& answer);
    void changeTab(int index);
    void onClosePage();

    Ref<TabBar> tabBar;
    Ref<EarthGridInfoPage> gridPage;
    Ref<EarthFriendInfoPage> friendPage;
    std::vector<Ref<FriendInformation>> friendInformations;
};

} // namespace game
