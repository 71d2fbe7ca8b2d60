/*
 * Holds loosely typed data as a kind plus either a number in place or a pointer to a counted node.
 * Copying a value adds a holder to its node, and release frees the node with the last one. Every
 * change to a container passes through ownContainer, which first splits off a node of its own if
 * the present one is shared. Reads go through items, members and view, which answer with shared
 * empty objects or an empty view when the kind does not fit. Kind decides how the content is read,
 * so the two must always change together.
 */
#include "platform/base/Value.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace platform {

/// The bytes follow the node in the same allocation.
struct Value::ByteNode : Node {
    size_t size = 0;

    char* data() { return reinterpret_cast<char*>(this + 1); }
};

struct Value::ContainerNode : Node {
    bool restricted = false;
    Items items;
    Members members;
    Value className;
};

namespace {

// These are initialized at compile time, so lookups made while other static objects are being
// constructed can already return references to them.
constinit const Value ABSENT{};
constinit const Value::Items NO_ITEMS;
constinit const Value::Members NO_MEMBERS;

/// Searches from the end, so that the last of two decoded members with one name counts.
template <class Members>
auto findMember(Members& members, std::string_view key) -> decltype(&members[0].value) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->key == key) {
            return &member->value;
        }
    }
    return nullptr;
}

// A member whose value is absent counts as missing, so a record with such a member can equal one
// without it.
bool membersAreIn(const Value& some, const Value& other) {
    return std::ranges::all_of(
        some.members(), [&](const Value::Member& member) { return other.has(member.key) || member.value.isAbsent(); });
}

} // namespace

Value::Value(Kind byteKind, std::string_view bytes) : kind(byteKind) {
    // Node and bytes share one raw allocation, which is why release gives it back with operator
    // delete. No zero is added at the end, so readers must go by the size.
    auto* made = new (::operator new(sizeof(ByteNode) + bytes.size())) ByteNode;
    made->size = bytes.size();
    std::ranges::copy(bytes, made->data());
    content.node = made;
}

Value::Value(Kind containerKind, Items items, Members members) : kind(containerKind) {
    content.node = new ContainerNode{{}, false, std::move(items), std::move(members), {}};
}

// If the count drops to 1 between the load and the subtraction, fetch_sub returns 1 and this
// holder frees the node after all.
void Value::release() noexcept {
    // The only holder needs no locked instruction, and most values have only one.
    if (content.node->holders.load(std::memory_order_acquire) != 1 &&
        content.node->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    // Node has no virtual destructor, so the kind must choose the type. Deleting a container also
    // releases the values inside it.
    if (isContainer()) {
        delete static_cast<ContainerNode*>(content.node);
    } else {
        ::operator delete(content.node);
    }
}

Value Value::list() {
    return {Kind::List, {}, {}};
}

Value Value::list(std::initializer_list<Value> items) {
    return {Kind::List, items, {}};
}

Value Value::record() {
    return {Kind::Record, {}, {}};
}

Value Value::record(std::initializer_list<Member> members) {
    return {Kind::Record, {}, members};
}

Value Value::typed(std::string_view className, std::initializer_list<Member> members) {
    Value made = record(members);
    made.set_className(className);
    return made;
}

Value Value::date(double epochMs) {
    Value made = epochMs;
    // Date lies below the counted kinds, so the content stays a plain number and nothing is
    // released.
    made.kind = Kind::Date;
    return made;
}

Value Value::cycle(int levelsUp) {
    Value made = levelsUp;
    made.kind = Kind::Cycle;
    return made;
}

bool Value::equalsZero() const {
    // Text that spells no number parses as NaN, which never equals 0, so "abc" is not zero
    // although toNumber gives 0 for it.
    if (isText()) {
        return text::parseNumber(view()) == 0;
    }
    if (isList()) {
        return items().empty();
    }
    return (isBool() || isNumber()) && content.number == 0;
}

double Value::toNumber() const {
    // None is answered without reading the content, because a value that was moved from is absent
    // but still has its old bits there.
    const double number = isCounted() ? (isText() ? text::parseNumber(view()) : 0) : isNone() ? 0 : content.number;
    // Only text turns NaN into 0; a Double that is NaN stays NaN.
    return std::isnan(number) && isText() ? 0 : number;
}

int Value::toInt() const {
    return platform::toInt(toNumber());
}

int Value::toLeadingInt() const {
    // Works on the written form, so 1e21 becomes "1e+21" and gives 1, and a list of 7 and 8 gives
    // 7.
    return text::leadingInt(toText());
}

bool Value::toBool() const {
    if (isText()) {
        return !equalsZero();
    }
    if (isBool() || isNumber()) {
        return content.number != 0 && !std::isnan(content.number);
    }
    // Dates, records and lists count as true, even an empty list, for which equalsZero is true as
    // well.
    return !isNone();
}

std::string Value::toText() const {
    if (isBool()) {
        return toBool() ? "true" : "false";
    }
    if (isNumber() || kind == Kind::Date) {
        return text::fromNumber(content.number);
    }
    if (!isList()) {
        return std::string(view());
    }
    std::string joined;
    const char* separator = "";
    for (const Value& item : items()) {
        // The first pass adds nothing and later ones a comma. Inner lists run into the outer one,
        // and a null item leaves a gap: 1, null, 2 gives "1,,2".
        joined += std::exchange(separator, ",");
        joined += item.toText();
    }
    return joined;
}

std::string_view Value::view() const {
    if (!isCounted() || isContainer()) {
        return {};
    }
    auto* node = static_cast<ByteNode*>(content.node);
    // The view points into the node and is valid only while some value holds it.
    return {node->data(), node->size};
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = findMember(members(), key);
    return found != nullptr ? *found : ABSENT;
}

const Value& Value::itemAt(std::int64_t index) const {
    if (index >= 0 && index < size()) {
        return items()[index];
    }
    return (*this)[std::to_string(index)];
}

const Value::Items& Value::items() const {
    return isContainer() ? container().items : NO_ITEMS;
}

const Value::Members& Value::members() const {
    return isContainer() ? container().members : NO_MEMBERS;
}

Value& Value::set(std::string_view key, Value value) {
    // The value arrives as a copy, so setting a container as its own member makes the node shared.
    // Then edit splits off a new node and the member keeps the old content, so no cycle arises.
    edit(key) = std::move(value);
    return *this;
}

Value& Value::set(int key, Value value) {
    edit(key) = std::move(value);
    return *this;
}

// Use the reference at once: adding a member can move it, and after this value is copied, a write
// through it would reach the copy too.
Value& Value::edit(std::string_view key) {
    Members& own = ownContainer(Kind::Record).members;
    if (Value* found = findMember(own, key)) {
        return *found;
    }
    own.push_back({std::string(key), {}});
    return own.back().value;
}

Value& Value::edit(int key) {
    // An index equal to the size does not append but edits a member named by the number; push
    // appends.
    return key >= 0 && key < size() ? ownContainer(Kind::List).items[key] : edit(std::to_string(key));
}

Value& Value::remove(std::string_view key) {
    // Looking first spares a shared node the copy, and keeps a value that is no container from
    // becoming a record.
    if (findMember(members(), key) != nullptr) {
        std::erase_if(ownContainer(Kind::Record).members,
                      [name = std::string(key)](const Member& member) { return member.key == name; });
    }
    return *this;
}

Value& Value::merge(Value other) {
    // `other` holds its own share of the node, so merging a value into itself does not disturb
    // this loop. Items are not merged.
    for (const auto& [key, value] : other.members()) {
        set(key, value);
    }
    return *this;
}

Value& Value::push(Value item) {
    ownContainer(Kind::List).items.push_back(std::move(item));
    return *this;
}

std::string_view Value::get_className() const {
    return isContainer() ? container().className.view() : std::string_view();
}

void Value::set_className(Value name) {
    ownContainer(Kind::Record).className = std::move(name);
}

bool Value::get_restricted() const {
    return isContainer() && container().restricted;
}

void Value::set_restricted(bool restricted) {
    ownContainer(Kind::List).restricted = restricted;
}

bool Value::operator==(const Value& other) const {
    // Int and Double compare by number; other kinds must match, so a date never equals a number,
    // nor a List an ObjectVector.
    if (kind != other.kind && !(isNumber() && other.isNumber())) {
        return false;
    }
    if (!isCounted()) {
        return isNone() || content.number == other.content.number;
    }
    if (!isContainer()) {
        return view() == other.view();
    }
    // Looks both sides up by key, so with duplicate names the last one decides. A key missing in
    // `other` yields absent there, which differs from any present value.
    const auto isEqualInOther = [&](const Member& member) { return (*this)[member.key] == other[member.key]; };
    return get_className() == other.get_className() && get_restricted() == other.get_restricted() &&
           items() == other.items() && membersAreIn(other, *this) && std::ranges::all_of(members(), isEqualInOther);
}

const Value::ContainerNode& Value::container() const {
    return *static_cast<const ContainerNode*>(content.node);
}

// Gives a container node that no other value holds, ready to be changed. `ifNone` matters only
// when there is no container yet, and the old content is then dropped.
Value::ContainerNode& Value::ownContainer(Kind ifNone) {
    if (!isContainer()) {
        *this = Value(ifNone, {}, {});
    } else if (content.node->holders.load(std::memory_order_acquire) != 1) {
        const ContainerNode& shared = container();
        // Copies one level only: inner containers stay shared until they are edited themselves.
        // The setters below call ownContainer again, but the copy has a single holder, so that
        // ends at once.
        Value copy(kind, shared.items, shared.members);
        copy.set_className(shared.className);
        copy.set_restricted(shared.restricted);
        *this = std::move(copy);
    }
    return *static_cast<ContainerNode*>(content.node);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << (value.isAbsent() ? "absent" : json::write(value));
}

} // namespace platform
