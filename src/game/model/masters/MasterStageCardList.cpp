#include "game/model/masters/MasterStageCardList.h"

#include "platform/base/Text.h"

namespace game {

namespace {

constexpr std::string_view BUILT_IN = "id,rarity,name\n";

} // namespace

MasterStageCardList::MasterStageCardList() : MasterStageCardList(BUILT_IN) {}

MasterStageCardList::MasterStageCardList(std::string_view sheet) {
    const auto lines = text::split(sheet, "\n");
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto columns = text::split(text::trim(lines[i]), ",");
        if (columns.size() >= 3) {
            add(make<RecipeData>(text::leadingInt(columns[0]), columns[2], text::leadingInt(columns[1])));
        }
    }
}

} // namespace game
