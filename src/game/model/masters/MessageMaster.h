#pragma once

#include "game/model/datas/TutorialMessageData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// The texts of the tutorial, the god's story and the ending.
class MessageMaster : public MasterTable<TutorialMessageData> {
public:
    void setData(const Value& datas);
};

} // namespace game
