/*
 * Checks how a value that may be absent, null, a scalar, a list or a record converts, is looked
 * up, edited and compared, along with the two parsers. JSON text becomes such values, and writing
 * them back as JSON shows their state after edits, while XML gives a tree of its own. Malformed
 * input is reported in two ways: JSON yields an absent value, XML throws.
 */
#include "platform/base/Value.h"
#include "platform/base/Json.h"
#include "platform/base/Xml.h"

#include <cmath>
#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Value, EveryKindConverts) {
    struct Case {
        Value value;
        double number;
        int leading;
        bool truth;
        bool zero;
        const char* text;
    };
    // The readings of one value can part: 1 << 32 has the leading int 0, not a clamped maximum;
    // "12a" is 0 as a number but leads with 12; a list leads with its first item, 7, though its
    // number is 0.
    const Case cases[] = {
        {Value(), 0, 0, false, false, ""},
        {nullptr, 0, 0, false, false, ""},
        {false, 0, 0, false, true, "false"},
        {true, 1, 0, true, false, "true"},
        {0, 0, 0, false, true, "0"},
        {-3.9, -3.9, -3, true, false, "-3.9"},
        {10001.0, 10001, 10001, true, false, "10001"},
        {std::int64_t{1} << 32, 0x1p32, 0, true, false, "4294967296"},
        {"", 0, 0, false, true, ""},
        {"0", 0, 0, false, true, "0"},
        {" 2.5 ", 2.5, 2, true, false, " 2.5 "},
        {"12a", 0, 12, true, false, "12a"},
        {Value::list(), 0, 0, true, true, ""},
        {Value::list({7, nullptr, "x"}), 0, 7, true, false, "7,,x"},
        {Value::record(), 0, 0, true, false, ""},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.value);
        EXPECT_EQ(expected.value.toNumber(), expected.number);
        EXPECT_EQ(expected.value.toLeadingInt(), expected.leading);
        EXPECT_EQ(expected.value.toBool(), expected.truth);
        EXPECT_EQ(expected.value.equalsZero(), expected.zero);
        EXPECT_EQ(expected.value.toText(), expected.text);
        // The one match is the row itself, so 0, false, "" and "0" all equal zero but not one
        // another.
        EXPECT_EQ(std::ranges::count(cases, expected.value, &Case::value), 1) << "each is told apart from the others";
    }
    // NaN stands outside the table because it never equals itself, so the comparison of numbers
    // would fail.
    EXPECT_FALSE(Value(NAN).toBool());
}

TEST(Value, WhatIsMissingReadsAsAbsent) {
    const Value answer = json::parse(R"({"list": [1, null], "gaps": {"5": "y"}, "none": null, "n": 3})");
    EXPECT_TRUE(answer["no"]["such"][0].isAbsent());
    EXPECT_TRUE(answer["n"]["field"].isAbsent());
    EXPECT_TRUE(answer["list"][2].isAbsent());
    EXPECT_TRUE(answer["list"][-1].isAbsent());
    EXPECT_TRUE(answer["list"][1].isNull());
    EXPECT_TRUE(answer.has("none"));
    // An integer index also finds a record's text key, here "5".
    EXPECT_EQ(answer["gaps"][5], "y");
    EXPECT_FALSE(answer["gaps"].hasLength());
    EXPECT_TRUE(answer["n"].items().empty());
}

TEST(Value, AChangeShowsInNoOtherCopy) {
    Value original = Value::typed("T", {{"b", Value::list({1})}, {"a", 1}});
    Value copy = original;
    copy.edit("b").push(2);
    // The value put in is the copy as it was before this call, so the result nests one level and
    // holds no cycle.
    copy.set("a", copy).set(9, true);
    EXPECT_EQ(json::write(original), R"({"b":[1],"a":1})");
    EXPECT_EQ(json::write(copy), R"({"b":[1,2],"a":{"b":[1,2],"a":1},"9":true})");
    EXPECT_EQ(copy.get_className(), "T");

    // The right side is a part of the value being overwritten and must survive that.
    copy = copy["b"];
    EXPECT_EQ(copy.set(0, "x"), Value::list({"x", 2}));
    EXPECT_EQ(original.merge(Value::record({{"a", 5}})).remove("b"), Value::typed("T", {{"a", 5}}));
}

TEST(Value, RecordsAreEqualInAnyOrder) {
    const Value record = Value::record({{"a", 1}, {"b", "x"}});
    EXPECT_EQ(record, Value::record({{"b", "x"}, {"a", 1.0}}));
    // Tried from both sides, since a comparison that walks only the smaller record would miss the
    // extra key.
    EXPECT_NE(record, Value::record({{"a", 1}}));
    EXPECT_NE(Value::record({{"a", 1}}), record);
    EXPECT_NE(record, Value::record({{"a", "1"}, {"b", "x"}}));
}

TEST(Json, BadTextIsAbsent) {
    for (const std::string& source :
         {std::string(), std::string("[1,"), std::string("[1] x"), std::string(5000, '[') + std::string(5000, ']')}) {
        EXPECT_TRUE(json::parse(source).isAbsent()) << source.substr(0, 10);
    }
}

TEST(Xml, GivesAttributesChildrenAndText) {
    const Xml root = Xml::parse(R"(<?xml version="1.0"?><a n="-2.5" s="&lt;é"><b>one</b><!-- no --><b/></a>)");
    EXPECT_EQ(root.attribute("s"), "<é");
    EXPECT_EQ(root.number("n"), -2.5);
    EXPECT_EQ(root.integer("missing", 7), 7);
    EXPECT_EQ(root.children.size(), 2U);
    EXPECT_EQ(root.child("b").text, "one");
    // A missing child can itself be asked for a child, so lookups chain without a check at each
    // level.
    EXPECT_FALSE(root.child("c").child("d"));
    EXPECT_THROW(Xml::parse("<a><b></a>"), std::runtime_error);
}

} // namespace
} // namespace platform
