#pragma once

#include "game/Prelude.h"
#include "game/model/datas/EnemyInformation.h"
#include "platform/base/Value.h"

namespace game {

/// The player's stage on Earth, and how it stood when it was entered.
class InitializeData : public Object {
public:
    explicit InitializeData(const Value& playerStage);

    /// Completes the record from the stage's start-up answer.
    void setInit(const Value& answer);

    /// 0 while the player is at home.
    int sid;
    int action_type;
    int action_time;
    int cur_time = 0;
    int my_node = 0;
    /// What enemies took, and the barrier charges that they used up, while the player was away.
    Value::Items removeItem;
    Value::Items removeCard;
    int consumeBarrier = 0;
    /// The towns that have no recipe left to buy.
    std::vector<int> completeRecipeNodes;
    std::vector<EnemyInformation> ai_nodes;
};

} // namespace game
