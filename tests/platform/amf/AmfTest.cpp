/*
 * Checks the AMF codec byte for byte, first for single AMF3 values and then for whole packets,
 * whose envelope is AMF0 with AMF3 values inside. Expected wire data is written as hex, turned
 * into bytes by fromHex, and compared with what encode gives, while decoded results are compared
 * as Value trees. Input that is cut short, refers to nothing, or unfolds to too much depth or size
 * must end in an Error.
 */
#include "platform/amf/ClassAliases.h"
#include "platform/amf/Packet.h"
#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace platform::amf {
namespace {

using Kind = Value::Kind;
using json::parse;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two digits make one byte, so the hex must have an even length: a lone last digit would become a
// byte of its own. A character that is no hex digit at the start of a pair makes stoi throw.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string repeated(std::string_view piece, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) {
        whole += piece;
    }
    return whole;
}

Value container(Kind kind, Value::Items items, std::string_view className = {}, bool restricted = false) {
    Value made(kind, std::move(items), {});
    made.set_className(className);
    made.set_restricted(restricted);
    return made;
}

Value item(int id, const char* name) {
    return Value::typed("test.Item", {{"id", id}, {"name", name}});
}

TEST(Amf, ReadsAndWritesEveryKindOfValue) {
    // In a typed vector the class name is written once, in the vector's header. The first object
    // then names its class by string reference 0, and the second is just 0a01 and its value, since
    // 01 points back to the first object's traits.
    const Value bare1 = Value::typed("test.Item", {{"id", 1}});
    const Value bare2 = Value::typed("test.Item", {{"id", 2}});
    // The second use of this list is written as 0904, a reference to object 2. The outer list is
    // object 0 and the date object 1, so dates take a place in the table too.
    const Value shared = Value::list({1});
    // Lengths and references share one number whose lowest bit tells them apart: 0603 starts a
    // string of one byte, 0600 is string 0 again. The empty string is written as 0601 each time
    // and takes no place in the table, so "b" is string 1. Integers hold 29 bits, which is why
    // 268435456 turns into a double while -268435456 still fits in four bytes. Value::cycle(n)
    // stands for the nth container outwards, with 1 the one that directly holds it.
    const std::pair<const char*, Value> cases[] = {
        {"09090100010203", Value::list({Value(), nullptr, false, true})},
        {"0619c3a9e697a5e69cacf09f9880", "é日本😀"},
        {"090d010603610601060362060006010602", parse(R"(["a","","b","a","","b"])")},
        {"0907010a0b010569640400036e060372010a01000401020604010a0100040202060401",
         parse(R"([{"id":0,"n":"r"},{"id":1,"n":"r"},{"id":2,"n":"r"}])")},
        {"048100", 128},
        {"04818000", 16384},
        {"04ffff7f", 2097151},
        {"0480c08000", 2097152},
        {"04ffffffff", -1},
        {"04c0808000", -268435456},
        {"0541b0000000000000", 268435456},
        {"08014276f6435cc88000", Value::date(1577934245000)},
        {"0c070001ff", Value(Kind::Bytes, std::string_view("\x00\x01\xff", 3))},
        {"0a2313746573742e4974656d056964096e616d650401060361", item(1, "a")},
        {"0909010a0b01036b0401010a2313746573742e4974656d056964096e616d6504010603610a01037a0402010a050402060362",
         Value::list({parse(R"({"k":1})"), item(1, "a"), parse(R"({"z":2})"), item(2, "b")})},
        {"0a1301010401", Value::record({{"", 1}})},
        {"0a0b01056d650a0001", Value::record({{"me", Value::cycle(1)}})},
        {"0903010903010900", Value::list({Value::list({Value::cycle(2)})})},
        {"0907010801000000000000000009030104010904", Value::list({Value::date(0), shared, shared})},
        {"0903036b06037601060378", Value::list({"x"}).set("k", "v")},
        {"0d070080000000ffffffff7fffffff", container(Kind::IntVector, {INT32_MIN, -1, INT32_MAX})},
        {"0e0301ffffffff", container(Kind::UintVector, {UINT32_MAX}, "", true)},
        {"0f03003ff8000000000000", container(Kind::DoubleVector, {1.5})},
        {"10050013746573742e4974656d0a130005696404010a010402",
         container(Kind::ObjectVector, {bare1, bare2}, "test.Item")},
        {"11050006036b0304070600", container(Kind::Dictionary, {"k", true, 7, "k"})},
        {"0b093c612f3e", Value(Kind::Xml, "<a/>")},
        {"07093c612f3e", Value(Kind::XmlDocument, "<a/>")},
    };
    for (const auto& [hex, value] : cases) {
        SCOPED_TRACE(hex);
        const Bytes bytes = fromHex(hex);
        // Both directions are checked, so a row must hold exactly the bytes that encode chooses.
        // Another valid spelling of the same value would decode but fail the second check.
        EXPECT_EQ(decode(bytes), value);
        EXPECT_EQ(encode(value), bytes);
        // Every shorter prefix must throw, the empty one included.
        for (size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(decode(ByteView(bytes).first(size)), Error);
        }
    }
}

TEST(Amf, AliasesDecideWhichClassesAreKnown) {
    ClassAliases aliases;
    const Bytes typed = encode(item(1, "a"));
    EXPECT_EQ(decode(typed, &aliases), parse(R"({"id":1,"name":"a"})"));
    aliases.add("test.Item");
    EXPECT_EQ(decode(typed, &aliases), item(1, "a"));

    // 07 marks traits of an external class, "W" is its name and 0405 the integer 5 as its body.
    // The format gives no length for such a body, so an unknown external class can't be skipped
    // and is an error, unlike the unknown test.Item above, which becomes a plain record.
    const Bytes external = fromHex("0a0703570405");
    EXPECT_THROW(decode(external, &aliases), Error);
    aliases.addExternal("W");
    EXPECT_EQ(decode(external, &aliases), container(Kind::External, {5}, "W"));
    EXPECT_EQ(encode(decode(external, &aliases)), external);
}

TEST(Amf, HostileInputIsAnError) {
    // Sharing makes these small on the wire, and enormous or endless to whoever walks them.
    Value doubling = Value::list();
    // Each round holds the previous list twice, so 61 lists unfold to 2^60 copies of the
    // innermost.
    for (int i = 0; i < 60; ++i) {
        doubling = Value::list({doubling, doubling});
    }
    Value chain = Value::list({Value::list()});
    // Each new item wraps the one before it, which is already written and goes out as a reference.
    // The bytes nest only a few levels, but following the references leads some 300 deep, so the
    // depth limit must count through them.
    for (int i = 0; i < 300; ++i) {
        chain.push(Value::list({chain[i]}));
    }
    // 200 objects that share traits with one member, whose name is a megabyte long.
    Bytes longKeys = fromHex("098311010a130180c08001" + repeated("6b", 1 << 20) + "01" + repeated("0a0101", 199));

    // The "cut off" rows claim huge counts, such as 268435455 items in 09ffffffff01, with almost
    // nothing behind them. The chain and the doubled lists are encoded while this table is built,
    // so encode has to accept what decode refuses.
    const std::pair<Bytes, const char*> cases[] = {
        {fromHex("0600"), "string that is not there"},
        {fromHex("0903010a02"), "object that is not there"},
        {fromHex("0a05"), "traits that are not there"},
        {fromHex("1201"), "unknown kind"},
        {fromHex("0101"), "follow the end"},
        {fromHex("09ffffffff01"), "cut off"},
        {fromHex("0cffffffff"), "cut off"},
        {fromHex("11ffffffff00"), "cut off"},
        {fromHex("0afffffff301"), "cut off"},
        {fromHex(repeated("090301", 10000) + "01"), "too deeply"},
        {encode(chain), "too deeply"},
        {encode(doubling), "too large"},
        {std::move(longKeys), "too large"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { decode(hostile.first); }, ThrowsMessage<Error>(HasSubstr(hostile.second)));
    }
}

TEST(AmfPacket, WritesCallsAndFaultsAsAGatewayExpects) {
    const Message call = Message::call("T.three", "/1", parse(R"([1,"a",{"k":null}])"));
    // A call's arguments form an AMF0 array, 0a and a count, in which each argument switches to
    // AMF3 with the marker 11. The fault stays in AMF0 throughout and goes to the call's response
    // name, "/1", with "/onStatus" added.
    const std::pair<const char*, Packet> cases[] = {
        {"0003000000010009542e6e6f7468696e6700022f31000000050a00000000",
         {.messages = {Message::call("T.nothing", "/1", Value::list())}}},
        {"0003000000010007542e746872656500022f31000000140a0000000311040111060361110a0b01036b0101",
         {.messages = {call}}},
        {"000000000001000b2f312f6f6e53746174757300046e756c6c0000003f0300096661756c74436f6465004045000000000000000b66617"
         "56c74537472696e670200076e6f206c75636b000b6661756c7444657461696c020000000009",
         {.version = 0, .messages = {Message::faultOf(call, 42, "no luck")}}},
    };
    for (const auto& [hex, packet] : cases) {
        EXPECT_EQ(packet.encode(), fromHex(hex));
        EXPECT_EQ(Packet::decode(fromHex(hex)).messages.at(0).body, packet.messages[0].body);
    }
}

TEST(AmfPacket, ReadsAGatewaysAnswers) {
    const std::string amf0Answer = "000000000001000b2f312f6f6e526573756c74000000000001";
    // The stated body length can't be relied on: it is ffffffff in the first row, and amf0Answer
    // says 1 whatever is appended to it. The body has to end where its own markers end. In the
    // last row the typed object is reference 1, because the array around it is reference 0.
    const std::pair<std::string, Value> cases[] = {
        {"000300000001000b2f312f6f6e526573756c740000ffffffff110a0b0103610905010401060001", parse(R"({"a":[1,"a"]})")},
        {"000000000001000b2f312f6f6e526573756c7400046e756c6c0000003911091101040004ffffffff04bfffffff0541b00000000000000"
         "4c080800005c1b00000010000000541d954fc40000000054000000000000000",
         parse("[0,-1,268435455,268435456,-268435456,-268435457,1700000000,2]")},
        {"000000000001000b2f312f6f6e526573756c7400046e756c6c0000003211090d01090101090501040104020a0b0103610401010a0b010"
         "3310603780335060379010903036b0603760106040a0b0101",
         parse(R"([[],[1,2],{"a":1},{"1":"x","5":"y"}])").push(Value::list({"x"}).set("k", "v")).push(Value::record())},
        {"000000000001000b2f312f6f6e526573756c7400046e756c6c0000002c110905010a0b01056964060331096e616d650607e38182096e6"
         "f746501010a0b010006033204060608060101",
         parse(R"([{"id":"1","name":"あ","note":null},{"id":"2","name":"あ","note":""}])")},
        {amf0Answer + "0a000000040101060c00000001610b00000000000000000000",
         Value::list({true, Value(), "a", Value::date(0)})},
        {amf0Answer + "08000000010001300500016b0100000009", Value::list({nullptr}).set("k", false)},
        {amf0Answer + "0a0000000210000154000161070000000009070001",
         Value::listOf(std::vector(2, Value::typed("T", {{"a", Value::cycle(2)}})))},
    };
    for (const auto& [hex, body] : cases) {
        SCOPED_TRACE(hex);
        const Bytes bytes = fromHex(hex);
        const Message answer = Packet::decode(bytes).messages.at(0);
        EXPECT_EQ(answer.target, "/1/onResult");
        EXPECT_EQ(answer.body, body);
        for (size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(Packet::decode(ByteView(bytes).first(size)), Error);
        }
    }
    EXPECT_THROW(Packet::decode(fromHex(amf0Answer + repeated("0a00000001", 10000) + "05")), Error);
    EXPECT_THROW(Packet::decode(fromHex(amf0Answer + "0affffffff")), Error);
}

TEST(AmfPacket, ReferencesRunAcrossArgumentsButNotAcrossMessages) {
    const Message call = Message::call("a", "/1", Value::list({"x", "x"}));
    // The second "x" is 0600, string 0 of this message. The header above wrote the same string,
    // yet each message spells it out again, since the tables start empty for each header value and
    // message body.
    const std::string message = "00016100022f310000000c0a0000000211060378110600";
    const Bytes bytes = Packet{.headers = {{"h", true, Value::list({"x"})}}, .messages = {call, call}}.encode();
    EXPECT_EQ(bytes, fromHex("000300010001680100000007110903010603780002" + message + message));

    const Packet read = Packet::decode(bytes);
    EXPECT_EQ(read.headers.at(0).value, Value::list({"x"}));
    EXPECT_EQ(read.messages.at(1).body, call.body);
    EXPECT_THROW(Packet::decode(fromHex("000300000002" + message + "00016100022f3200000003110600")), Error);
}

} // namespace
} // namespace platform::amf
