#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class CuttingImageData;
class FieldBlockData;

/// A stage's map: its size and its blocks.
class FieldMapData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.field.FieldMapData";

    void read(RecordReader& in) override;
    /// A map holds no enumerated values of its own.
    void stringToEnum() {}
    void enumToString() {}
    /// A blank map: nothing is taken over.
    Ref<FieldMapData> clone() const { return make<FieldMapData>(); }

    std::string idName;
    /// In cells.
    std::optional<Point> size;
    /// Where the field lies on the background, in half cells.
    std::optional<Point> margin;
    TextMap<FieldBlockData> fieldSaveMap;
    double backImageScale = 1;

    // The editor's own.
    std::string idNameJp;
    Value visibleLayers = Value::list();
    Value lockLayers = Value::list();
    int selectLayer = 0;
    Value outputBlockPallets = Value::list();
    Point spriteSheetSize;
    std::string linkageLibrary;
    Value enemyRoots = Value::list();
    Value enemyRootDatas;
    Value enemyEndNextNodes = Value::list();
    Value enemyEndModes = Value::list();
    Point characterPosition;
    int characterDirection = 0;
    Ref<CuttingImageData> backImage;
};

} // namespace game
