#pragma once

#include "bake/pictures/Tile.h"

#include <map>
#include <vector>

namespace bake {

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Tiles packed into one texture. Tiles that are alike share their place.
class Atlas {
public:
    /// The tiles must outlive the atlas. Throws if they do not fit the largest texture.
    explicit Atlas(const std::vector<const Tile*>& tiles);

    Region regionOf(const Tile& tile) const;

    /// The .astc file.
    std::string texture() const;

private:
    struct Place {
        const Tile* tile;
        int column;
        int row;
    };

    std::vector<Place> places;
    std::map<const Tile*, size_t> placeOf;
    int columns = 0;
    int rows = 0;
};

/// The attributes x, y, width and height.
std::string attributesOf(const Region& region);

} // namespace bake
