#pragma once

#include "game/view/ui/page/PageSubBase.h"

#include <vector>

namespace game {

class FriendInformation;
class Node;

/// What can be found on a node, and who is there.
class EarthGridInfo : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void loadData(const Ref<Node>& /*node*/, const std::vector<Ref<FriendInformation>>& /*friends*/) {}
};

} // namespace game
