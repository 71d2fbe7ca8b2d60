#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

/// A named picture, or a named part of one.
class ImageFileData : public MapRecord {
public:
    void read(RecordReader& in) override;
    /// Gives `target` the names, the rectangle and, if there are any, the file's bytes.
    void copyData(ImageFileData& target) const;
    virtual void dispose() {}

    std::string instanceName;
    /// In pixels of the sheet.
    Rectangle rect{0, 0, 100, 100};

    // The editor's own.
    std::string name;
    std::string fileName;
    std::string filePath;
    Value data;
    Value cuttingXml;
    std::optional<Rectangle> cuttingRect;
};

} // namespace game
