/*
 * Reads a stage from TOML and answers questions about its map, such as where a cell lies in pixels
 * and which nodes join two stops. The reader takes the stops first, then the ids that roads ask
 * for, then the roads themselves, whose cells become linked nodes. Nodes gather in a map by id and
 * move to the stage only when the ids have no gap, because Stage::node() uses the id as an index.
 */
#include "bake/stages/Stage.h"

#include <toml++/toml.h>

#include <algorithm>
#include <deque>
#include <map>

namespace bake::stages {

namespace {

using Field = toml::node_view<const toml::node>;

/// Turns the tables of one source into a stage. An error names the line of the entry being read.
class StageReader {
public:
    explicit StageReader(const Path& file) { stage.file = file; }

    // Moves the nodes and the stage out of the reader, so a reader serves for one call.
    Stage read(const toml::table& source) {
        const Field root(source);
        stage.id = required<int>(root, "id");
        forEach(root["stops"], [this](Field stop) { readStop(stop); });
        // All listed ids are claimed before any road is read. Otherwise an earlier road could fill
        // its unnumbered cells with an id that a later road lists.
        forEach(root["roads"], [this](Field road) { reserveIds(road); });
        forEach(root["roads"], [this](Field road) { readRoad(road); });
        // The map runs in ascending order, so each id must be one more than the number of nodes
        // moved so far. With ids 1, 2 and 4, the check fails at 4, where 3 is expected.
        for (auto& [id, node] : nodes) {
            if (id != static_cast<int>(stage.nodes.size()) + 1) {
                throw ContentError(stage.file, "node " + std::to_string(id), "the ids below it have a gap");
            }
            stage.nodes.push_back(std::move(node));
        }
        forEach(root["enemies"], [this](Field keys) { stage.enemies.push_back(list<int>(keys)); });

        const Field road = root["road"];
        stage.roadColours = {required<std::string>(road, "edge"), required<std::string>(road, "fill"),
                             required<std::string>(road, "mark")};
        forEach(root["scenery"]["landmarks"], [this](Field landmark) {
            stage.landmarks.push_back({required<std::string>(landmark, "prop"), pair<Point, double>(landmark["at"]),
                                       landmark["scale"].value_or(1.0), landmark["flip"].value_or(false)});
        });
        forEach(root["scenery"]["scatter"], [this](Field scatter) { readScatter(scatter); });
        return std::move(stage);
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw ContentError(stage.file, "line " + std::to_string(line), reason);
    }

    // Anything but an array, a missing key included, counts as an empty list. Nested lists move
    // `line` on to their own entries, and it is not set back afterwards.
    void forEach(Field entries, const std::function<void(Field)>& visit) {
        if (const toml::array* array = entries.as_array()) {
            for (const toml::node& entry : *array) {
                line = entry.source().begin.line;
                visit(Field(entry));
            }
        }
    }

    template <class T>
    T required(Field table, const std::string& key) const {
        const std::optional<T> value = table[key].value<T>();
        if (!value) {
            fail("`" + key + "` is missing or of the wrong type");
        }
        return *value;
    }

    template <class T>
    std::vector<T> list(Field entries) {
        std::vector<T> values;
        forEach(entries, [&](Field entry) {
            const std::optional<T> value = entry.value<T>();
            if (!value) {
                fail("a list holds a value of the wrong type");
            }
            values.push_back(*value);
        });
        return values;
    }

    template <class Pair, class T>
    Pair pair(Field entries) {
        // A missing position reads as an empty list and is caught by the size check.
        const std::vector<T> values = list<T>(entries);
        if (values.size() != 2) {
            fail("a position must be [x, y]");
        }
        return {values[0], values[1]};
    }

    void reserve(int id) {
        if (id < 1 || !taken.insert(id).second) {
            fail("id " + std::to_string(id) + " is below 1 or used twice");
        }
    }

    void readStop(Field stop) {
        const int id = required<int>(stop, "id");
        const auto kind = required<std::string>(stop, "kind");
        const auto* known = std::ranges::find(KINDS, kind, &KindName::source);
        // Roads are refused here because their nodes come from the `roads` entries alone. The test
        // for the end must come first, as `known` then points at no entry.
        if (known == KINDS.end() || known->kind == Kind::Road) {
            fail("unknown kind of stop `" + kind + "`");
        }
        reserve(id);
        nodes[id] = {id, known->kind, pair<Cell, int>(stop["cell"]), {}};
    }

    void reserveIds(Field road) {
        for (const int id : list<int>(road["ids"])) {
            reserve(id);
        }
    }

    // Finds the stop at one end of a road. Road cells of earlier roads are in the map too, so the
    // kind is checked as well as the id.
    const Node& endOf(Field road, const std::string& key) const {
        const auto found = nodes.find(required<int>(road, key));
        if (found == nodes.end() || found->second.kind == Kind::Road) {
            fail("`" + key + "` is not a stop");
        }
        return found->second;
    }

    /// The cells strictly between the two ends of a road.
    std::vector<Cell> cellsOf(Field road) {
        std::vector<Cell> corners;
        forEach(road["via"], [&](Field corner) { corners.push_back(pair<Cell, int>(corner)); });
        corners.push_back(endOf(road, "to").cell);

        // Each leg adds its cells without its start but with its corner, so no corner is counted
        // twice. From (2, 3) to (5, 3) this collects (3, 3), (4, 3) and (5, 3); the last is the
        // stop itself and is dropped at the end.
        std::vector<Cell> cells;
        Cell at = endOf(road, "from").cell;
        for (const Cell corner : corners) {
            // A leg that changed both x and y would make the steps below go diagonally.
            if (corner.x != at.x && corner.y != at.y) {
                fail("the road must follow a row or a column; give it a `via` cell");
            }
            while (at != corner) {
                at.x += std::clamp(corner.x - at.x, -1, 1);
                at.y += std::clamp(corner.y - at.y, -1, 1);
                cells.push_back(at);
            }
        }
        if (cells.size() < 2) {
            fail("two stops need a road cell between them, or their tap areas overlap");
        }
        cells.pop_back();
        return cells;
    }

    void readRoad(Field road) {
        const std::vector<Cell> cells = cellsOf(road);
        std::vector<int> ids = list<int>(road["ids"]);
        if (ids.size() > cells.size()) {
            fail("the road has more ids than cells");
        }
        // Listed ids go to the cells nearest `from`, and the rest get the lowest free ids. With 1,
        // 2 and 5 taken and the road listing 5, three cells become 5, 3 and 4.
        for (int id = 1; ids.size() < cells.size(); ++id) {
            if (taken.insert(id).second) {
                ids.push_back(id);
            }
        }
        int previous = endOf(road, "from").id;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The node must be stored before it is linked, since this assignment replaces its list
            // of links.
            nodes[ids[i]] = {ids[i], Kind::Road, cells[i], {}};
            link(previous, ids[i]);
            previous = ids[i];
        }
        link(previous, endOf(road, "to").id);
    }

    // Links go both ways. Their order is that of the roads in the source, and way() follows it
    // when two ways are equally short.
    void link(int one, int other) {
        nodes[one].links.push_back(other);
        nodes[other].links.push_back(one);
    }

    void readScatter(Field entry) {
        constexpr double LEAST_SPACING = 16;
        Scatter scatter{list<std::string>(entry["props"]),
                        entry["within"].value_or(std::string()),
                        entry["outside"].value_or(std::string()),
                        required<double>(entry, "spacing"),
                        entry["scale"].value_or(1.0),
                        entry["flat"].value_or(false)};
        if (scatter.props.empty() || scatter.spacing < LEAST_SPACING) {
            fail("a scatter needs `props` and a `spacing` of 16 or more");
        }
        stage.scatters.push_back(std::move(scatter));
    }

    Stage stage;
    std::map<int, Node> nodes;
    // Ids claimed so far, including those reserved for road cells that have no node yet.
    std::set<int> taken;
    unsigned line = 1;
};

} // namespace

// A step in x goes 44 pixels right and 22 down, a step in y 44 left and 22 down.
Point Cell::fieldPixel() const {
    return {static_cast<double>((x - y) * HALF_CELL_WIDTH), static_cast<double>((x + y) * HALF_CELL_HEIGHT)};
}

Point Cell::centre() const {
    const Point corner = fieldPixel();
    // The extra half cell in y leads from the top corner down to the middle. Cell (0, 0) lands on
    // (1100, 264).
    return {corner.x + (MAP_CELLS + MAP_MARGIN.x) * HALF_CELL_WIDTH, corner.y + (MAP_MARGIN.y + 1) * HALF_CELL_HEIGHT};
}

Stage Stage::parse(std::string_view toml, const Path& file) {
    try {
        return StageReader(file).read(toml::parse(toml));
    } catch (const toml::parse_error& error) {
        throw ContentError(file, "line " + std::to_string(error.source().begin.line), error.description());
    }
}

std::string Stage::name() const {
    return "Stage0" + std::to_string(id);
}

Cell Stage::parking() const {
    const Cell landing = node(SHIP_NODE).cell;
    return {landing.x + 2, landing.y};
}

// A breadth-first search in which `cameFrom` holds each reached node's predecessor and also marks
// it as visited. The start gets 0, which is no node's id, so the walk back ends there.
std::vector<int> Stage::way(int from, int to) const {
    std::map<int, int> cameFrom{{from, 0}};
    for (std::deque<int> queue{from}; !queue.empty(); queue.pop_front()) {
        for (const int next : node(queue.front()).links) {
            if (cameFrom.emplace(next, queue.front()).second) {
                queue.push_back(next);
            }
        }
    }
    std::vector<int> ids;
    // Walks back from the target, putting each id in front. If the target was never reached, the
    // loop does not start and the list stays empty; if both ends are the same, it holds that one
    // id.
    for (int at = to; cameFrom.contains(at); at = cameFrom[at]) {
        ids.insert(ids.begin(), at);
    }
    return ids;
}

} // namespace bake::stages
