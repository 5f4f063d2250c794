// The writer on graphs built by code: the collection shapes and value kinds the save files use
// must come out exactly as the real serializer wrote them (tests/fixtures/nrbf), and what the
// writer produces must read back to the same graph.
#include <gtest/gtest.h>

#include <string>

#include "platform/DataFolder.h"
#include "save/DateTime.h"
#include "save/RecordNrbf.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Describe.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"
#include "support/TestSupport.h"

namespace {

using nrbf::DeclaredType;
using nrbf::Document;
using nrbf::PrimitiveType;
using nrbf::Value;
using nrbf::dotnet::TypeArg;

// Both names become part of the written bytes, so one changed character here makes the point list
// comparisons fail against their fixtures.
const std::string kTestLibrary =
    "System.Runtime.Serialization.Formatters.Tests, Version=4.0.3.0, Culture=neutral, "
    "PublicKeyToken=9d77cc7ad39b68eb";
const std::string kPoint = "System.Runtime.Serialization.Formatters.Tests.Point";

// An unreadable fixture gives the text "<missing>", so the comparison fails and prints that text
// instead of throwing on an empty result.
std::string Vector(const std::string& name) {
    return platform::DataFolder::ReadFile(testsupport::Fixture("nrbf/" + name + ".bin"))
        .value_or("<missing>");
}

// A failed write is recorded with EXPECT because ASSERT cannot be used in a function that returns
// a value. The caller then goes on with an empty string.
std::string Bytes(const Document& doc) {
    auto bytes = nrbf::Write(doc);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Writes, reads back and checks the graph survived; returns the bytes.
std::string RoundTrip(const Document& doc) {
    const std::string bytes = Bytes(doc);
    auto back = nrbf::Read(bytes);
    // The check is repeated as a condition because EXPECT does not stop the function, and the
    // graph may only be dereferenced when the read succeeded.
    EXPECT_TRUE(back) << back.error();
    if (back) {
        EXPECT_TRUE(nrbf::Equivalent(doc, *back)) << nrbf::Describe(doc) << "\n" << nrbf::Describe(*back);
    }
    return bytes;
}

std::vector<Value> Ints(std::initializer_list<int32_t> values) {
    std::vector<Value> out;
    for (int32_t v : values) out.push_back(Value::Int32(v));
    return out;
}

// The layout is added again for every point, so a list of two points describes the same class
// twice and must still come out as the fixture has it.
Value Point(Document& doc, int32_t x, int32_t y) {
    const uint32_t layout = doc.AddLayout(
        {kPoint,
         kTestLibrary,
         true,
         {"X", "Y"},
         {DeclaredType::Primitive(PrimitiveType::Int32), DeclaredType::Primitive(PrimitiveType::Int32)}});
    // Values are matched to members by position, so x and y must stay in the order of the names
    // "X", "Y" in the layout.
    return Value::Ref(doc.AddClass(layout, {Value::Int32(x), Value::Int32(y)}));
}

// An enumeration value as the serializer boxes it: a value type with the single member value__.
nrbf::NodeId Enum(Document& doc, const std::string& type, const std::string& library, int32_t value) {
    const uint32_t layout =
        doc.AddLayout({type, library, true, {"value__"}, {DeclaredType::Primitive(PrimitiveType::Int32)}});
    // The last argument marks the node as a value type, which is written inline where it is used
    // instead of as a shared object.
    return doc.AddClass(layout, {Value::Int32(value)}, true);
}

TEST(NrbfWriter, GenericListsMatchTheSerializer) {
    struct Case {
        const char* vector;
        std::vector<Value> items;
        nrbf::dotnet::ListShape shape;
    };
    // Default shape = a list filled by adds; the others were made with a capacity or from an array.
    const Case ints[] = {{"list_int_1to5_netfx461", Ints({1, 2, 3, 4, 5}), {}},
                         {"list_int_empty_netfx461", {}, {}},
                         {"list_int_capacity27_netfx461", {}, {27, 0}}};
    for (const Case& c : ints) {
        SCOPED_TRACE(c.vector);
        Document doc;
        doc.root = nrbf::dotnet::AddList(doc, TypeArg::Primitive(PrimitiveType::Int32), c.items, c.shape);
        EXPECT_EQ(RoundTrip(doc), Vector(c.vector));
    }

    Document points;
    // The points must be added to the same document as the list: a Ref holds only a node id, which
    // means nothing in another document.
    std::vector<Value> items{Point(points, 1, 2), Point(points, 4, 3)};
    // The shape {2, 0} gives an array of exactly two slots. The default shape would give four
    // slots for two items, as a list filled by adds has.
    points.root = nrbf::dotnet::AddList(points, TypeArg::Class(kPoint, kTestLibrary), items, {2, 0});
    EXPECT_EQ(RoundTrip(points), Vector("list_point_2_netfx461"));

    Document none;
    // With no items there is no record to take the element type from, so the class and library
    // names can only come from the TypeArg.
    none.root = nrbf::dotnet::AddList(none, TypeArg::Class(kPoint, kTestLibrary), {});
    EXPECT_EQ(RoundTrip(none), Vector("list_point_empty_netfx461"));
}

TEST(NrbfWriter, DictionariesMatchTheSerializer) {
    Document strings;
    // The lambda adds to the captured document. Braced lists are evaluated left to right, so the
    // strings are added in the order a, 1, b, 2 with every compiler.
    auto s = [&](const char* text) { return Value::Ref(strings.AddString(text)); };
    strings.root = nrbf::dotnet::AddDictionary(strings, TypeArg::String(), TypeArg::String(),
                                               {{s("a"), s("1")}, {s("b"), s("2")}});
    EXPECT_EQ(RoundTrip(strings), Vector("dict_string_string_netfx461"));

    Document intString;
    // The Int32 keys sit in the pairs as plain values, while each text is a node of its own that
    // the pair refers to.
    intString.root =
        nrbf::dotnet::AddDictionary(intString, TypeArg::Primitive(PrimitiveType::Int32), TypeArg::String(),
                                    {{Value::Int32(1), Value::Ref(intString.AddString("test"))},
                                     {Value::Int32(2), Value::Ref(intString.AddString("another test"))}});
    EXPECT_EQ(RoundTrip(intString), Vector("dict_int_string_netfx461"));

    const TypeArg i32 = TypeArg::Primitive(PrimitiveType::Int32);
    Document empty;
    empty.root = nrbf::dotnet::AddDictionary(empty, i32, i32, {});
    EXPECT_EQ(RoundTrip(empty), Vector("dict_int_int_empty_netfx461"));

    Document capacity4;  // made with a capacity of 4: buckets, but never an add
    // The 7 is the bucket count the growth test below expects for four entries, and the 0 goes
    // with a dictionary that was never added to.
    capacity4.root = nrbf::dotnet::AddDictionary(capacity4, i32, i32, {}, {0, 7});
    EXPECT_EQ(RoundTrip(capacity4), Vector("dict_int_int_capacity4_netfx461"));
}

TEST(NrbfWriter, DictionaryGrowthFollowsThePrimeTable) {
    // The counts lie on both sides of the growth steps. A full table doubles and takes the next
    // prime of the table: 3 doubles to 6 and gives 7, 7 to 14 and gives 17, 17 to 34 and gives 37.
    // Eleven entries therefore have 17 buckets, although 11 is itself a prime.
    const std::pair<size_t, int32_t> cases[] = {{0, 0}, {1, 3},  {3, 3},   {4, 7},
                                                {7, 7}, {8, 17}, {11, 17}, {18, 37}};
    for (auto [count, buckets] : cases)
        EXPECT_EQ(nrbf::dotnet::DictionaryHashSizeAfterAdds(count), buckets) << count;
    // A list starts with 4 slots at its first add and doubles when full, so the fifth item gives
    // 8, and 1000 items need eight doublings: 4 * 256 = 1024.
    const std::pair<size_t, int32_t> lists[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {1000, 1024}};
    for (auto [count, capacity] : lists)
        EXPECT_EQ(nrbf::dotnet::ListCapacityAfterAdds(count), capacity) << count;
}

TEST(NrbfWriter, StringsMatchTheSerializer) {
    // The last text is two characters of three UTF-8 bytes each. Its length prefix counts bytes,
    // so it must be 6; a writer that counted characters would fail here.
    const std::pair<const char*, const char*> roots[] = {{"string_c_netfx461", "c"},
                                                         {"string_empty_netfx461", ""},
                                                         {"string_nihao_utf8_netfx461", "\u4F60\u597D"}};
    for (auto [vector, text] : roots) {
        Document doc;
        doc.root = doc.AddString(text);
        EXPECT_EQ(RoundTrip(doc), Vector(vector)) << vector;
    }
    Document array;
    // The length {2} is given apart from the items, so the two must be kept in step when a word is
    // added.
    nrbf::ArrayNode words{nrbf::ArrayShape::Single,
                          {2},
                          {},
                          DeclaredType::String(),
                          {Value::Ref(array.AddString("hello")), Value::Ref(array.AddString("world"))}};
    array.root = array.AddArray(std::move(words));
    EXPECT_EQ(RoundTrip(array), Vector("string_array_hello_world_netfx461"));
}

TEST(NrbfWriter, DateTimesCarryTicksAndKindLikeTheSerializer) {
    // Our calendar and kind bits against the serializer's: 1990-11-24 local, 25 UTC, 26 unspecified.
    Document doc;
    // The length 3 is fixed here while the items are still empty; the loop below has to add
    // exactly that many.
    nrbf::ArrayNode dates{
        nrbf::ArrayShape::Single, {3}, {}, DeclaredType::Primitive(PrimitiveType::DateTime), {}};
    const DateTimeKind kinds[] = {DateTimeKind::Local, DateTimeKind::Utc, DateTimeKind::Unspecified};
    // The index picks both the day and the kind: 0 is the 24th as local time, 1 the 25th as UTC, 2
    // the 26th as unspecified.
    for (int i = 0; i < 3; ++i)
        dates.items.push_back(
            Value::DateTime(DateTime::FromCivil(1990, 11, 24 + i, 0, 0, 0, 0, kinds[i])->ToBinaryRaw()));
    doc.root = doc.AddArray(std::move(dates));
    EXPECT_EQ(RoundTrip(doc), Vector("datetime_array_local_utc_unspecified_netfx461"));

    // The boxed form: System.DateTime with ticks and dateData.
    Document boxed;
    // No kind is passed here. The ticks serve for both members below because an unspecified kind
    // sets no bits in dateData, which leaves it equal to the ticks.
    const int64_t ticks = DateTime::FromCivil(1990, 11, 23)->ticks;
    const uint32_t layout = boxed.AddLayout(
        {"System.DateTime",
         "",
         true,
         {"ticks", "dateData"},
         {DeclaredType::Primitive(PrimitiveType::Int64), DeclaredType::Primitive(PrimitiveType::UInt64)}});
    boxed.root =
        boxed.AddClass(layout, {Value::Int64(ticks), Value::UInt64(static_cast<uint64_t>(ticks))}, true);
    EXPECT_EQ(RoundTrip(boxed), Vector("datetime_1990_11_23_netfx461"));
}

TEST(NrbfWriter, EnumerationsAreNestedValueRecordsLikeTheSerializer) {
    Document monday;
    monday.root = Enum(monday, "System.DayOfWeek", "", 1);
    EXPECT_EQ(RoundTrip(monday), Vector("enum_dayofweek_monday_netfx461"));

    Document attributes;  // an enumeration of another library: the library record comes first
    attributes.root = Enum(attributes, "System.CodeDom.MemberAttributes",
                           "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089", 1);
    EXPECT_EQ(RoundTrip(attributes), Vector("enum_memberattributes_abstract_netfx461"));

    Document week;  // inline with negative ids, the layout described once
    nrbf::ArrayNode days{
        nrbf::ArrayShape::Single, {5}, {}, DeclaredType::SystemClass("System.DayOfWeek"), {}};
    // DayOfWeek counts from Sunday as 0, so 1 to 5 are Monday to Friday. Each call hands in the
    // same layout again, yet the output must describe it only once.
    for (int32_t d = 1; d <= 5; ++d) days.items.push_back(Value::Ref(Enum(week, "System.DayOfWeek", "", d)));
    week.root = week.AddArray(std::move(days));
    EXPECT_EQ(RoundTrip(week), Vector("dayofweek_array_mon_to_fri_netfx461"));
}

// Our own records use the same rules; no serializer output of them exists, so this pins the
// shape: class names, member order and types, the library, enumerations nested, unused slots null.
TEST(NrbfWriter, SaveRecordListHasTheRecordShape) {
    // The two records differ in every member, so values that were swapped or taken from the wrong
    // record would show in the text below.
    Save::SaveList<SaveLevel> levels{{1, 3, LOCK_STATE::COMPLETE, false}, {2, 0, LOCK_STATE::OPEN, true}};
    Document doc;
    doc.root = Save::detail::EncodeList(doc, levels);
    const std::string lib = std::string(Save::detail::kRecordLibrary);
    // Two items give an array of four slots, the last two null, because the list is encoded as if
    // filled by adds; _version=2 counts those two adds.
    EXPECT_EQ(nrbf::Describe(doc),
              "System.Collections.Generic.List`1[[SaveLevel, " + lib +
                  "]]{_items=SaveLevel[4]{"
                  "SaveLevel{level=1,star=3,state=LOCK_STATE{value__=2},enableAdsSplash=false},"
                  "SaveLevel{level=2,star=0,state=LOCK_STATE{value__=1},enableAdsSplash=true},null,null},_"
                  "size=2,_version=2}");
    // The path runs from the list to its _items array, then to the first record, and from there to
    // the index of the record's layout.
    const nrbf::ClassLayout& record =
        doc.layouts[doc.Class(doc.Array(doc.Member(doc.root, "_items")->node())->items[0].node())->layout];
    EXPECT_EQ(record.library, lib);
    // Index 2 is the state, after level and star. The enumeration must be declared with the same
    // library as the record that holds it.
    EXPECT_EQ(record.memberTypes[2], DeclaredType::Class("LOCK_STATE", lib));
    // Member 0 of the list is _items. Its array type must name the record library, although the
    // list itself is a System class.
    EXPECT_EQ(doc.LayoutOf(*doc.Class(doc.root)).memberTypes[0], DeclaredType::Class("SaveLevel[]", lib));

    const std::string bytes = RoundTrip(doc);
    auto back = nrbf::Read(bytes);
    ASSERT_TRUE(back);
    // Decoding starts from the bytes that were read back, not from the document built above, so it
    // covers the whole way from a record to bytes and back.
    auto decoded = Save::detail::DecodeList<SaveLevel>(*back, Value::Ref(back->root));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*decoded, levels);

    SaveLocalUserData local;
    local.lastLoginDate = *DateTime::FromCivil(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Local);
    Document one;
    one.root = Save::detail::EncodeRecord(one, local);
    // As a member the date must be declared as a primitive, unlike the boxed System.DateTime
    // record with ticks and dateData tested above.
    EXPECT_EQ(one.LayoutOf(*one.Class(one.root)).memberTypes[0],
              DeclaredType::Primitive(PrimitiveType::DateTime));
    auto again = nrbf::Read(RoundTrip(one));
    ASSERT_TRUE(again);
    auto record2 = Save::detail::DecodeRecord<SaveLocalUserData>(*again, Value::Ref(again->root));
    ASSERT_TRUE(record2) << record2.error();
    EXPECT_EQ(*record2, local);
}

TEST(NrbfWriter, RefusesGraphsItCannotWrite) {
    // The helper below drops the index that AddLayout returns. The constant 0 holds because the
    // layout is the first one in an empty document.
    const uint32_t intLayout = 0;
    auto withLayout = [&](Document& doc) {
        doc.AddLayout({"Holder", "", true, {"v"}, {DeclaredType::Primitive(PrimitiveType::Int32)}});
    };
    Document mismatch;  // an Int32 member holding a Boolean
    withLayout(mismatch);
    mismatch.root = mismatch.AddClass(intLayout, {Value::Boolean(true)});
    EXPECT_FALSE(nrbf::Write(mismatch));

    Document dangling;
    const uint32_t objectLayout = dangling.AddLayout({"Holder", "", true, {"v"}, {DeclaredType::Object()}});
    // The document holds a single node, so id 99 refers to nothing.
    dangling.root = dangling.AddClass(objectLayout, {Value::Ref(99)});
    EXPECT_FALSE(nrbf::Write(dangling));

    Document loop;  // a value type containing itself cannot be written inline
    const uint32_t selfLayout =
        loop.AddLayout({"Self", "", true, {"next"}, {DeclaredType::SystemClass("Self")}});
    // Ref(0) is the id this very node is about to get as the first in the document, which is how
    // it comes to contain itself.
    loop.root = loop.AddClass(selfLayout, {Value::Ref(0)}, true);
    auto written = nrbf::Write(loop);
    ASSERT_FALSE(written);
    // Looking for "deeper" makes sure the nesting limit ended the write, and not some other error.
    EXPECT_NE(written.error().find("deeper"), std::string::npos) << written.error();

    Document cycle;  // the same through references is fine: the object is written once
    const uint32_t nodeLayout =
        cycle.AddLayout({"Node", "", true, {"next"}, {DeclaredType::SystemClass("Node")}});
    // Without the value type flag the node is a shared object, so the member can be written as a
    // reference back to it. The round trip also needs the comparison to come to an end on a cycle.
    cycle.root = cycle.AddClass(nodeLayout, {Value::Ref(0)});
    RoundTrip(cycle);
}

}  // namespace
