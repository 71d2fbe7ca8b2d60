/*
 * Loads, copies and empties a picture that is cut into chips. Loading and copying both let the
 * base class handle the shared picture fields first, then add the cutting settings.
 */
#include "game/mapEditor/data/image/CuttingImageData.h"

#include "game/mapEditor/data/RecordReader.h"

namespace game {

void CuttingImageData::read(RecordReader& in) {
    ImageFileData::read(in);
    in("trimming", trimming);
    in("imageWidth", imageWidth);
    in("imageHeight", imageHeight);
    in("chipWidth", chipWidth);
    in("chipHeight", chipHeight);
    in("scanLine", scanLine);
    in("scanType", scanType);
    in("cuttingArray", cuttingArray);
    in("cuttingMap", cuttingMap);
}

Ref<CuttingImageData> CuttingImageData::clone() const {
    const auto copy = make<CuttingImageData>();
    // Does not take over `cuttingXml` and `cuttingRect`, so the copy starts with their defaults.
    copyData(*copy);
    copy->trimming = trimming;
    copy->imageWidth = imageWidth;
    copy->imageHeight = imageHeight;
    copy->chipWidth = chipWidth;
    copy->chipHeight = chipHeight;
    copy->scanLine = scanLine;
    copy->scanType = scanType;
    copy->cuttingArray = cuttingArray;
    copy->cuttingMap = cuttingMap;
    return copy;
}

// Returns both cutting results to their initial state; the sizes, scan settings and file bytes
// stay.
void CuttingImageData::dispose() {
    cuttingArray = Value::list();
    cuttingMap = nullptr;
}

} // namespace game
