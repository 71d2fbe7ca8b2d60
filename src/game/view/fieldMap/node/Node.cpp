/*
 * Parses one line of the node file into a node, and reaches through the node to the block that
 * shows it on the map.
 */
#include "game/view/fieldMap/node/Node.h"

#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace game {

namespace {

constexpr size_t FIRST_LINK = 7;
constexpr size_t MOST_LINKS = 4;

// Codes 0 to 6 follow the order of BlockType; anything else, such as an empty field or 12, becomes
// None, which is not a stop.
BlockType kindOf(std::string_view code) {
    const bool known = code.size() == 1 && code[0] >= '0' && code[0] <= '6';
    return known ? static_cast<BlockType>(code[0] - '0') : BlockType::None;
}

} // namespace

Node::Node(std::string_view line) {
    std::vector<std::string> fields = text::split(line, ",");
    // Missing fields become empty and links past the fourth are dropped: a line of 9 fields keeps
    // two links, one of 12 keeps four.
    fields.resize(std::clamp(fields.size(), FIRST_LINK, FIRST_LINK + MOST_LINKS));
    stageID = text::leadingInt(fields[0]);
    id = text::leadingInt(fields[1]);
    type = kindOf(fields[2]);
    notMoveEnemy = text::leadingInt(fields[3]) == 1;
    eventID = text::leadingInt(fields[4]);
    addressX = text::leadingInt(fields[5]);
    addressY = text::leadingInt(fields[6]);
    for (size_t index = FIRST_LINK; index < fields.size(); ++index) {
        onNodeId.push_back(text::leadingInt(fields[index]));
    }
}

Point Node::get_position() const {
    return IsoUtility::isoGridToScreenPt(Point(addressX, addressY));
}

void Node::highlight(bool lit) const {
    if (block) {
        block->timeline(lit ? 1 : 0, "default");
    }
}

} // namespace game
