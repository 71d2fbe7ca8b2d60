/*
 * Rejects a stage by throwing a ContentError at the first broken rule, so one run reports one
 * problem. The checks of kinds, cells and enemies run on each stage, the tutorial's on stage 1
 * alone. Their order matters: checkCells proves that a way leads from the ship to each node, and
 * checkTutorial relies on its way not being empty. Positions are compared as cell centres in
 * background coordinates.
 */
#include "bake/stages/StageChecks.h"

#include <algorithm>
#include <map>

namespace bake::stages {

namespace {

constexpr size_t MOST_ENEMIES = 10;
constexpr int STOPS_PER_MOVE = 5;

struct Box {
    double left;
    double top;
    double right;
    double bottom;

    bool holds(Point point) const { return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom; }
};

/// How far the camera may scroll beyond the middle of the outermost cells.
constexpr Box SCROLL_REACH{352, 642, 440, 594};

constexpr int TUTORIAL_STAGE = 1;
constexpr int TUTORIAL_SEARCH_NODE = 12;
constexpr int TUTORIAL_AMBUSH_NODE = 5;
constexpr std::array TUTORIAL_ENEMY_NODES{22, 124};
// Listed in walking order: checkTutorial needs a link from each entry to the next, 22 to 19 first
// and 52 to 59 last, but none from 59 back to 22.
constexpr std::array TUTORIAL_ENEMY_WALK{22, 19, 16, 13, 11, 9,  7,  5,  6,  8,  10, 12, 15, 18, 21, 24, 29,
                                         33, 37, 43, 49, 44, 38, 34, 39, 45, 50, 57, 64, 58, 51, 46, 52, 59};
/// What the tutorial's fixed camera shows of the background.
constexpr Box TUTORIAL_VIEW{896, 1125, 896 + 720, 1125 + 1280};
/// The part of that view which no message, button or dialog covers.
constexpr Box TUTORIAL_CLEAR_VIEW{896 + 50, 1125 + 420, 896 + 450, 1125 + 900};

void require(bool holds, const Stage& stage, int nodeId, const std::string& reason) {
    if (!holds) {
        throw ContentError(stage.file, "node " + std::to_string(nodeId), reason);
    }
}

// Looks one way only: a link listed by the other node but not by this one does not count.
bool linked(const Node& node, int other) {
    return std::ranges::count(node.links, other) > 0;
}

Box scrollBounds(const Stage& stage) {
    // Starts inside out, so the first node sets all four edges and later nodes can only widen the
    // box. A lone centre at (1000, 1500) gives left 648, top 858, right 1440 and bottom 2094.
    Box bounds{BACKGROUND_WIDTH, BACKGROUND_HEIGHT, 0, 0};
    for (const Node& node : stage.nodes) {
        const Point at = node.cell.centre();
        bounds = {std::min(bounds.left, at.x - SCROLL_REACH.left), std::min(bounds.top, at.y - SCROLL_REACH.top),
                  std::max(bounds.right, at.x + SCROLL_REACH.right),
                  std::max(bounds.bottom, at.y + SCROLL_REACH.bottom)};
    }
    return bounds;
}

void checkKinds(const Stage& stage) {
    for (const Kind kind : {Kind::Ship, Kind::Item, Kind::Card, Kind::Town}) {
        if (std::ranges::count(stage.nodes, kind, &Node::kind) == 0) {
            throw ContentError(stage.file, "stops",
                               std::string("there is no ") + KINDS.at(static_cast<size_t>(kind)).source + " stop");
        }
    }
    for (const Node& node : stage.nodes) {
        // Comparing the two answers catches both cases: node 1 being of another kind, and a ship
        // on any other node.
        require((node.kind == Kind::Ship) == (node.id == SHIP_NODE), stage, node.id,
                "the ship's stop must be node 1, and the only one");
    }
}

void checkCells(const Stage& stage) {
    // A centre inside ROOM keeps its whole scroll reach on the background: x must be at least 352,
    // and at least 440 short of the right edge.
    constexpr Box ROOM{SCROLL_REACH.left, SCROLL_REACH.top, BACKGROUND_WIDTH - SCROLL_REACH.right,
                       BACKGROUND_HEIGHT - SCROLL_REACH.bottom};
    std::map<Cell, int> owners;
    for (const Node& node : stage.nodes) {
        require(ROOM.holds(node.cell.centre()), stage, node.id, "it is too near the edge of the background");
        // On a duplicate, emplace keeps the existing entry, so owner names the node that took the
        // cell first. Otherwise it points to the new entry, so the message below can be built
        // either way.
        const auto [owner, isNew] = owners.emplace(node.cell, node.id);
        require(isNew, stage, node.id,
                "it shares its cell with node " + std::to_string(owner->second) + "; roads may meet only at stops");
        require(node.cell != stage.parking(), stage, node.id, "the ship parks on its cell");
    }
    // The game shapes roads by neighbouring cells, so nodes that touch look linked.
    for (const auto& [cell, id] : owners) {
        // Looking right and down is enough: each touching pair is met once, from its left or upper
        // cell. Diagonal neighbours are not tested.
        for (const Cell beside : {Cell{cell.x + 1, cell.y}, Cell{cell.x, cell.y + 1}}) {
            if (const auto other = owners.find(beside); other != owners.end()) {
                require(linked(stage.node(id), other->second), stage, id,
                        "it touches node " + std::to_string(other->second) + " without a link");
            }
        }
    }
    for (const Node& node : stage.nodes) {
        require(!stage.way(SHIP_NODE, node.id).empty(), stage, node.id, "no road leads there from the ship");
    }
}

void checkEnemies(const Stage& stage) {
    if (stage.enemies.size() > MOST_ENEMIES) {
        throw ContentError(stage.file, "enemies", "the field has room for ten");
    }
    for (size_t index = 0; index < stage.enemies.size(); ++index) {
        const std::vector<int>& keys = stage.enemies[index];
        const auto fail = [&](const std::string& reason) {
            throw ContentError(stage.file, "enemy " + std::to_string(index + 1), reason);
        };
        // The set drops repeats, so an empty list, {7} and {7, 7} are all refused.
        if (std::set(keys.begin(), keys.end()).size() < 2) {
            fail("it needs two stops to walk between");
        }
        for (const int key : keys) {
            if (key < 1 || key > static_cast<int>(stage.nodes.size()) || stage.node(key).kind == Kind::Road) {
                fail("node " + std::to_string(key) + " is not a stop");
            }
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            // The modulo closes the round: keys {4, 9, 6} test the ways 4 to 9, 9 to 6 and 6 back
            // to 4.
            if (std::ranges::count(stage.way(keys[i], keys[(i + 1) % keys.size()]), SHIP_NODE) > 0) {
                fail("its way from node " + std::to_string(keys[i]) + " crosses the ship's stop");
            }
        }
    }
}

void checkTutorial(const Stage& stage) {
    // Comes first because the steps below look up fixed node numbers, the highest being 64; a
    // count of at least 124 covers them.
    require(static_cast<int>(stage.nodes.size()) >= TUTORIAL_ENEMY_NODES.back(), stage, TUTORIAL_ENEMY_NODES.back(),
            "the tutorial stands an enemy on it");
    if (stage.enemies.empty() || stage.enemies.size() > TUTORIAL_ENEMY_NODES.size()) {
        throw ContentError(stage.file, "enemies", "the tutorial needs one or two");
    }
    for (size_t i = 1; i < TUTORIAL_ENEMY_WALK.size(); ++i) {
        const int from = TUTORIAL_ENEMY_WALK.at(i - 1);
        const int to = TUTORIAL_ENEMY_WALK.at(i);
        require(linked(stage.node(from), to), stage, from,
                "the tutorial's enemy walks from it to node " + std::to_string(to));
    }
    require(stage.node(TUTORIAL_SEARCH_NODE).kind == Kind::Item, stage, TUTORIAL_SEARCH_NODE,
            "the tutorial searches it for items");

    const std::vector<int> way = stage.way(SHIP_NODE, TUTORIAL_SEARCH_NODE);
    const auto isStop = [&](int id) { return stage.node(id).kind != Kind::Road; };
    // Skips the way's first entry and counts only stops, so road nodes are free: ship, road, stop,
    // road, node 12 makes two. Taking begin() + 1 needs a way that is not empty.
    require(std::count_if(way.begin() + 1, way.end(), isStop) <= STOPS_PER_MOVE, stage, TUTORIAL_SEARCH_NODE,
            "the tutorial reaches it from the ship in one move");
    require(std::ranges::count(way, TUTORIAL_AMBUSH_NODE) > 0, stage, TUTORIAL_AMBUSH_NODE,
            "the tutorial's enemy waits there, so the way back to the ship must cross it");

    const Box bounds = scrollBounds(stage);
    // Two opposite corners suffice, since an upright box that holds both holds the whole view,
    // here x 896 to 1616 and y 1125 to 2405.
    if (!bounds.holds({TUTORIAL_VIEW.left, TUTORIAL_VIEW.top}) ||
        !bounds.holds({TUTORIAL_VIEW.right, TUTORIAL_VIEW.bottom})) {
        throw ContentError(stage.file, "stops", "the map cannot scroll to the tutorial's view");
    }
    for (const int id : {SHIP_NODE, TUTORIAL_AMBUSH_NODE, TUTORIAL_SEARCH_NODE, TUTORIAL_ENEMY_NODES.front()}) {
        require(TUTORIAL_CLEAR_VIEW.holds(stage.node(id).cell.centre()), stage, id,
                "it is hidden or out of sight in the tutorial's view");
    }
}

} // namespace

void checkStage(const Stage& stage) {
    checkKinds(stage);
    checkCells(stage);
    checkEnemies(stage);
    if (stage.id == TUTORIAL_STAGE) {
        checkTutorial(stage);
    }
}

} // namespace bake::stages
