/*
 * Loads a block, moves its kind names between their stored and working fields, and makes detached
 * copies. The reader fills both fields of a kind as the file has them; the two conversions then
 * carry the names across, one for each direction. Copying looks only at the working fields, so a
 * loaded block has to be converted before it is cloned.
 */
#include "game/mapEditor/data/field/FieldBlockData.h"

#include "game/mapEditor/data/KindName.h"
#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/behavior/BehaviorData.h"

namespace game {

void FieldBlockData::read(RecordReader& in) {
    in("blockId", blockId);
    in("instanceName", instanceName);
    in("instanceCount", instanceCount);
    in("isoPosition", isoPosition);
    in("position", position);
    in("localPosition", localPosition);
    in("rect", rect);
    in("blockType", blockType);
    in("blockTypeString", blockTypeString);
    in("nodeId", nodeId);
    in("linkedNodes", linkedNodes);
    in("eventId", eventId);
    in("isNotMoveEnemy", isNotMoveEnemy);
    in("size", size);
    in("rotation", rotation);
    in("reverseH", reverseH);
    in("reverseV", reverseV);
    in("level", level);
    in("layer", layer);
    in("depthIndex", depthIndex);
    in("depthCheck", depthCheck);
    in("hideGraphic", hideGraphic);
    in("collisionRect", collisionRect);
    in("behaviors", behaviors);
    in("behaviorType", behaviorType);
    in("behaviorTypeString", behaviorTypeString);
}

// Covers the block's own two kinds only; the records in `behaviors` are not visited.
void FieldBlockData::stringToEnum() {
    moveKindName(blockTypeString, blockType);
    moveKindName(behaviorTypeString, behaviorType);
}

void FieldBlockData::enumToString() {
    moveKindName(blockType, blockTypeString);
    moveKindName(behaviorType, behaviorTypeString);
}

// `nodeId`, `linkedNodes`, `eventId` and `isNotMoveEnemy` keep their defaults, which is what
// detaches the copy. The two string fields stay empty until `enumToString` runs on it.
Ref<FieldBlockData> FieldBlockData::clone() const {
    const auto copy = make<FieldBlockData>();
    for (const auto& behavior : behaviors) {
        // Each behavior is cloned too, so the two blocks do not share these records. Every entry
        // must be set, since it is dereferenced.
        copy->behaviors.push_back(behavior->clone());
    }
    copy->blockId = blockId;
    copy->instanceName = instanceName;
    copy->instanceCount = instanceCount;
    copy->isoPosition = isoPosition;
    copy->position = position;
    copy->localPosition = localPosition;
    copy->rect = rect;
    copy->blockType = blockType;
    copy->size = size;
    copy->rotation = rotation;
    copy->reverseH = reverseH;
    copy->reverseV = reverseV;
    copy->level = level;
    copy->layer = layer;
    copy->depthIndex = depthIndex;
    copy->hideGraphic = hideGraphic;
    copy->collisionRect = collisionRect;
    copy->behaviorType = behaviorType;
    // Set to true whatever the source holds, unlike the fields around it.
    copy->depthCheck = true;
    return copy;
}

} // namespace game
