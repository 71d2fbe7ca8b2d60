#pragma once

namespace game {

/// What a recipe is to the player: owned, on sale in a town, locked, or unknown.
enum class RecipeStatus { Have, Release, Lock, None };

/// The server counts the other way round: 0 none, 1 locked, 2 released, 3 owned.
constexpr RecipeStatus recipeStatusFromCode(int code) {
    return code >= 0 && code <= 3 ? static_cast<RecipeStatus>(3 - code) : RecipeStatus::None;
}

} // namespace game
