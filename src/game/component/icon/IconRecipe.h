#pragma once

#include "game/component/icon/IconBase.h"

namespace game {

/// The one picture that stands for every recipe.
class IconRecipe : public IconBase {
public:
    IconRecipe(Sprite* parentObject, double x, double y);
};

} // namespace game
