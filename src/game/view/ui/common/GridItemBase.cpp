/*
 * Puts a cell's number text at (9, 5) on its text layer.
 */
#include "game/view/ui/common/GridItemBase.h"

#include "game/component/text/TextItemId.h"

namespace game {

GridItemBase::GridItemBase() : idText(make<TextItemId>(textSp, 9, 5)) {}

} // namespace game
