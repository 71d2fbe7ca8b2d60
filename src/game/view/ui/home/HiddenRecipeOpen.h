#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class TextBox;

/// Tells the player that a hidden recipe has gone on sale, and which achievement brought it.
class HiddenRecipeOpen : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Fills the screen; the caller then opens it.
    void setId(int recipeId);
    void pageStart() override;

private:
    void onClosePage();

    Ref<TextField> recipe;
    Ref<TextBox> conditionsLabel;
    Ref<TextField> conditions;
};

} // namespace game
