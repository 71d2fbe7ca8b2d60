#pragma once

#include "game/component/icon/IconBase.h"

namespace game {

/// The picture of a tool.
class IconTool : public IconBase {
public:
    IconTool(Sprite* parentObject, double x, double y, int toolId, bool isEnable = true);
};

} // namespace game
