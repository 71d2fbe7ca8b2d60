#pragma once

namespace game {

/// The groups into which the pictures are sorted; several may share one atlas.
enum class SpriteSheetType {
    textIcon,
    common,
    mapSelecter,
    labo,
    myhome,
    earth,
    item,
    homeA,
    homeB,
    homeC,
    homeD,
    tutorial,
    help
};

} // namespace game
