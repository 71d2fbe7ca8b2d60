#pragma once

#include "game/Prelude.h"

namespace game {

/// One of the stages on Earth.
class StageData : public Object {
public:
    StageData(int identifier, std::string stageName, int areaLevel)
        : id(identifier), name(std::move(stageName)), openStageStatusLevel(areaLevel) {}

    int id;
    std::string name;
    int openStageStatusLevel;
};

} // namespace game
