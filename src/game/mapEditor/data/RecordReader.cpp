/*
 * Decodes an AMF3 file into a graph of records. `recordOf` creates a record from its class name
 * and calls its `read`, and the reader comes back to `recordOf` for nested objects. One `Made` map
 * is shared by the whole descent of a file.
 */
#include "game/mapEditor/data/RecordReader.h"

#include "game/mapEditor/data/ClassAliasUtil.h"
#include "platform/amf/Amf.h"

namespace game {

void RecordReader::assign(const Value& value, Point& member) {
    member = {value["x"].toNumber(), value["y"].toNumber()};
}

void RecordReader::assign(const Value& value, Rectangle& member) {
    member = {value["x"].toNumber(), value["y"].toNumber(), value["width"].toNumber(), value["height"].toNumber()};
}

Value RecordReader::valueOf(Point point) {
    return Value::record({{"x", point.x}, {"y", point.y}});
}

Value RecordReader::valueOf(const Rectangle& rectangle) {
    return Value::record(
        {{"x", rectangle.x}, {"y", rectangle.y}, {"width", rectangle.width}, {"height", rectangle.height}});
}

Ref<MapRecord> RecordReader::decodeRoot(ByteView file) {
    Made made;
    return recordOf(amf::decode(file, &ClassAliasUtil::get_aliases()), made);
}

Ref<MapRecord> RecordReader::recordOf(const Value& object, Made& made) {
    if (!object.isRecord()) {
        return nullptr;
    }
    // `std::map` doesn't move its nodes, so this reference holds while nested reads insert further
    // entries.
    Ref<MapRecord>& record = made[object.get_identity()];
    if (!record) {
        record = ClassAliasUtil::create(object.get_className());
        if (record) {
            // The record is already in the map here, so an object that leads back to itself finds
            // this record instead of recursing without end.
            RecordReader reader(object, made);
            record->read(reader);
        }
    }
    return record;
}

} // namespace game
