/*
 * Builds the graph of one stage from two CSV files and answers questions about it. The node file
 * has to be read first: the enemy file names only key nodes, and the constructor uses path() over
 * the finished links to fill in the steps between them.
 */
#include "server/StageMap.h"

#include "platform/base/File.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <queue>
#include <stdexcept>

namespace server {

namespace text = platform::text;

namespace {

// A node's line is "stage,id,kind,noEnemy,event,cellX,cellY,link...", an enemy's "stage,route,0,0,key...".
constexpr size_t FIRST_LINK = 7;
constexpr size_t FIRST_KEY = 4;

std::vector<std::vector<int>> readRows(const std::filesystem::path& path, size_t leastColumns) {
    std::vector<std::vector<int>> rows;
    for (const std::string& line : text::split(platform::file::readText(path), "\n")) {
        if (text::trim(line).empty()) {
            continue;
        }
        std::vector<int>& row = rows.emplace_back();
        std::ranges::transform(text::split(line, ","), std::back_inserter(row), text::leadingInt);
        if (row.size() < leastColumns) {
            throw std::runtime_error(path.string() + " has a line that is cut short");
        }
    }
    return rows;
}

} // namespace

StageMap::StageMap(const std::filesystem::path& resources, int stage) {
    const std::string prefix = "Stage" + text::zeroPad(stage, 2);
    for (const std::vector<int>& row : readRows(resources / "map" / (prefix + "Node.csv"), FIRST_LINK)) {
        nodes[row[1]] = {static_cast<Kind>(row[2]), {row.begin() + FIRST_LINK, row.end()}};
        if (isStop(row[1])) {
            stops.push_back(row[1]);
        }
    }
    for (const std::vector<int>& row : readRows(resources / "map" / (prefix + "Enemy.csv"), FIRST_KEY + 1)) {
        // A row "1,0,0,0,5,8" starts the route at 5. If 6 lies between, path(5, 8) adds 6 and 8,
        // and the extra last turn adds path(8, 5), giving 5, 6, 8, 6, 5. Each leg drops its first
        // node, which the route already ends with.
        std::vector<int> route{row[FIRST_KEY]};
        for (size_t key = FIRST_KEY + 1; key <= row.size(); ++key) {
            const std::vector<int> leg = path(route.back(), key < row.size() ? row[key] : route.front());
            route.insert(route.end(), leg.begin() + 1, leg.end());
        }
        enemyRoutes.push_back(std::move(route));
    }
}

// Relies on Road being the last Kind; one declared after it would not be a stop.
bool StageMap::isStop(int id) const {
    return nodes.contains(id) && nodes.at(id).kind < Kind::Road;
}

bool StageMap::areLinked(int from, int to) const {
    return nodes.contains(from) && std::ranges::count(nodes.at(from).links, to) > 0;
}

// A breadth-first search: the first visit to a node is by the fewest hops, so later ones are
// ignored. An unreachable end makes cameFrom.at throw.
std::vector<int> StageMap::path(int from, int to) const {
    std::map<int, int> cameFrom{{from, from}};
    for (std::queue<int> open({from}); !open.empty(); open.pop()) {
        for (const int next : nodes.at(open.front()).links) {
            if (cameFrom.emplace(next, open.front()).second) {
                open.push(next);
            }
        }
    }
    std::vector<int> way{to};
    while (way.back() != from) {
        way.push_back(cameFrom.at(way.back()));
    }
    std::ranges::reverse(way);
    return way;
}

} // namespace server
