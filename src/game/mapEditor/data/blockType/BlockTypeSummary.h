#pragma once

#include "game/mapEditor/data/blockType/BlockType.h"
#include "game/mapEditor/data/blockType/BlockTypeXML.h"
#include "platform/base/EventDispatcher.h"

namespace platform {
struct Xml;
} // namespace platform

namespace game {

/// The editor's catalogue of the kinds of block.
class BlockTypeSummary : public EventDispatcher {
public:
    /// Becomes `instance`; throws when there is one already.
    BlockTypeSummary();

    /// Builds the catalogue anew and sends `Event::COMPLETE`.
    void loadXML(std::string_view description = BlockTypeXML);

    static const std::vector<std::string>& getNames() { return instance->blockNames; }
    /// Null for an unknown kind, for which the checks are all false.
    static const editor::BlockType* getSummary(std::string_view blockType);
    static bool checkMoveRect(std::string_view blockType) { return hasParameter(blockType, "moveRect"); }
    static bool checkOrigin(std::string_view blockType) { return hasParameter(blockType, "origin"); }
    static bool checkSwitchRect(std::string_view blockType) { return hasParameter(blockType, "switchRect"); }
    static bool checkBehavior(std::string_view blockType);

    static inline constinit Ref<BlockTypeSummary> instance;

    std::map<std::string, BlockParameter, std::less<>> defaultParameterMap;
    /// In the order of the description.
    std::vector<std::string> parameterNames;

private:
    static bool hasParameter(std::string_view blockType, std::string_view id);
    void readDefault(const Xml& element);
    editor::BlockType readKind(const Xml& element) const;

    std::map<std::string, editor::BlockType, std::less<>> blockTypes;
    std::vector<std::string> blockNames;
};

} // namespace game
