#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

enum class CollisionType { BOX, CIRCLE, DAMAGEBOX, DAMAGECIRCLE, ISO };
enum class CollisionPositionX { LEFT, CENTER, RIGHT, FIT };
enum class CollisionPositionY { TOP, MIDDLE, BOTTOM, FIT };

/// A collision shape of the editor. A file holds its three enumerated values by name.
class CollisionData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.collision.CollisionData";

    CollisionData() = default;
    CollisionData(CollisionType kind, double x, double y, double width, double height, CollisionPositionX posX,
                  CollisionPositionY posY)
        : type(kind), positionX(posX), positionY(posY), rect(Rectangle(x, y, width, height)) {}

    void read(RecordReader& in) override;
    /// Throws for a name that is no value.
    void stringToEnum();
    void enumToString();

    std::optional<CollisionType> type;
    std::optional<CollisionPositionX> positionX;
    std::optional<CollisionPositionY> positionY;
    std::string typeString;
    std::string positionXString;
    std::string positionYString;
    std::optional<Rectangle> rect;
    Value portals;
};

} // namespace game
