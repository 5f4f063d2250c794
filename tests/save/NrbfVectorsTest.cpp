// The reader against payloads of the real .NET serializer (tests/fixtures/nrbf), and the writer
// re-encoding what was read: the layout rules of the writer must reproduce every payload.
#include <gtest/gtest.h>

#include <string>

#include "platform/DataFolder.h"
#include "save/nrbf/Describe.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"
#include "support/TestSupport.h"

namespace {

// If the file cannot be read, the failure is recorded and an empty string returned. The reader
// then refuses that string, so the caller's own check on the document fails as well.
std::string LoadVector(const std::string& name) {
    auto bytes = platform::DataFolder::ReadFile(testsupport::Fixture("nrbf/" + name + ".bin"));
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// The search restarts at the beginning after each replacement, so the replacement must not contain
// the searched text, and that text must not be empty; otherwise the loop would not end.
void EraseAll(std::string& text, const std::string& what, const std::string& with = "") {
    for (size_t p; (p = text.find(what)) != std::string::npos;) text.replace(p, what.size(), with);
}

// Describe() with the long library qualifiers shortened, so the table below stays readable.
std::string Shortened(std::string text) {
    EraseAll(text, ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
    EraseAll(text,
             ", System.Runtime.Serialization.Formatters.Tests, Version=4.0.3.0, Culture=neutral, "
             "PublicKeyToken=9d77cc7ad39b68eb");
    EraseAll(text, "System.Runtime.Serialization.Formatters.Tests.", "Tests.");
    // Only the generic namespace is shortened, so System.Collections.ArrayList keeps its full name
    // in the table.
    EraseAll(text, "System.Collections.Generic.", "Generic.");
    return text;
}

// The size pins the fixture file itself, so a damaged or swapped file shows up as a size mismatch
// beside any decoding error. The decoded text is the description after Shortened().
struct VectorCase {
    const char* file;
    size_t bytes;
    const char* decoded;
};

// The values are the fields the serializer stored, not the logical contents. A list of five
// numbers shows its backing array of 8 with _size=5, and an empty list of capacity 27 still
// carries 27 zeros. The empty dictionary with HashSize=0 has no KeyValuePairs member at all, while
// the one with capacity 4 has HashSize=7 and an empty pair array. Int32 values and strings are
// printed bare, and other numbers with their type, as in Byte:0 or Int64:6048000000000.
const VectorCase kVectors[] = {
    {"list_int_1to5_netfx461", 237,
     "Generic.List`1[[System.Int32]]{_items=Int32[8]{1,2,3,4,5,0,0,0},_size=5,_version=5}"},
    {"list_int_empty_netfx461", 205, "Generic.List`1[[System.Int32]]{_items=Int32[0]{},_size=0,_version=0}"},
    {"list_int_capacity27_netfx461", 313,
     "Generic.List`1[[System.Int32]]{_items=Int32[27]{0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0},"
     "_size=0,_version=0}"},
    {"list_point_empty_netfx461", 518,
     "Generic.List`1[[Tests.Point]]{_items=Tests.Point[0]{},_size=0,_version=0}"},
    {"list_point_2_netfx461", 626,
     "Generic.List`1[[Tests.Point]]{_items=Tests.Point[2]{Tests.Point{X=1,Y=2},Tests.Point{X=4,Y=3}},_size=2,"
     "_version=0}"},
    {"dict_string_string_netfx461", 1389,
     "Generic.Dictionary`2[[System.String],[System.String]]{Version=2,Comparer=Generic."
     "GenericEqualityComparer`1["
     "[System.String]]{},HashSize=3,KeyValuePairs=Generic.KeyValuePair`2[[System.String],[System.String]][2]{"
     "Generic.KeyValuePair`2[[System.String],[System.String]]{key=\"a\",value=\"1\"},Generic.KeyValuePair`2[["
     "System.String],[System.String]]{key=\"b\",value=\"2\"}}}"},
    {"dict_int_string_netfx461", 1392,
     "Generic.Dictionary`2[[System.Int32],[System.String]]{Version=2,Comparer=Generic."
     "GenericEqualityComparer`1[["
     "System.Int32]]{},HashSize=3,KeyValuePairs=Generic.KeyValuePair`2[[System.Int32],[System.String]][2]{"
     "Generic."
     "KeyValuePair`2[[System.Int32],[System.String]]{key=1,value=\"test\"},Generic.KeyValuePair`2[[System."
     "Int32],["
     "System.String]]{key=2,value=\"another test\"}}}"},
    {"dict_int_int_empty_netfx461", 600,
     "Generic.Dictionary`2[[System.Int32],[System.Int32]]{Version=0,Comparer=Generic.GenericEqualityComparer`"
     "1[["
     "System.Int32]]{},HashSize=0}"},
    {"dict_int_int_capacity4_netfx461", 1093,
     "Generic.Dictionary`2[[System.Int32],[System.Int32]]{Version=0,Comparer=Generic.GenericEqualityComparer`"
     "1[["
     "System.Int32]]{},HashSize=7,KeyValuePairs=Generic.KeyValuePair`2[[System.Int32],[System.Int32]][0]{}}"},
    {"datetime_1990_11_23_netfx461", 78,
     "System.DateTime{ticks=Int64:627949152000000000,dateData=UInt64:627949152000000000}"},
    {"datetime_array_local_utc_unspecified_netfx461", 52,
     "DateTime[3]{DateTime:627950016000000000/Local,DateTime:627950880000000000/Utc,"
     "DateTime:627951744000000000/Unspecified}"},
    {"datetimeoffset_plus30min_netfx461", 86,
     "System.DateTimeOffset{DateTime=DateTime:627949260000000000/Unspecified,OffsetMinutes=Int16:30}"},
    {"timespan_7days_netfx461", 60, "System.TimeSpan{_ticks=Int64:6048000000000}"},
    {"enum_dayofweek_monday_netfx461", 58, "System.DayOfWeek{value__=1}"},
    {"enum_datetimekind_local_netfx461", 61, "System.DateTimeKind{value__=2}"},
    {"enum_memberattributes_abstract_netfx461", 156, "System.CodeDom.MemberAttributes{value__=1}"},
    {"bool_true_netfx461", 53, "System.Boolean{m_value=true}"},
    {"bool_false_netfx461", 53, "System.Boolean{m_value=false}"},
    {"int_max_netfx461", 54, "System.Int32{m_value=2147483647}"},
    {"int_min_netfx461", 54, "System.Int32{m_value=-2147483648}"},
    {"nullable_int_1_netfx461", 54, "System.Int32{m_value=1}"},
    {"nullable_struct_x42_netfx461", 222, "Tests.StructWithIntField{X=42}"},
    {"string_empty_netfx461", 24, "\"\""},
    {"string_c_netfx461", 25, "\"c\""},
    {"string_nihao_utf8_netfx461", 30, "\"\u4F60\u597D\""},
    {"object_array_empty_netfx461", 27, "Object[0]{}"},
    {"int_array_empty_netfx461", 28, "Int32[0]{}"},
    {"int_array_1to5_netfx461", 48, "Int32[5]{1,2,3,4,5}"},
    {"string_array_hello_world_netfx461", 49, "String[2]{\"hello\",\"world\"}"},
    {"point_array_2_netfx461", 315, "Tests.Point[2]{Tests.Point{X=1,Y=2},Tests.Point{X=3,Y=4}}"},
    {"dayofweek_array_mon_to_fri_netfx461", 142,
     "System.DayOfWeek[5]{System.DayOfWeek{value__=1},System.DayOfWeek{value__=2},System.DayOfWeek{value__=3}"
     ","
     "System.DayOfWeek{value__=4},System.DayOfWeek{value__=5}}"},
    {"arraylist_5_7_9_netfx461", 123,
     "System.Collections.ArrayList{_items=Object[3]{5,7,9},_size=3,_version=1}"},
    {"object_with_arrays_netfx461", 1449,
     "Tests.ObjectWithArrays{IntArray=Int32[0]{},StringArray=String[2]{\"hello\",\"world\"},TreeArray=Tests."
     "Tree`1["
     "[System.Int32]][1]{Tests.Tree`1[[System.Int32]]{<Value>k__BackingField=1,<Left>k__BackingField=Tests."
     "Tree`1["
     "[System.Int32]]{<Value>k__BackingField=2,<Left>k__BackingField=null,<Right>k__BackingField=null},<"
     "Right>k__"
     "BackingField=Tests.Tree`1[[System.Int32]]{<Value>k__BackingField=3,<Left>k__BackingField=null,<Right>k_"
     "_"
     "BackingField=null}}},ByteArray=Byte[20]{Byte:0,Byte:1,Byte:2,Byte:3,Byte:4,Byte:5,Byte:6,Byte:7,Byte:8,"
     "Byte:"
     "9,Byte:10,Byte:11,Byte:12,Byte:13,Byte:14,Byte:15,Byte:16,Byte:17,Byte:18,Byte:19},JaggedArray=Int32[]["
     "2]{"
     "Int32[3]{1,2,3},Int32[4]{4,5,6,7}},MultiDimensionalArray=Int32[3,2]{1,2,3,4,5,6}}"},
    {"biginteger_10324176_netfx461", 167, "System.Numerics.BigInteger{_sign=10324176,_bits=null}"},
    {"biginteger_10324176_netcoreapp20", 150, "System.Numerics.BigInteger{_sign=10324176,_bits=null}"},
};

TEST(NrbfVectors, EveryPayloadDecodesToTheSerializedValue) {
    for (const VectorCase& c : kVectors) {
        SCOPED_TRACE(c.file);
        const std::string bytes = LoadVector(c.file);
        // The size is compared without stopping the test, so a wrong length is reported together
        // with what the reader makes of the file.
        EXPECT_EQ(bytes.size(), c.bytes);
        auto doc = nrbf::Read(bytes);
        // A fatal failure here ends the whole loop, because the document is dereferenced on the
        // next line; cases further down the table are then not run.
        ASSERT_TRUE(doc) << doc.error();
        EXPECT_EQ(Shortened(nrbf::Describe(*doc)), c.decoded);
    }
}

TEST(NrbfVectors, ReEncodingReproducesEveryPayloadByteForByte) {
    for (const VectorCase& c : kVectors) {
        SCOPED_TRACE(c.file);
        const std::string bytes = LoadVector(c.file);
        auto doc = nrbf::Read(bytes);
        ASSERT_TRUE(doc) << doc.error();
        auto written = nrbf::Write(*doc);
        ASSERT_TRUE(written) << written.error();
        // Comparing bytes also covers what the description leaves out, such as object ids, the
        // record type chosen for each object and how nulls are grouped. A change to the reader
        // that drops one of these shows up here even if the decoded text stays the same.
        EXPECT_EQ(std::string(written->begin(), written->end()), bytes);
    }
}

// What Describe() leaves out: the library a class belongs to, member types, value-type marks.
TEST(NrbfVectors, ClassesKeepTheirLibraryAndMemberTypes) {
    struct LibraryCase {
        const char* file;
        const char* library;
    };
    // The two BigInteger payloads name the same library, but one leaves out ", Culture=neutral".
    // Those 17 characters are the difference between their sizes in kVectors, 167 and 150 bytes.
    // The name must be kept as it was read and not normalised, or re-encoding would change the
    // length.
    const LibraryCase cases[] = {
        {"enum_memberattributes_abstract_netfx461",
         "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"},
        {"biginteger_10324176_netfx461",
         "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"},
        {"biginteger_10324176_netcoreapp20",
         "System.Numerics, Version=4.0.0.0, PublicKeyToken=b77a5c561934e089"},
        {"nullable_struct_x42_netfx461",
         "System.Runtime.Serialization.Formatters.Tests, Version=4.0.3.0, Culture=neutral, "
         "PublicKeyToken=9d77cc7ad39b68eb"},
        {"enum_dayofweek_monday_netfx461", ""},  // a class of the core library
    };
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.file);
        // The loaded bytes are a temporary that is gone after this statement, so the checks below
        // rely on the document not pointing into its input.
        auto doc = nrbf::Read(LoadVector(c.file));
        ASSERT_TRUE(doc) << doc.error();
        const nrbf::ClassNode* root = doc->Class(doc->root);
        ASSERT_NE(root, nullptr);
        // The library is looked up through the object's layout, not on the node itself. The core
        // library is represented by an empty name.
        EXPECT_EQ(doc->LayoutOf(*root).library, c.library);
    }

    auto points = nrbf::Read(LoadVector("list_point_2_netfx461"));
    ASSERT_TRUE(points);
    // The layout is a reference into points, so that document must outlive it; it is used again at
    // the end of the test.
    const nrbf::ClassLayout& list = points->LayoutOf(*points->Class(points->root));
    // The count must be exact before the elements are indexed. The order is that of the stored
    // fields: _items, _size, _version.
    ASSERT_EQ(list.memberTypes.size(), 3u);
    // An array of a class from outside the core library is declared as a class whose name ends in
    // [], not as one of the array kinds.
    EXPECT_EQ(list.memberTypes[0].kind, nrbf::BinaryType::Class);
    EXPECT_EQ(list.memberTypes[0].className, "System.Runtime.Serialization.Formatters.Tests.Point[]");
    EXPECT_EQ(list.memberTypes[1], nrbf::DeclaredType::Primitive(nrbf::PrimitiveType::Int32));

    // Inline records (enumeration values inside an array) are value types; referenced ones are not.
    auto days = nrbf::Read(LoadVector("dayofweek_array_mon_to_fri_netfx461"));
    ASSERT_TRUE(days);
    const nrbf::ArrayNode* array = days->Array(days->root);
    ASSERT_NE(array, nullptr);
    // Each item holds only an index into the document's nodes, and the value-type mark is kept on
    // the node it leads to.
    for (const nrbf::Value& day : array->items) EXPECT_TRUE(days->nodes[day.node()].valueType);
    // This follows the list's _items member to its array and takes the first Point. It is an
    // object that the array refers to by id, so its node must not carry the mark.
    EXPECT_FALSE(points->nodes[points->Array(points->Member(points->root, "_items")->node())->items[0].node()]
                     .valueType);
}

}  // namespace
