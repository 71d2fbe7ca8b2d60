/*
 * Builds a catalogue of block kinds from an XML description and answers lookups by kind name.
 * `loadXML` first reads the default parameters, which fix each parameter's type, then the kinds,
 * whose parameter values are parsed according to that type. The static lookups go through the
 * single `instance`, so a catalogue must be constructed and loaded before they find anything.
 * `BehaviorData` takes its starting values from here.
 */
#include "game/mapEditor/data/blockType/BlockTypeSummary.h"

#include "game/common/Enumeration.h"
#include "game/mapEditor/data/RecordReader.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"

#include <stdexcept>

namespace game {

namespace {

/// The elements called `item` within the children called `group`.
std::vector<const Xml*> itemsOf(const Xml& parent, std::string_view group, std::string_view item) {
    // The pointers lead into `parent`, which must outlive the result. Several groups of the same
    // name are joined in document order.
    std::vector<const Xml*> found;
    for (const Xml& child : parent.children) {
        for (const Xml& element : child.children) {
            if (child.name == group && element.name == item) {
                found.push_back(&element);
            }
        }
    }
    return found;
}

std::string textOf(const Xml& element, std::string_view attribute) {
    return std::string(element.attribute(attribute));
}

Value payloadOf(PropertyType::Kind kind, std::string_view value) {
    using enum PropertyType::Kind;
    const std::vector<std::string> parts = text::split(value, ",");
    // Missing parts count as 0: as a `POINT`, "5" gives (5, 0), and as a `RECTANGLE`, "1,2,30"
    // gives a height of 0.
    const auto part = [&](size_t index) { return index < parts.size() ? text::leadingInt(parts[index]) : 0; };
    switch (kind) {
    case FLOAT:
        return Value(value).toNumber();
    case INT:
    case SELECT:
        return part(0);
    case POINT:
        return RecordReader::valueOf(Point(part(0), part(1)));
    case RECTANGLE:
        return RecordReader::valueOf(Rectangle(part(0), part(1), part(2), part(3)));
    case BOOL:
        return value == "true";
    default:
        // The textual kinds keep the whole string, commas included.
        return value;
    }
}

} // namespace

BlockTypeSummary::BlockTypeSummary() {
    // The check comes before the assignment, so a failed second construction leaves the first
    // catalogue in place.
    if (instance) {
        throw std::logic_error("Error BlockTypeSummaryのインスタンスは一つしか作れません。");
    }
    instance = this;
}

void BlockTypeSummary::loadXML(std::string_view description) {
    const Xml root = Xml::parse(description);
    // Clearing destroys the kinds, so pointers from `getSummary` are good only until the next
    // load.
    defaultParameterMap.clear();
    parameterNames.clear();
    blockTypes.clear();
    blockNames.clear();
    // Defaults must come before kinds, because `readKind` drops each parameter whose id isn't in
    // `defaultParameterMap` yet.
    for (const Xml* element : itemsOf(root, "defaultParameters", "parameter")) {
        readDefault(*element);
    }
    for (const Xml* element : itemsOf(root, "behaviorTypes", "behaviorType")) {
        blockNames.push_back(textOf(*element, "name"));
        // When two kinds share a name, the later description replaces the earlier one, but the
        // name is listed twice.
        blockTypes[blockNames.back()] = readKind(*element);
    }
    // Sent last, so that listeners find the finished catalogue.
    dispatchEvent(Event::COMPLETE);
}

void BlockTypeSummary::readDefault(const Xml& element) {
    BlockParameter parameter{.id = textOf(element, "id"),
                             .label = textOf(element, "label"),
                             .type = textOf(element, "type"),
                             .defaultEnable = element.attribute("defaultEnable") == "true"};
    // Without labels the list stays empty, and `split` isn't called.
    if (const std::string_view labels = element.attribute("selectLabels"); !labels.empty()) {
        parameter.selectLabels = text::split(labels, ",");
    }
    parameterNames.push_back(parameter.id);
    defaultParameterMap[parameter.id] = parameter;
}

editor::BlockType BlockTypeSummary::readKind(const Xml& element) const {
    editor::BlockType kind{.name = textOf(element, "name"), .nameJp = textOf(element, "nameJp")};
    for (const Xml& child : element.children) {
        if (child.name == "summary" && !child.text.empty()) {
            kind.summary = text::replaceAll(child.text, "\t", "");
        }
    }
    for (const Xml* item : itemsOf(element, "parameters", "parameter")) {
        // Set before the id is looked up, so a kind whose parameters are all unknown still counts
        // as having behaviour.
        kind.isBehavior = true;
        const auto known = defaultParameterMap.find(item->attribute("id"));
        if (known == defaultParameterMap.end()) {
            continue;
        }
        // The labels come from the kind, but the type comes from the default. For a kind that
        // gives `speed` the value "1", the default's type `FLOAT` makes the payload the number 1.
        BlockParameter parameter{.id = known->first,
                                 .label = textOf(*item, "label"),
                                 .sublabel = textOf(*item, "sublabel"),
                                 .type = known->second.type};
        // A type that names no `Kind` leaves `value` empty, and the parameter is still listed for
        // the kind.
        if (const auto form = fromTag<PropertyType::Kind>(parameter.type)) {
            parameter.value = {*form, payloadOf(*form, item->attribute("value"))};
        }
        kind.parameters[parameter.id] = parameter;
    }
    for (const Xml* item : itemsOf(element, "states", "state")) {
        kind.stats.push_back(
            {textOf(*item, "name"), textOf(*item, "nameJp"), static_cast<unsigned>(item->integer("frame"))});
    }
    for (const Xml* item : itemsOf(element, "collisions", "collision")) {
        kind.collisions.push_back({textOf(*item, "type"), textOf(*item, "posX"), textOf(*item, "posY"),
                                   item->integer("x"), item->integer("y"), item->integer("width"),
                                   item->integer("height")});
    }
    return kind;
}

// Before a catalogue exists the answer is null, as for an unknown kind, so callers need only one
// check.
const editor::BlockType* BlockTypeSummary::getSummary(std::string_view blockType) {
    if (!instance) {
        return nullptr;
    }
    const auto found = instance->blockTypes.find(blockType);
    return found != instance->blockTypes.end() ? &found->second : nullptr;
}

bool BlockTypeSummary::checkBehavior(std::string_view blockType) {
    const editor::BlockType* kind = getSummary(blockType);
    return kind != nullptr && kind->isBehavior;
}

// Tells whether the kind itself lists the parameter; a default alone doesn't count.
bool BlockTypeSummary::hasParameter(std::string_view blockType, std::string_view id) {
    const editor::BlockType* kind = getSummary(blockType);
    return kind != nullptr && kind->parameters.contains(id);
}

} // namespace game
