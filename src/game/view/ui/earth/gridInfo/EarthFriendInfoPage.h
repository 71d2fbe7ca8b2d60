#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

class EarthFriendInfoDetail;
class FriendInformation;
class ListScrollPanel;

/// The players tab of a node: who stands there, and the rucksack of one of them.
class EarthFriendInfoPage : public Page {
public:
    EarthFriendInfoPage(Sprite* parent, double x, double y);

    void setData(const std::vector<Ref<FriendInformation>>& players);
    void setDetail(const Ref<FriendInformation>& player);
    void changeList();
    void clearItems();

    Ref<ListScrollPanel> scrollPanel;
    Ref<EarthFriendInfoDetail> detail;
};

} // namespace game
