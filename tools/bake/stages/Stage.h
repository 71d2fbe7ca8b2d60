#pragma once

#include "bake/Bakery.h"

#include <array>
#include <compare>
#include <vector>

namespace bake::stages {

/// A place on the background, in pixels.
struct Point {
    double x = 0;
    double y = 0;
};

/// A cell of the map: x runs to the lower right of the screen, y to the lower left.
struct Cell {
    int x = 0;
    int y = 0;

    // clang-tidy 14 takes the zero of the defaulted comparison for a null pointer.
    auto operator<=>(const Cell&) const = default; // NOLINT(modernize-use-nullptr)
    /// The cell's top corner, measured from that of cell (0, 0).
    Point fieldPixel() const;
    /// The middle of the cell on the background.
    Point centre() const;
};

constexpr int HALF_CELL_WIDTH = 44;
constexpr int HALF_CELL_HEIGHT = 22;
constexpr int MAP_CELLS = 52;
/// In half cells. The sides of the map's diamond are empty, so the background starts inside it.
constexpr Cell MAP_MARGIN{-27, 11};
constexpr int BACKGROUND_WIDTH = 2304;
constexpr int BACKGROUND_HEIGHT = 2688;

constexpr int SHIP_NODE = 1;

/// The values are the codes of the node file.
enum class Kind { Plain, Ship, Card, Town, Item, Road };

/// What each kind is called in the sources and in the chip library.
struct KindName {
    Kind kind;
    const char* source;
    const char* blockType;
};
constexpr std::array<KindName, 6> KINDS{{
    {Kind::Plain, "plain", "Default"},
    {Kind::Ship, "ship", "ShipGrid"},
    {Kind::Card, "card", "CardGrid"},
    {Kind::Town, "town", "TownGrid"},
    {Kind::Item, "item", "MaterialGrid"},
    {Kind::Road, "road", "Road"},
}};

struct Node {
    int id = 0;
    Kind kind = Kind::Road;
    Cell cell;
    std::vector<int> links;
};

/// One prop of the scenery, standing on `at`.
struct Placement {
    std::string prop;
    Point at;
    double scale = 1;
    bool flip = false;
};

/// Props strewn over a shape of the stage's drawing, or over all open land when `within` is empty.
struct Scatter {
    std::vector<std::string> props;
    std::string within;
    /// A shape to keep out of, if any.
    std::string outside;
    double spacing = 0;
    double scale = 1;
    /// Lies on the ground, under everything that stands.
    bool flat = false;
};

struct RoadColours {
    std::string edge;
    std::string fill;
    std::string mark;
};

/// A stage as its source describes it, with every road cell made into a node.
struct Stage {
    Path file;
    int id = 0;
    /// In the order of their ids, which run from 1 without a gap.
    std::vector<Node> nodes;
    /// For each enemy, the stops that it visits.
    std::vector<std::vector<int>> enemies;
    RoadColours roadColours;
    std::vector<Placement> landmarks;
    std::vector<Scatter> scatters;

    /// Reads the TOML text of `file`.
    static Stage parse(std::string_view toml, const Path& file);

    const Node& node(int nodeId) const { return nodes.at(nodeId - 1); }
    /// "Stage01" and so on, which the names of its resources start with.
    std::string name() const;
    /// The cell on which the ship stands while the player explores.
    Cell parking() const;
    /// The nodes from one node to another by fewest hops, both included, as an enemy walks them; empty without a way.
    std::vector<int> way(int from, int to) const;
};

} // namespace bake::stages
