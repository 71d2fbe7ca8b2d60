#pragma once

#include "game/model/masters/CardMaster.h"
#include "game/model/masters/ItemMaster.h"
#include "game/model/masters/MailMaster.h"
#include "game/model/masters/MessageMaster.h"
#include "game/model/masters/RecipeMaster.h"
#include "game/model/masters/ShopMaster.h"
#include "game/model/masters/StageLists.h"
#include "game/model/masters/StageMaster.h"
#include "game/model/masters/ToolMaster.h"

namespace game {

/// The master data: the read-only catalogue that the server sends once at each launch.
class MasterManager : public Object {
public:
    /// Fills the tuning values and all tables. When the answer names a newer version of the game it opens the update
    /// screen instead and returns false.
    bool setMasterData(const Value& answer);

    /// The master's own record of any kind; empty for an unknown identifier.
    Ref<BaseData> getItem(int itemId) const;
    /// The same for a reward with one of the `RewardType` codes; empty for coins and gems.
    Ref<BaseData> getReward(int rewardType, int contentId) const;

    /// Turns the server's rows of held things into one clone each, with the row's count. Unknown identifiers are
    /// skipped. Tools come in the item box's order, and the entry of drink B counts drink A in as well.
    std::vector<Ref<BaseData>> convertBaseData(const Value& datas, ItemType type) const;

    ItemMaster itemMaster;
    CardMaster cardMaster;
    ToolMaster toolMaster;
    RecipeMaster recipeMaster;
    StageMaster stageMaster;
    ShopMaster shopMaster;
    MailMaster mailMaster;
    MessageMaster messageMaster;
    StageLists stageLists;

private:
    Ref<BaseData> find(ItemType type, int id) const;
    std::vector<Ref<BaseData>> arrangeTools(const std::vector<Ref<BaseData>>& tools) const;
    void linkRecipes();
};

} // namespace game
