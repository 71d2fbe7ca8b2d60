/*
 * Turns a parsed stage and the packed chip library into the contents of their output files. Nodes
 * and enemy routes become comma-separated lines of numbers, while the map and the library become
 * trees of typed values that are encoded as AMF. The two trees meet by name: a map block carries
 * the name from chipName() under which the library files its chip.
 */
#include "bake/stages/MapFiles.h"

#include "platform/amf/Amf.h"

#include <algorithm>

namespace bake::stages {

namespace {

using platform::Value;

// Joins both lists into one line, the last comma giving way to the line break: {1, 2} and {5}
// become "1,2,5". At least one field is needed, since the line's last character is overwritten.
std::string csvLine(std::vector<int> fields, const std::vector<int>& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    std::string line;
    for (const int field : fields) {
        line += std::to_string(field) + ',';
    }
    line.back() = '\n';
    return line;
}

std::string encoded(const Value& root) {
    return std::string(platform::asText(platform::amf::encode(root)));
}

Value point(double x, double y) {
    return Value::typed("field.Point", {{"x", x}, {"y", y}});
}

Value rectangle(int x, int y, int width, int height) {
    return Value::typed("field.Rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}});
}

Value textMap() {
    return Value::typed("field.TextMap", {});
}

// Pads the count with zeros, so 12 gives "block00000012". The count must fit in eight digits,
// because the length of the padding is unsigned.
std::string blockName(int count) {
    constexpr size_t DIGITS = 8;
    const std::string digits = std::to_string(count);
    return "block" + std::string(DIGITS - digits.size(), '0') + digits;
}

// Looks up each image by name to get its offset. Every name must be in the library, as the result
// of the search is used unchecked; addStage() sees to that by adding an image before it hands out
// the name.
Value frameRecord(const ChipLibrary& library, const std::vector<std::string>& imageNames) {
    const auto mapping = [&](const std::string& name) {
        const Point offset = std::ranges::find(library.images, name, &ChipImage::name)->offset;
        return Value::typed("mapEditor.data.chip.state.MappingChipData",
                            {{"instanceName", name}, {"position", point(offset.x, offset.y)}});
    };
    return Value::typed("mapEditor.data.chip.state.ChipClipData",
                        {{"mappingDatas", Value::listOf(imageNames, mapping)}});
}

Value chipRecord(const ChipLibrary& library, const Chip& chip) {
    const auto stateRecord = [&](const ChipState& state) {
        // The position in the list tells the frames apart: first the look at rest, then the
        // highlighted one.
        const Value frames = Value::list({frameRecord(library, state.normal), frameRecord(library, state.highlighted)});
        return Value::typed("mapEditor.data.chip.state.ChipStateData", {{"id", state.id}, {"timeLine", frames}});
    };
    return Value::typed("mapEditor.data.chip.BlockChipData", {{"instanceName", chip.name},
                                                              {"blockType", chip.blockType},
                                                              {"blockTypeString", chip.blockType},
                                                              {"states", Value::listOf(chip.states, stateRecord)}});
}

} // namespace

// A line has seven fixed fields and then the linked ids, so its length varies. Node 1 of stage 1,
// a ship at (10, 12) linked to node 2, gives "1,1,1,1,0,10,12,2".
std::string nodeFile(const Stage& stage) {
    std::string text;
    for (const Node& node : stage.nodes) {
        const int noEnemy = node.id == SHIP_NODE ? 1 : 0;
        text +=
            csvLine({stage.id, node.id, static_cast<int>(node.kind), noEnemy, 0, node.cell.x, node.cell.y}, node.links);
    }
    return text;
}

// Routes are numbered from 1 within the stage, in the order of its enemies. The second enemy of
// stage 3, visiting stops 4 and 9, gives "3,2,0,0,4,9".
std::string enemyFile(const Stage& stage) {
    constexpr int END_TYPE_LOOP = 0;
    std::string text;
    int route = 0;
    for (const std::vector<int>& keys : stage.enemies) {
        text += csvLine({stage.id, ++route, END_TYPE_LOOP, 0}, keys);
    }
    return text;
}

std::string mapFile(const Stage& stage) {
    // Back to front, because a later block's tap area lies over an earlier one's.
    std::vector<Node> nodes = stage.nodes;
    // A larger x + y lies lower on the screen, and equal sums go by x: (3, 5) comes before (4, 4),
    // and both before (2, 7). Block numbers follow this order, not the node ids.
    std::ranges::sort(nodes, {}, [](const Node& node) { return std::pair(node.cell.x + node.cell.y, node.cell.x); });

    Value blocks = textMap();
    int count = 0;
    for (const Node& node : nodes) {
        const std::string name = blockName(count);
        const Point position = node.cell.fieldPixel();
        // The name is made before the count is raised here, so both carry the same number.
        // `isoPosition` is in cells and `position` in pixels: cell (3, 1) gives (88, 88).
        blocks.set(
            name, Value::typed("mapEditor.data.field.FieldBlockData", {{"blockId", chipName(stage, node.kind)},
                                                                       {"instanceName", name},
                                                                       {"instanceCount", count++},
                                                                       {"isoPosition", point(node.cell.x, node.cell.y)},
                                                                       {"position", point(position.x, position.y)},
                                                                       {"rect", rectangle(0, 0, 0, 0)}}));
    }
    const Value map = Value::typed("mapEditor.data.field.FieldMapData", {{"idName", stage.name()},
                                                                         {"size", point(MAP_CELLS, MAP_CELLS)},
                                                                         {"margin", point(MAP_MARGIN.x, MAP_MARGIN.y)},
                                                                         {"backImageScale", 1.0},
                                                                         {"fieldSaveMap", blocks}});
    return encoded(Value::typed("mapEditor.data.field.FieldMapSaveData", {{"fieldMapData", map}}));
}

// Image rectangles come from the places that pack() assigned. Chips refer to images by name, so
// both maps are keyed by the names used in those references.
std::string libraryFile(const ChipLibrary& library) {
    Value images = textMap();
    for (const ChipImage& image : library.images) {
        const Value place = rectangle(image.x, image.y, image.bitmap.width, image.bitmap.height);
        images.set(image.name,
                   Value::typed("mapEditor.data.image.ChipImageData", {{"instanceName", image.name}, {"rect", place}}));
    }
    Value chips = textMap();
    for (const Chip& chip : library.chips) {
        chips.set(chip.name, chipRecord(library, chip));
    }
    return encoded(
        Value::typed("mapEditor.data.field.FieldMapLibrarySaveData", {{"imageChipMap", images}, {"blockMap", chips}}));
}

} // namespace bake::stages
