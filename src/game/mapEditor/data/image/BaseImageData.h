#pragma once

#include "game/mapEditor/data/image/ImageFileData.h"

namespace game {

/// A picture that the editor has taken in whole.
class BaseImageData : public ImageFileData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.image.BaseImageData";
};

} // namespace game
