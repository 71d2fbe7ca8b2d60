#pragma once

#include "game/component/icon/IconBase.h"

namespace game {

/// A letter, sealed or opened. It has no greyed look.
class IconMail : public IconBase {
public:
    IconMail(Sprite* parentObject, double x, double y, bool open = false, bool isEnable = true);
};

} // namespace game
