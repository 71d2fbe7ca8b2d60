/*
 * Loads a stage's map: its measures, its blocks by name, and the editor's settings. The header
 * only declares the block and picture classes, so their full definitions are included here, where
 * the reader receives members that refer to them.
 */
#include "game/mapEditor/data/field/FieldMapData.h"

#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "game/mapEditor/data/image/CuttingImageData.h"

namespace game {

void FieldMapData::read(RecordReader& in) {
    in("idName", idName);
    // Size and margin are optional, so a map without them differs from one with zeros.
    in("size", size);
    in("margin", margin);
    in("fieldSaveMap", fieldSaveMap);
    in("backImageScale", backImageScale);
    in("idNameJp", idNameJp);
    in("visibleLayers", visibleLayers);
    in("lockLayers", lockLayers);
    in("selectLayer", selectLayer);
    in("outputBlockPallets", outputBlockPallets);
    in("spriteSheetSize", spriteSheetSize);
    in("linkageLibrary", linkageLibrary);
    in("enemyRoots", enemyRoots);
    in("enemyRootDatas", enemyRootDatas);
    in("enemyEndNextNodes", enemyEndNextNodes);
    in("enemyEndModes", enemyEndModes);
    in("characterPosition", characterPosition);
    in("characterDirection", characterDirection);
    in("backImage", backImage);
}

} // namespace game
