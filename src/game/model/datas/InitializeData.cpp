/*
 * Records the player's stage in two steps: construction takes the identifier and the current
 * action, then the start-up answer replaces the action and adds the rest.
 */
#include "game/model/datas/InitializeData.h"

#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/IdList.h"
#include "platform/base/Json.h"

namespace game {

InitializeData::InitializeData(const Value& playerStage)
    : sid(playerStage["sid"].toInt()), action_type(playerStage["type"].toInt()),
      action_time(playerStage["action_time"].toInt()) {}

void InitializeData::setInit(const Value& answer) {
    action_type = answer["action_type"].toInt();
    action_time = answer["action_time"].toInt();
    cur_time = answer["cur_time"].toInt();
    my_node = answer["my_node"].toInt();
    removeItem = answer["removeItem"].items();
    removeCard = answer["removeCard"].items();
    completeRecipeNodes = IdList::read(answer["completeRecipeNodes"]);

    // Without this entry both barrier numbers keep their former values. With it, the player's
    // status is changed as well, so `GameConfig::userData` and its status must exist by then.
    if (answer.has("consumeBarrierNum")) {
        consumeBarrier = answer["consumeBarrierNum"].toLeadingInt();
        GameConfig::userData->status->barrierNum = answer["barrierNum"].toInt();
    }

    // Emptied first, so that a second answer replaces the enemies. Rows keep the answer's order
    // because a catch names an enemy by its position here.
    ai_nodes.clear();
    for (const Value& row : answer["ai_nodes"].items()) {
        // The route arrives as JSON text within the row and needs its own parse: the text [3,4]
        // becomes the nodes 3 and 4.
        ai_nodes.push_back({row["id"].toLeadingInt(), row["type"].toLeadingInt(), row["node"].toLeadingInt(),
                            IdList::read(json::parse(row["route"].view()))});
    }
}

} // namespace game
