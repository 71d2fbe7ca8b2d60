#pragma once

#include "game/model/datas/RecipeData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// The cards that the stages hold, from a built-in list. The server's tables decide what is really found.
class MasterStageCardList : public MasterTable<RecipeData> {
public:
    /// Reads the list that ships with the game.
    MasterStageCardList();
    /// Reads a header line, then an identifier, a rarity and a name on each line.
    explicit MasterStageCardList(std::string_view sheet);
};

} // namespace game
