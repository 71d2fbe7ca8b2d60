/*
 * Registers the names that saved data may use, so that a reader can tell which are known and which
 * stand for records. Plain values are entered by name alone, while record types also get a
 * factory, through which ClassAliasUtil::create makes them. Registration has to come before the
 * first lookup, and again after ClassAliasUtil::dispose, which empties both lists.
 */
#include "game/mapEditor/data/ClassAliasList.h"

#include "game/isoFieldLibrary/utility/Size.h"
#include "game/mapEditor/data/ClassAliasUtil.h"
#include "game/mapEditor/data/behavior/BehaviorData.h"
#include "game/mapEditor/data/chip/BlockChipData.h"
#include "game/mapEditor/data/chip/CharacterChipData.h"
#include "game/mapEditor/data/chip/FieldChipData.h"
#include "game/mapEditor/data/chip/ParticleChipData.h"
#include "game/mapEditor/data/chip/state/ChipClipData.h"
#include "game/mapEditor/data/chip/state/ChipStateData.h"
#include "game/mapEditor/data/chip/state/MappingChipData.h"
#include "game/mapEditor/data/collision/CollisionData.h"
#include "game/mapEditor/data/field/EnemyRouteData.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "game/mapEditor/data/field/FieldMapData.h"
#include "game/mapEditor/data/field/FieldMapLibrarySaveData.h"
#include "game/mapEditor/data/field/FieldMapSaveData.h"
#include "game/mapEditor/data/image/BaseImageData.h"
#include "game/mapEditor/data/image/ChipImageData.h"
#include "game/mapEditor/data/image/CuttingBoxData.h"
#include "game/mapEditor/data/image/CuttingImageData.h"

namespace game {

namespace {

// These names get no factory, so ClassAliasUtil::create returns null for them.
constexpr std::string_view VALUE_ALIASES[] = {"field.Bytes",      "field.Point",         "Array",
                                              "field.Rect",       "field.Bitmap",        "field.Pixels",
                                              Size::ALIAS,        "field.TextMap",       "field.IntMap",
                                              "field.ObjectMap",  "field.WeakMap",       "field.EnumMap",
                                              "field.Dictionary", "field.MapOperations", "field.HashMapOperations",
                                              "field.Map"};

template <class... Records>
void registerTypes() {
    (ClassAliasUtil::registerType<Records>(), ...);
}

} // namespace

void ClassAliasList::setDataAlias() {
    for (const std::string_view alias : VALUE_ALIASES) {
        ClassAliasUtil::registerAlias(alias);
    }
    // A new record type has to be added here, or create returns null for its alias. Each type
    // needs an ALIAS, a base of MapRecord and a constructor without arguments, or registerType
    // does not compile. On a repeated call, create still takes the first factory entered for an
    // alias.
    registerTypes<FieldChipData, FieldMapData, EnemyRouteData, FieldBlockData, ChipData, BlockChipData,
                  CharacterChipData, ParticleChipData, ChipStateData, BaseImageData, ChipImageData, CuttingImageData,
                  CuttingBoxData, ChipClipData, MappingChipData, CollisionData, BehaviorData, FieldMapSaveData,
                  FieldMapLibrarySaveData>();
}

} // namespace game
