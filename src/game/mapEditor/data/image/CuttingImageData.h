/*
 * Describes a picture together with the settings and results of cutting it, on top of the fields
 * every image file has.
 */
#pragma once

#include "game/mapEditor/data/image/ImageFileData.h"

namespace game {

/// A picture that the editor cuts into chips.
class CuttingImageData : public ImageFileData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.image.CuttingImageData";

    void read(RecordReader& in) override;
    Ref<CuttingImageData> clone() const;
    void dispose() override;

    std::optional<Rectangle> trimming;
    int imageWidth = 0;
    int imageHeight = 0;
    int chipWidth = 0;
    int chipHeight = 0;
    int scanLine = 0;
    int scanType = 0;
    // Starts as an empty list, whereas `cuttingMap` starts as no value; `dispose` restores both.
    Value cuttingArray = Value::list();
    Value cuttingMap;
};

} // namespace game
