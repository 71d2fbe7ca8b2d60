#pragma once

#include "game/mapEditor/data/image/ImageFileData.h"

namespace game {

/// An image on the chip sheet.
class ChipImageData : public ImageFileData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.image.ChipImageData";
};

} // namespace game
