/*
 * Feeds JSON answers and CSV sheets to the master tables and the player's records, and checks what
 * they keep. RecordsTest loads a finished account and then swaps GameConfig::master for one built
 * from MASTER, so the ids in later answers are looked up in that small table. The two helpers send
 * an answer into the shared GameConfig::userData and return what is stored afterwards, so the
 * order of calls within a test matters. SheetTest reads its tables from literals and needs no
 * running game.
 */
#include "game/config/ConfigData.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/QuestObject.h"
#include "game/model/datas/SyncData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/masters/TutorialMaster.h"
#include "platform/base/Json.h"
#include "support/Driver.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Repeated ids, numbers written as strings and references to absent entries are deliberate: the
// expected values below rest on them.
constexpr const char* MASTER = R"({
    "config": {"MOVE_SPEED_COEF_AI": "2.5", "MOVE_SPEED_COEF_PLAYER": "fast", "FRIEND_MAX": "12a"},
    "stage": [{"id": 1, "name": "森"}, {"id": "2", "name": "海"}],
    "item": [
        {"item_id": "10001", "name": "水", "category_id": 2, "isStar": 1, "saleMoney": 30, "getStageId1": 1},
        {"item_id": 10001, "name": "別名", "isStar": "0", "saleMoney": 10, "getStageId1": 9, "getStageId3": 2},
        {"item_id": 10002, "name": "氷", "category_id": 6, "recipe_id": 20002}],
    "recipe": [{"id": 20002, "name": "氷", "mt_id1": 19999, "mt_id1_num": 1, "mt_id2": 10002, "mt_id2_num": 0,
                "mt_id4": 10001, "mt_id4_num": "3"}],
    "card": [{"id": 30001, "name": "札"}],
    "tool": [{"id": 5}, {}, {}, {}, {}, {}, {}, {}],
    "reward": [{"rewardId": 4, "type": 1, "num": 100}, {"rewardId": 4, "type": 2, "contentId": 10001, "num": 1}]})";

/// The running game, with a small master in place of the server's.
class RecordsTest : public support::PlayTest {
protected:
    void SetUp() override {
        load(accounts.finishedTutorial());
        GameConfig::master = make<MasterManager>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // master that was refused.
        ASSERT_TRUE(master().setMasterData(json::parse(MASTER)));
    }

    static MasterManager& master() { return *GameConfig::master; }
    static UserData& user() { return *GameConfig::userData; }

    // Returns the box in its stored order. Of the two counts in a ByGrade, the first is for rows
    // without a star and the second for rows with isStar set.
    static std::vector<std::pair<int, ByGrade>> itemBoxOf(const char* answer) {
        user().setItemDatas(json::parse(answer));
        std::vector<std::pair<int, ByGrade>> box;
        for (const auto& record : user().itemDatas) {
            box.emplace_back(record->id, record->num);
        }
        return box;
    }

    // The quests are not cleared first, so whatever the answer leaves alone is still in the list
    // returned.
    static std::vector<int> questsAfter(const char* answer) {
        user().setQuestDatas(json::parse(answer));
        std::vector<int> ids;
        for (const auto& quest : user().questDatas) {
            ids.push_back(quest->id);
        }
        return ids;
    }
};

TEST_F(RecordsTest, MasterTablesMergeLinkAndSkip) {
    ASSERT_EQ(master().itemMaster.list.size(), 2U);
    const auto water = master().itemMaster.map.get(10001);
    EXPECT_EQ(water->name, "水");
    EXPECT_EQ(water->category, ItemCategory::Water);
    // The two rows for 10001 become one item: the row with isStar 0 gives the first price and the
    // row with isStar 1 the second, while the name stays that of the first row.
    EXPECT_EQ(water->salePrice, (ByGrade{10, 30}));
    // The places come from the second row alone: stage 9 does not exist, stage 2 is 海, and 森 from
    // the first row is not kept.
    EXPECT_THAT(water->placeNames, ElementsAre("海"));

    const auto ice = master().getItem(10002)->cloneAs<ItemData>();
    EXPECT_EQ(ice->category, ItemCategory::None);
    // Item 19999 is unknown and 10002 has the amount 0, so only 10001 is left. The unused third
    // slot does not end the reading.
    ASSERT_EQ(ice->recipeData->materials.size(), 1U);
    EXPECT_EQ(ice->recipeData->materials[0].name, "水");
    EXPECT_EQ(ice->recipeData->itemData.get(), master().getItem(10002).get());

    EXPECT_EQ(master().getItem(40001)->itemType, ItemType::Tool);
    EXPECT_FALSE(master().getItem(50000) || master().getItem(-1) || master().getItem(20000));
    EXPECT_EQ(master().mailMaster.map.get(4)->items.size(), 2U);

    EXPECT_EQ(GameConfig::enemySpeed, 2.5);
    // "fast" is not a number, yet the speed has to stay above zero.
    EXPECT_GT(GameConfig::playerSpeed, 0);
    EXPECT_GT(GameConfig::searchTime, 0);
    EXPECT_EQ(ConfigData::FRIEND_MAX, 12);
    EXPECT_GT(ConfigData::affordableSteps(0), 0) << "steps cost nothing here";

    const std::pair<const char*, bool> versions[] = {{"1.0.4", true}, {"1.0.3.100", true}, {"", true},
                                                     {"0.9.9", true}, {"1.0.4.1", false},  {"1.1", false},
                                                     {"43.0", false}};
    for (const auto& [version, accepted] : versions) {
        // The iOS entry is far above 1.0.4, so an accepted row also shows that the Android entry
        // is the one read.
        const Value config = Value::record({{"APL_VERSION_ANDROID", version}, {"APL_VERSION_IOS", "9"}});
        EXPECT_EQ(make<MasterManager>()->setMasterData(Value::record({{"config", config}})), accepted) << version;
    }
}

TEST_F(RecordsTest, TheItemBoxMergesGradesAndDrinks) {
    // The box lists items, then cards, then recipes, whatever their order in the answer. The rows
    // for 10001 merge into 3 plain and 2 starred, the unknown 10999 is dropped, and isStar has no
    // effect on a card.
    EXPECT_THAT(
        itemBoxOf(
            R"({"recipeList": [{"recipe_id": 20002, "hold": 1}], "cardList": [{"cid": "30001", "num": 4, "isStar": 1}],
                    "itemList": [{"item_id": 10001, "hold": 2, "isStar": "1"}, {"item_id": 10999, "hold": 1},
                                 {"item_id": 10001, "hold": 3}, {"item_id": 10001, "hold": 0}]})"),
        ElementsAre(Pair(10001, ByGrade{3, 2}), Pair(30001, ByGrade{4, 0}), Pair(20002, ByGrade{1, 0})));
    // The counts belong to the player's records; the shared master entry must stay at zero.
    EXPECT_EQ(master().getItem(10001)->num, ByGrade{});

    // 40008 is counted under 40003, which makes 1 + 2 = 3. The items of the previous answer are
    // gone, since this one replaces the whole box.
    EXPECT_THAT(
        itemBoxOf(
            R"({"toolList": [{"id": 40008, "num": 1}, {"id": 40001, "num": 5}, {"id": 40003, "num": 2}, {"id": 40002, "num": 1}]})"),
        ElementsAre(Pair(40002, ByGrade{1, 0}), Pair(40003, ByGrade{3, 0}), Pair(40001, ByGrade{5, 0})));
    EXPECT_THAT(itemBoxOf(R"({"toolList": [{"id": 40003, "num": 0}]})"), ElementsAre());
}

TEST_F(RecordsTest, QuestsComeInEveryShape) {
    EXPECT_THAT(questsAfter(R"({"eventQuest": {"eventQuestId": 7, "deliveryItemId": 10001, "rewardType": 2,
                                               "rewardItemId": 100021, "alreadyClear": "1"}})"),
                ElementsAre(7));
    // The reward number 100021 leads to item 10002, its first five digits.
    EXPECT_EQ(user().questDatas[0]->rewardItem->name, "氷");
    EXPECT_TRUE(user().questDatas[0]->alreadyClear);
    // An eventQuest of 0 keeps quest 7, while quest 13 is dropped because its item 1 is not in the
    // master.
    EXPECT_THAT(questsAfter(R"({"eventQuest": 0, "dailyquest": [{"quest_id": 12, "deliveryItemId": 10002},
                                                                {"quest_id": 13, "deliveryItemId": 1}]})"),
                ElementsAre(7, 12));
    EXPECT_THAT(questsAfter("{}"), ElementsAre(7, 12));
    // An empty list, unlike a missing key, clears the quests.
    EXPECT_THAT(questsAfter(R"({"eventQuest": []})"), ElementsAre());
}

TEST_F(RecordsTest, StatusAndStageAnswersKeepTheirClocksApart) {
    PlayerStatus& status = *user().status;
    // Copied before setData(), because status refers to the live record.
    const double login = status.logindate;
    const double anchor = status.startTime;
    status.setData(
        json::parse(R"({"player_status": {"ps_logindate": 5, "ps_stamina_lastaccess": 7, "homeLevel": 1, "season_id": 1,
        "itemList": [{"itemId": 10002, "recipeStatus": 3}, {"itemId": 10002, "recipeStatus": 1, "isGetItem": 1},
                     {"itemId": 10002, "isGetItem": 0}, {"itemId": 10999, "recipeStatus": 5}]}})"));
    EXPECT_EQ(status.logindate, login);
    EXPECT_EQ(status.startTime, anchor);
    EXPECT_EQ(status.staminaLastaccess, 7000);
    EXPECT_EQ(status.itemStatusList.size(), 2U);
    EXPECT_EQ(status.itemGetNum, 1);
    EXPECT_EQ(user().getRecipeStatus(10002), RecipeStatus::Have);
    EXPECT_EQ(user().getRecipeStatus(10999), RecipeStatus::None);

    const auto sync = make<SyncData>();
    sync->setData(
        json::parse(R"({"cur_time": 1000, "nextRecoveryStaminaSec": 30, "friend_nodes": [null, {"id": "8"}]})"));
    // The answer counts in seconds and the record in milliseconds: (1000 + 30) * 1000.
    EXPECT_EQ(status.staminaLastaccess + status.nextRecoveryStaminaSec, 1'030'000);
    EXPECT_EQ(status.startTime, time.now());
    // A null friend keeps its place as an empty reference, so the indexes still match the answer.
    EXPECT_FALSE(sync->friend_nodes.at(0));
    sync->friend_nodes.at(1)->setData(json::parse(R"({"isRequestFriend": "0", "itemNum": 29, "itemNumAll": 100})"));
    EXPECT_FALSE(sync->friend_nodes[1]->isRequestFriend);
    EXPECT_TRUE(sync->friend_nodes[1]->isPresentRequest);
    EXPECT_EQ(sync->friend_nodes[1]->itemComplete, 29);

    const auto stage = make<InitializeData>(Value());
    stage->setInit(json::parse(R"({"barrierNum": 4, "ai_nodes": [{"route": "[3,4]"}, {"route": "[3,"}, {}]})"));
    EXPECT_EQ(status.barrierNum, 0);
    // A route arrives as JSON text inside a string; text that is cut off or missing gives an empty
    // route.
    EXPECT_THAT(stage->ai_nodes.at(0).route, ElementsAre(3, 4));
    EXPECT_TRUE(stage->ai_nodes.at(1).route.empty() && stage->ai_nodes.at(2).route.empty());
    stage->setInit(json::parse(R"({"barrierNum": 1, "consumeBarrierNum": "2"})"));
    EXPECT_EQ(status.barrierNum, 1);
    EXPECT_EQ(stage->consumeBarrier, 2);
}

class SheetTest : public testing::Test {
    void TearDown() override { Object::collect(); }
};

TEST_F(SheetTest, ReadsTutorialTextsAndCardLists) {
    const TutorialMaster texts("2,201,題,\"はい\",1,,,,,\n3,301,題,\"一行目\n二行目\",4,,,,,\n");
    // The line break inside the quotes belongs to the field and does not end the row.
    EXPECT_EQ(texts.map.get(301)->message, "一行目\n二行目");
    EXPECT_EQ(texts.map.get(301)->type, 4);
    EXPECT_EQ(MasterStageCardList("id,rarity,name\n30001,2,札\n").map.get(30001)->rare, 2);
}

} // namespace
} // namespace game
