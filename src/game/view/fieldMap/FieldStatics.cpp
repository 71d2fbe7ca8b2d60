/*
 * Puts shared field state in place and takes it down again, with no object of its own: a reset
 * drops the state for every map at once, so it must come after the last use of the field.
 */
#include "game/view/fieldMap/FieldStatics.h"

#include "game/geom/IsoMath.h"
#include "game/isoFieldLibrary/block/IsoBlockManager.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/block/Parts.h"
#include "game/isoFieldLibrary/utility/LocalTimer.h"
#include "game/mapEditor/data/ClassAliasUtil.h"
#include "game/mapEditor/data/blockType/BlockTypeSummary.h"

namespace game {

void initializeFieldStatics() {
    IsoMath::set_transformationObject(nullptr);
    make<Parts>();
}

void resetFieldStatics() {
    IsoMath::dispose();
    IsoBlockManager::dispose();
    IsoBlockParts::instanceCounter = -1;
    Parts::instance = nullptr;
    ClassAliasUtil::dispose();
    BlockTypeSummary::instance = nullptr;
    LocalTimer::textField = nullptr;
}

} // namespace game
