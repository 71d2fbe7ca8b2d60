#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Loosely typed data, as it comes from the server or the store. Reading never fails: what is not there is absent,
/// and every kind converts to a number, a text and a truth value.
///
///     Value answer = Value::record({{"result", true}, {"ids", Value::list({1, 2})}});
///     answer.edit("ids").push(3);
///     answer["ids"][2].toInt();      // 3
///     answer["no"]["such"].toInt();  // 0
///
/// Copies share their content until one of them is changed, so copying is cheap, a change never shows in another
/// copy, and copies may go to other threads.
class Value {
public:
    enum class Kind : std::uint8_t {
        Absent,
        Null,
        Bool,
        Int,
        Double,
        /// Milliseconds since the Unix epoch.
        Date,
        /// Stands where decoded data pointed back at a container around it; `toInt` says how many levels up.
        /// A value therefore never contains itself.
        Cycle,
        // The kinds that hold a run of bytes:
        Text,
        Bytes,
        Xml,
        XmlDocument,
        // The kinds that hold items, members or both:
        List,
        IntVector,
        UintVector,
        DoubleVector,
        ObjectVector,
        Record,
        /// Its items are keys and values in turn.
        Dictionary,
        /// An object of a class that writes itself; its one item is what it wrote.
        External,
    };

    struct Member;
    using Items = std::vector<Value>;
    using Members = std::vector<Member>;

    /// The absent value.
    constexpr Value() = default;
    constexpr Value(std::nullptr_t) : kind(Kind::Null) {}
    template <std::integral Whole>
    Value(Whole whole) : kind(std::same_as<Whole, bool> ? Kind::Bool : Kind::Int) {
        content.number = static_cast<double>(whole);
        if (content.number < INT32_MIN || content.number > INT32_MAX) {
            kind = Kind::Double;
        }
    }
    Value(double number) : kind(Kind::Double) { content.number = number; }
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(std::string_view text) : Value(Kind::Text, text) {}
    /// One of the kinds that hold a run of bytes.
    Value(Kind byteKind, std::string_view bytes);
    /// One of the kinds that hold items or members.
    Value(Kind containerKind, Items items, Members members);

    static Value list();
    static Value list(std::initializer_list<Value> items);
    static Value record();
    static Value record(std::initializer_list<Member> members);
    /// A record that carries a class name.
    static Value typed(std::string_view className, std::initializer_list<Member> members);
    static Value date(double epochMs);
    static Value cycle(int levelsUp);

    /// A list of the elements of any range, or of what `convert` makes of each.
    template <class Range>
    static Value listOf(const Range& range) {
        return listOf(range, [](const auto& element) { return Value(element); });
    }
    template <class Range, class Convert>
    static Value listOf(const Range& range, Convert convert) {
        Value made = list();
        for (const auto& element : range) {
            made.push(convert(element));
        }
        return made;
    }

    Value(const Value& other) noexcept : kind(other.kind), content(other.content) {
        if (isCounted()) {
            content.node->holders.fetch_add(1, std::memory_order_relaxed);
        }
    }
    Value(Value&& other) noexcept : kind(std::exchange(other.kind, Kind::Absent)), content(other.content) {}
    Value& operator=(Value other) noexcept {
        std::swap(kind, other.kind);
        std::swap(content, other.content);
        return *this;
    }
    constexpr ~Value() {
        if (isCounted()) {
            release();
        }
    }

    Kind get_kind() const { return kind; }
    bool isAbsent() const { return kind == Kind::Absent; }
    bool isNull() const { return kind == Kind::Null; }
    /// Null or absent; 0, false and the empty text are something.
    bool isNone() const { return isAbsent() || isNull(); }
    bool isBool() const { return kind == Kind::Bool; }
    bool isNumber() const { return kind == Kind::Int || kind == Kind::Double; }
    bool isText() const { return kind == Kind::Text; }
    /// A list or a vector.
    bool isList() const { return kind >= Kind::List && kind <= Kind::ObjectVector; }
    bool isRecord() const { return kind == Kind::Record; }
    /// Lists and texts have a length, even of 0; a record or a number has none.
    bool hasLength() const { return isList() || isText(); }
    /// Loosely equal to 0: 0, false, "0", "" or an empty list, but neither null nor absent.
    bool equalsZero() const;

    /// Numeric text gives its number and true gives 1; whatever is no number gives 0.
    double toNumber() const;
    /// `toNumber`, cut toward zero and wrapped to 32 bits.
    int toInt() const;
    /// The integer that the text form begins with: "12a" gives 12, 3.9 gives 3, "x" and true give 0.
    int toLeadingInt() const;
    /// False for none, false, 0, NaN and the empty text. Numeric text counts as its number, so "0" is false too.
    bool toBool() const;
    /// The text form: 10001.0 gives "10001", a list its items with commas between them, and none the empty text.
    std::string toText() const;
    /// The content of a text, of XML or of bytes, without a copy; empty for every other kind.
    std::string_view view() const;

    /// The member of that name, or absent.
    const Value& operator[](std::string_view key) const;
    /// The item at that place, else the member named by the number (a list with gaps arrives so), or absent.
    template <std::integral Index>
    const Value& operator[](Index index) const {
        return itemAt(static_cast<std::int64_t>(index));
    }
    /// Whether there is such a member or item; a null one counts.
    bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }
    bool has(int index) const { return !itemAt(index).isAbsent(); }
    /// The number of items; 0 for a record and for whatever is no container.
    int size() const { return static_cast<int>(items().size()); }
    /// Empty for whatever has none.
    const Items& items() const;
    /// In the order in which they were added; empty for whatever has none.
    const Members& members() const;

    /// Adds or replaces a member. A value that is no container becomes a record first.
    Value& set(std::string_view key, Value value);
    /// Replaces an item of a list; otherwise sets the member named by the number.
    Value& set(int key, Value value);
    /// The member itself, to be changed in place; added as absent when it is missing.
    Value& edit(std::string_view key);
    Value& edit(int key);
    Value& remove(std::string_view key);
    /// Sets every member of `other`.
    Value& merge(Value other);
    /// Appends an item. A value that is no container becomes a list first.
    Value& push(Value item);

    /// The class of a typed record, or of an object vector's items; empty when there is none.
    std::string_view get_className() const;
    /// Takes a text value, so that many records can share one name.
    void set_className(Value name);
    /// Whether a vector's length is fixed, or a dictionary's keys are weak.
    bool get_restricted() const;
    void set_restricted(bool restricted);
    /// The same for all copies that share their content; null for the kinds that hold none.
    const void* get_identity() const { return isCounted() ? content.node : nullptr; }

    /// Strict and deep, except that 1 equals 1.0 and the order of members does not count.
    bool operator==(const Value& other) const;

private:
    struct Node {
        std::atomic<int> holders = 1;
    };
    struct ByteNode;
    struct ContainerNode;

    constexpr bool isCounted() const { return kind >= Kind::Text; }
    bool isContainer() const { return kind >= Kind::List; }
    const ContainerNode& container() const;
    ContainerNode& ownContainer(Kind ifNone);
    const Value& itemAt(std::int64_t index) const;
    void release() noexcept;

    Kind kind = Kind::Absent;
    union {
        double number = 0;
        Node* node;
    } content;
};

struct Value::Member {
    std::string key;
    Value value;
};

/// Writes the value as JSON, for logs and failed tests.
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace platform
