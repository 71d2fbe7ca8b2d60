#pragma once

#include "game/Prelude.h"
#include "game/model/types/RecipeStatus.h"
#include "platform/display/Sprite.h"

namespace game {

/// A badge that tells whether a recipe is locked, released or owned.
class IconRecipeStatus : public Sprite {
public:
    IconRecipeStatus(Sprite* parentObj, double x, double y, int recipeId, bool isEnable = true);

    void dispose() override;

    /// None when the recipe, or the player's status of its product, is unknown.
    std::optional<RecipeStatus> recipe;
    Ref<Image> icon;
};

} // namespace game
