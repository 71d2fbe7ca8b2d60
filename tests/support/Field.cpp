/*
 * Turns the id of a stop into its block, then searches the field map's display tree for the click
 * grid tied to that block.
 */
#include "support/Field.h"

#include "game/core/GameConfig.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/view/fieldMap/ClickGrid.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"

namespace support {

namespace {

// Looks at the object itself before its children and stops at the first match. Just sprites are
// descended into, as they hold the children.
platform::DisplayObject* findArea(const platform::DisplayObject& object, const game::IsoBlockParts* block) {
    if (const auto* grid = dynamic_cast<const game::ClickGrid*>(&object); grid && grid->block.lock().get() == block) {
        return const_cast<game::ClickGrid*>(grid);
    }
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&object)) {
        for (const auto& child : sprite->get_children()) {
            if (auto* found = findArea(*child, block)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

platform::DisplayObject* nodeArea(int nodeId) {
    const auto node = game::GameConfig::fieldMap->nowNodeMap->nodeById(nodeId);
    // An id without a node gives null before the map is searched.
    return node ? findArea(*game::GameConfig::fieldMap, node->block.lock().get()) : nullptr;
}

} // namespace support
