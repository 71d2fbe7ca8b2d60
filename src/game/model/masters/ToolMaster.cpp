/*
 * Rebuilds the tool table from the server's rows, numbering the tools by position instead of
 * reading an identifier.
 */
#include "game/model/masters/ToolMaster.h"

#include "game/model/types/ItemId.h"
#include "platform/base/Value.h"

namespace game {

void ToolMaster::setData(const Value& datas) {
    clear();
    int id = ItemId::TOOL_BASE;
    for (const Value& row : datas.items()) {
        // The increment comes first: row one gets TOOL_BASE + 1, row three TOOL_BASE + 3. Rows
        // must not be skipped or sorted before this.
        auto tool = make<ToolData>(++id, row["name"].toText(), row["rarity"].toLeadingInt());
        tool->explanation = row["memo"].toText();
        tool->onSale = row["onSale"].toLeadingInt();
        tool->toolValue = row["value"].toLeadingInt();
        tool->toolType = row["tcid"].toLeadingInt();
        tool->buyPrice[0] = row["price"].toLeadingInt();
        add(tool);
    }
}

} // namespace game
