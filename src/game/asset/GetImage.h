#pragma once

#include "game/Prelude.h"
#include "game/asset/SpriteSheetType.h"

#include <map>

namespace game {

/// The image name table: on which sheet each picture that a screen may ask for lies.
class GetImage {
public:
    using Rows = std::map<std::string, SpriteSheetType, std::less<>>;

    /// Reads lines of a name, a tab and a sheet.
    explicit GetImage(std::string_view table);

    /// A new image; empty for a name that is not in the table or not in its atlas.
    static Ref<Image> image(std::string_view name);
    static Ref<Image> getImage(SpriteSheetType sheet, std::string_view name);

    const Rows& get_rows() const { return rows; }

private:
    Rows rows;
};

} // namespace game
