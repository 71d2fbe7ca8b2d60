#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

#include <map>

namespace game {

class IsoBlockParts;

/// A map's blocks by cell. It gives each road the look that joins it to every neighbour that is not a picture.
class RoadShapes {
public:
    void add(const Ref<IsoBlockParts>& block);
    void clear() { mapping.clear(); }
    void allCheckRoad() const;

private:
    void checkRoad(IsoBlockParts& block, size_t direction, Point address) const;
    static void changeRoadState(IsoBlockParts& block);

    /// Each list begins with the block placed last.
    std::map<std::pair<double, double>, std::vector<Ref<IsoBlockParts>>> mapping;
};

} // namespace game
