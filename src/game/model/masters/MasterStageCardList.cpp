/*
 * Parses comma-separated text into card records. The default constructor passes the built-in sheet
 * to the parsing one, so both sources follow the same rules.
 */
#include "game/model/masters/MasterStageCardList.h"

#include "platform/base/Text.h"

namespace game {

namespace {

constexpr std::string_view BUILT_IN = R"(id,rarity,name
30001,1,失敗→成功（弱）
30002,2,失敗→成功（強）
30003,2,失敗→大成功（弱）
30004,3,失敗→大成功（強）
30005,1,成功→大成功（弱）
30006,2,成功→大成功（強）
30007,4,失敗→奇跡（弱）
30008,5,失敗→奇跡（強）
30009,3,成功→奇跡（弱）
30010,4,成功→奇跡（強）
30011,3,大成功→奇跡（弱）
30012,5,大成功→奇跡（強）
)";

} // namespace

MasterStageCardList::MasterStageCardList() : MasterStageCardList(BUILT_IN) {}

MasterStageCardList::MasterStageCardList(std::string_view sheet) {
    const auto lines = text::split(sheet, "\n");
    // Starts at 1 to pass over the header. The empty piece after the last newline has too few
    // columns and is dropped.
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto columns = text::split(text::trim(lines[i]), ",");
        if (columns.size() >= 3) {
            add(make<RecipeData>(text::leadingInt(columns[0]), columns[2], text::leadingInt(columns[1])));
        }
    }
}

} // namespace game
