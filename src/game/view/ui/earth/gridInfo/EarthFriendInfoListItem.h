#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class EarthFriendInfoPage;
class EarthFriendNameLine;
class FriendInformation;

/// Another player standing on the node; its button leads to their rucksack.
class EarthFriendInfoListItem : public ListItemBase {
public:
    EarthFriendInfoListItem();

    void setData(const Ref<FriendInformation>& player);
    void onDetail();

    Ref<FriendInformation> friendData;
    Weak<EarthFriendInfoPage> list;

private:
    Ref<EarthFriendNameLine> nameLine;
};

} // namespace game
