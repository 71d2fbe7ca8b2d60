/*
 * Reads a stage's enemy file, one route a line: four fixed fields, then the key nodes, which
 * calcRoute joins up along the links of the node map.
 */
#include "game/view/fieldMap/node/EnemyMap.h"

#include "game/view/fieldMap/node/EnemyRoute.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr size_t FIRST_KEY = 4;

/// The integer that a field begins with, in decimal or after "0x".
int integerOf(const std::string& field) {
    // The min matters for a field of blanks or signs only, where the search gives npos and substr
    // would throw. A sign before the prefix counts: -0x1F gives -31.
    const size_t digits = std::min(field.find_first_not_of(" \t\r+-"), field.size());
    const bool hexadecimal = text::toLower(field.substr(digits, 2)) == "0x";
    return hexadecimal ? static_cast<int>(std::strtol(field.c_str(), nullptr, 16)) : text::leadingInt(field);
}

} // namespace

EnemyMap::EnemyMap(std::string_view csv, const Ref<NodeMap>& nodeMap) {
    const std::string plain = text::replaceAll(text::replaceAll(csv, "\r\n", "\n"), "\"", "");
    for (const std::string& line : text::split(plain, "\n")) {
        std::vector<std::string> fields = text::split(line, ",");
        if (fields.front().empty()) {
            continue;
        }
        // A short line is padded to the four fixed fields and has no keys, so its path stays
        // empty.
        fields.resize(std::max(fields.size(), FIRST_KEY));
        const auto route = make<EnemyRoute>(nodeMap);
        route->stageID = integerOf(fields[0]);
        route->routeID = integerOf(fields[1]);
        route->endType = integerOf(fields[2]);
        route->endNext = integerOf(fields[3]);
        for (size_t index = FIRST_KEY; index < fields.size(); ++index) {
            route->routeKeys.push_back(integerOf(fields[index]));
        }
        route->calcRoute();
        enemyRoutes.push_back(route);
    }
}

} // namespace game
