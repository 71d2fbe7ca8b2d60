/*
 * Measures a frame's update and draw list on the field with ten enemies out, and the slowest
 * search for a route between two stops. A driver plays an account into the last stage, while the
 * stage's answer is altered so that enough enemies appear; only then are frames stepped and timed.
 * The route searches build a separate map from each stage's node file and take from the driver
 * only its host.
 */
#include "FieldBudget.h"

#include "game/config/ConfigData.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/view/character/EnemyUnit.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "support/Driver.h"

#include <stdexcept>

namespace bench {

namespace {

using namespace platform;
using game::GameConfig;

constexpr int STAGES = 5;
constexpr int ENEMIES = 10;
constexpr int FRAMES = 1800;
constexpr int ROUNDS = 51;

/// The busiest stage, whose enemies are repeated until there are ten of them.
void landWithTenEnemies(support::Driver& driver) {
    const std::string account = driver.accounts.finishedTutorial();
    driver.accounts.putOnStage(account, STAGES);
    // The edit has to be in place before `play` starts the game, or the stage's answer would
    // arrive unaltered.
    driver.link.editNext("Stage.init", [](Value& answer) {
        Value& enemies = answer.edit("ai_nodes");
        const int known = enemies.size();
        // Copies come from the enemies first sent, in turn: with 3 known, slots 3 to 9 copy 0, 1,
        // 2, 0, 1, 2, 0 and take the ids 4 to 10. At least one must be known, as `known` is the
        // divisor.
        for (int slot = known; slot < ENEMIES; ++slot) {
            Value copy = enemies[slot % known];
            copy.edit("id") = slot + 1;
            enemies.push(std::move(copy));
        }
    });
    driver.play(account);
    driver.waitUntil(
        "the stage", [] { return GameConfig::gameLogic->nowMode == game::ModeType::EARTH; }, 60'000);
    driver.settle();
    const auto& field = *GameConfig::fieldMap;
    // Being in the list is not enough: an enemy counts only once `field.character` is its parent.
    // Otherwise an emptier field could pass for the full one.
    if (std::ranges::count_if(field.enemys,
                              [&](const auto& enemy) { return enemy->get_parent() == field.character; }) != ENEMIES) {
        throw std::logic_error("Fewer enemies came out than were sent.");
    }
}

bool isStop(const game::Node& node) {
    using game::BlockType;
    return node.id > 0 && node.type != BlockType::Road && node.type != BlockType::Image && node.type != BlockType::None;
}

/// Pressing the move button and touching a stop: the reach, then the routes drawn.
double routeSearch(game::NodeMap& map, int from, int to) {
    map.nowNodeId = from;
    const double time = timeOf([&] {
        map.searchRoute(5 * game::ConfigData::MOVE_EXPEND_STAMINA);
        // The goal's id serves as an index here, so the nodes must lie in the list at the
        // positions their ids name.
        map.checkRoute(map.nodes[to]);
    });
    // Clearing the route stays outside the time measured, as does setting the start.
    map.routeClear();
    return time;
}

/// Times every pair of stops of every stage once, and then the slowest pair again, many times over.
double slowestRouteSearch(support::Driver& driver) {
    double slowest = 0;
    for (int stage = 1; stage <= STAGES; ++stage) {
        const Bytes file = driver.host().readResource("map/Stage0" + std::to_string(stage) + "Node.csv");
        const auto map = make<game::NodeMap>(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        std::pair worst{1, 1};
        double worstTime = 0;
        for (const auto& from : map->nodes) {
            for (const auto& to : map->nodes) {
                if (isStop(*from) && isStop(*to)) {
                    if (const double time = routeSearch(*map, from->id, to->id); time > worstTime) {
                        worst = {from->id, to->id};
                        worstTime = time;
                    }
                }
            }
        }
        // A pair timed once may look slow by chance, so the first pass only picks the pair, and
        // the median of these repeats is what counts for the stage.
        std::vector<double> again;
        for (int round = 0; round < ROUNDS; ++round) {
            again.push_back(routeSearch(*map, worst.first, worst.second));
        }
        slowest = std::max(slowest, percentile(again, 0.5));
        // Collecting here, between stages, keeps the cost of this call out of every timed search.
        Object::collect();
    }
    return slowest;
}

} // namespace

void measureField(Report& report) {
    support::Driver driver;
    landWithTenEnemies(driver);
    std::vector<double> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        frames.push_back(timeOf([&] {
            driver.host().step();
            driver.host().drawList();
        }));
    }
    // Of 1,800 sorted samples this takes index 1781, so the 18 slowest frames do not affect the
    // figure.
    report.add("field with ten enemies, update and draw list, p99", percentile(frames, 0.99), 1, "ms");
    report.add("route search, slowest pair of stops", slowestRouteSearch(driver), 1, "ms");
}

} // namespace bench
