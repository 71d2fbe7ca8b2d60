/*
 * Turns the server's answers into the player's records: the item box, the synthesis list and the
 * quests. Identifiers are looked up in `GameConfig::master`, which must be filled first, because a
 * row that it does not know is dropped. The box and the synthesis list hold clones, so counts
 * written here leave the master untouched, whereas a quest points at the master's own item.
 */
#include "game/model/datas/UserData.h"

#include "game/core/GameConfig.h"
#include "game/model/datas/QuestObject.h"
#include "game/model/masters/MasterManager.h"
#include "platform/base/Text.h"
#include "platform/base/Value.h"

namespace game {

void UserData::setItemDatas(const Value& answer) {
    constexpr std::pair<const char*, ItemType> LISTS[] = {{"itemList", ItemType::Item},
                                                          {"cardList", ItemType::Card},
                                                          {"toolList", ItemType::Tool},
                                                          {"recipeList", ItemType::Recipe}};
    // The map and the list hold the same records, so they are emptied together.
    itemMap.clear();
    itemDatas.clear();
    itemMapLoaded = true;
    for (const auto& [key, type] : LISTS) {
        for (const auto& row : GameConfig::master->convertBaseData(answer[key], type)) {
            addToItemBox(*row);
        }
    }
}

// Merges a row into the box. Rows of 3 normal and 2 star pieces of one item end as a single record
// with both counts. A later count above 0 replaces the earlier one and is not added to it.
void UserData::addToItemBox(const BaseData& row) {
    Ref<BaseData> held = itemMap.get(row.id);
    if (!held) {
        held = row.clone();
        itemMap.set(row.id, held);
        itemDatas.push_back(held);
    }
    // A row speaks of one grade only; its 0 for the other must not wipe that grade's count.
    for (const int grade : {BaseData::NORMAL, BaseData::STAR}) {
        if (row.num[grade] > 0) {
            held->num[grade] = row.num[grade];
        }
    }
}

void UserData::setRecipeDatas(const Value& answer) {
    recipeList.clear();
    for (const Value& id : answer["recipeList"].items()) {
        if (const auto recipe = GameConfig::master->recipeMaster.map.get(id.toLeadingInt())) {
            recipeList.push_back(recipe->cloneAs<RecipeData>());
        }
    }
}

void UserData::setQuestDatas(const Value& answer) {
    // Daily quests win when both keys are present; with neither, the quests stay as they are.
    const bool daily = answer.has("dailyquest");
    if (!daily && !answer.has("eventQuest")) {
        return;
    }
    const Value& quests = answer[daily ? "dailyquest" : "eventQuest"];
    if (daily || quests.size() > 0) {
        // The rows go behind the quests already held, so daily and event quests from two answers
        // can share the list.
        for (const Value& row : quests.items()) {
            addQuest(row);
        }
        return;
    }
    // In place of a list of event quests the server may send 0, or one quest by itself.
    questDatas.clear();
    if (quests.isRecord()) {
        addQuest(quests);
    }
}

void UserData::addQuest(const Value& row) {
    if (const auto quest = setQuestData(row)) {
        questDatas.push_back(quest);
    }
}

Ref<QuestObject> UserData::setQuestData(const Value& row) const {
    const auto item = GameConfig::master->itemMaster.map.get(row["deliveryItemId"].toLeadingInt());
    if (!item) {
        return nullptr;
    }
    auto quest = make<QuestObject>();
    quest->eventQuestId = row["eventQuestId"].toLeadingInt();
    // A row without `quest_id` goes by its event identifier: `eventQuestId` 7 gives `id` 7.
    quest->id = row.has("quest_id") ? row["quest_id"].toLeadingInt() : quest->eventQuestId;
    quest->openConditionId = row["openConditionId"].toLeadingInt();
    quest->slot = row["mq_slot"].toLeadingInt();
    quest->rate = row["mq_rate"].toLeadingInt();

    quest->item = item;
    quest->title = item->name;
    quest->message = item->explanation;
    quest->deliveryNum = row["deliveryNum"].toLeadingInt();
    quest->deliveryIsStar = row["deliveryIsStar"].toLeadingInt();
    quest->haveItemNum = row["p_haveItemNum"].toLeadingInt();
    quest->haveItemStarNum = row["p_haveItemStarNum"].toLeadingInt();
    quest->isDelivery = row["isDelivery"].toBool();
    quest->alreadyClear = row["alreadyClear"].toBool();
    quest->endTime = row["endTime"].toNumber();

    quest->rewardType = row["rewardType"].toLeadingInt();
    quest->rewardNum = quest->fee = row["rewardNum"].toLeadingInt();
    // Identifiers have five digits; the server may append a sixth.
    const std::string rewardId = row["rewardItemId"].toText();
    // For example, "123456" is cut to "12345" before it is read.
    quest->rewardItemId = text::leadingInt(text::length(rewardId) == 6 ? text::cut(rewardId, 5) : rewardId);
    quest->rewardItem = GameConfig::master->getReward(quest->rewardType, quest->rewardItemId);
    return quest;
}

RecipeStatus UserData::getRecipeStatus(int itemId) const {
    // The map is keyed by the product's identifier, not the recipe's; an item without an entry
    // counts as `None`.
    const auto entry = status->itemStatusMap.get(itemId);
    return entry ? recipeStatusFromCode(entry->recipeStatus) : RecipeStatus::None;
}

} // namespace game
