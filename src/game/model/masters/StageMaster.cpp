/*
 * Replaces the stage table with the server's rows, each reduced to an identifier, a name and its
 * opening status level.
 */
#include "game/model/masters/StageMaster.h"

#include "platform/base/Value.h"

namespace game {

void StageMaster::setData(const Value& datas) {
    clear();
    for (const Value& row : datas.items()) {
        add(make<StageData>(row["id"].toLeadingInt(), row["name"].toText(),
                            row["openStageStatusLevel"].toLeadingInt()));
    }
}

} // namespace game
