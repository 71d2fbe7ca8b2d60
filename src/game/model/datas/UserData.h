#pragma once

#include "game/model/datas/BaseData.h"
#include "game/model/datas/HomeData.h"
#include "game/model/datas/PlayerStatus.h"
#include "game/model/types/RecipeStatus.h"

namespace game {

class QuestObject;
class RecipeData;

/// Everything that belongs to the player. Each fill makes new records, so one kept from an earlier fill is stale.
class UserData : public Object {
public:
    /// These take the answers of the item box, the synthesis list, and either of the quest lists.
    void setItemDatas(const Value& answer);
    void setRecipeDatas(const Value& answer);
    void setQuestDatas(const Value& answer);
    /// Empty when the row asks for an item that the master lacks.
    Ref<QuestObject> setQuestData(const Value& row) const;

    /// The state of the recipe that makes an item.
    RecipeStatus getRecipeStatus(int itemId) const;

    const Ref<PlayerStatus> status = make<PlayerStatus>();
    /// The item box, by identifier and in the box's order: items, cards, tools, recipes.
    IdMap<BaseData> itemMap;
    /// False until the item box has come from the server.
    bool itemMapLoaded = false;
    std::vector<Ref<BaseData>> itemDatas;
    /// The laboratory's synthesis list.
    std::vector<Ref<RecipeData>> recipeList;
    std::vector<Ref<QuestObject>> questDatas;
    /// The rucksack by identifier, with one element for each occupied slot.
    std::map<int, std::vector<Ref<BaseData>>> rucksackDatas;
    HomeData homeData;

private:
    void addToItemBox(const BaseData& row);
    void addQuest(const Value& row);
};

} // namespace game
