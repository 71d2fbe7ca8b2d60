#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace platform::json {

namespace {

using Document = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 128;

Value fromDocument(const Document& node) {
    if (node.is_array()) {
        return Value::listOf(node, fromDocument);
    }
    if (node.is_object()) {
        Value::Members members;
        members.reserve(node.size());
        for (auto member = node.begin(); member != node.end(); ++member) {
            members.push_back({member.key(), fromDocument(member.value())});
        }
        return {Value::Kind::Record, {}, std::move(members)};
    }
    switch (node.type()) {
    case Document::value_t::boolean:
        return node.get<bool>();
    case Document::value_t::number_integer:
        return node.get<std::int64_t>();
    case Document::value_t::number_unsigned:
        return node.get<std::uint64_t>();
    case Document::value_t::number_float:
        return node.get<double>();
    case Document::value_t::string:
        return node.get_ref<const std::string&>();
    default:
        return nullptr;
    }
}

Document toDocument(const Value& value) {
    using enum Value::Kind;
    switch (value.get_kind()) {
    case Absent:
    case Null:
    case Cycle:
        return nullptr;
    case Bool:
        return value.toBool();
    case Int:
        return value.toInt();
    case Double:
    case Date:
        return value.toNumber();
    case Text:
    case Bytes:
    case Xml:
    case XmlDocument:
        return value.view();
    case Record: {
        Document object = Document::object();
        for (const auto& [key, member] : value.members()) {
            if (!member.isAbsent()) {
                object[key] = toDocument(member);
            }
        }
        return object;
    }
    default: {
        Document array = Document::array();
        for (const Value& item : value.items()) {
            array.push_back(toDocument(item));
        }
        return array;
    }
    }
}

} // namespace

Value parse(std::string_view source) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    const Document document = Document::parse(source, watchDepth, false);
    return tooDeep || document.is_discarded() ? Value() : fromDocument(document);
}

std::string write(const Value& value) {
    return toDocument(value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace platform::json
