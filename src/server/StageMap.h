#pragma once

#include <filesystem>
#include <map>
#include <vector>

namespace server {

/// The nodes and the enemies' rounds of one stage, read from the same files as the client reads.
class StageMap {
public:
    /// The codes of the node file, which are also the event types of the answers.
    enum class Kind { Plain, Ship, Card, Town, Item, Road };

    struct Node {
        Kind kind = Kind::Plain;
        std::vector<int> links;
    };

    StageMap() = default;
    StageMap(const std::filesystem::path& resources, int stage);

    const std::map<int, Node>& get_nodes() const { return nodes; }
    /// The nodes on which a player can stand.
    const std::vector<int>& get_stops() const { return stops; }
    /// For each enemy every node that it walks over, ending where it began.
    const std::vector<std::vector<int>>& get_enemyRoutes() const { return enemyRoutes; }

    bool isStop(int id) const;
    bool areLinked(int from, int to) const;
    /// A way of the fewest hops, with both of its ends. Throws when there is none.
    std::vector<int> path(int from, int to) const;

private:
    std::map<int, Node> nodes;
    std::vector<int> stops;
    std::vector<std::vector<int>> enemyRoutes;
};

} // namespace server
