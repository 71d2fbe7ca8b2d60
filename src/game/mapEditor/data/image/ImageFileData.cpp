/*
 * Loads the fields that all image records share and copies part of them for subclasses that clone.
 */
#include "game/mapEditor/data/image/ImageFileData.h"

#include "game/mapEditor/data/RecordReader.h"

namespace game {

void ImageFileData::read(RecordReader& in) {
    in("instanceName", instanceName);
    in("rect", rect);
    in("name", name);
    in("fileName", fileName);
    in("filePath", filePath);
    in("data", data);
    in("cuttingXml", cuttingXml);
    in("cuttingRect", cuttingRect);
}

void ImageFileData::copyData(ImageFileData& target) const {
    target.instanceName = instanceName;
    target.filePath = filePath;
    target.fileName = fileName;
    target.name = name;
    target.rect = rect;
    // Without bytes here, the target keeps whatever it already had.
    if (!data.isNone()) {
        target.data = data;
    }
}

} // namespace game
