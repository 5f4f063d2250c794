// The reader on streams no serializer writes: damaged, truncated, oversized and malicious input
// must come back as an error naming the problem - never a crash, a hang or unbounded memory.
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "NrbfBytes.h"
#include "platform/DataFolder.h"
#include "save/nrbf/Describe.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"
#include "support/TestSupport.h"

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using R = nrbf::RecordType;
using nrbftest::Bytes;

// The name appears in the trace of a failing case. Only a fragment of the message is compared, so
// the wording around it can change freely.
struct HostileCase {
    const char* what;
    std::string bytes;
    const char* error;  // a fragment of the expected message
};

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    // The chained calls return a reference to the builder, so it is copied into b and only that
    // copy's data is moved out.
    auto add = [&](const char* what, Bytes b, const char* error) {
        cases.push_back({what, std::move(b.data), error});
    };

    add("empty input", Bytes(), "ends in the middle");
    add("no header", Bytes().IntClass(1, "A", 0).End(), "no serialization header");
    add("format 2.0", Bytes().Rec(R::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).End(),
        "format version 2.0");
    add("no message end", Bytes().Header().IntClass(1, "A", 0), "ends in the middle");
    // The five prefix bytes encode 2147483647, the largest length that is still valid. The prefix
    // itself must therefore pass, and the comparison with the four bytes left has to refuse it.
    add("string longer than the data",
        Bytes()
            .Header()
            .Rec(R::BinaryObjectString)
            .I32(1)
            .U8(0xFF)
            .U8(0xFF)
            .U8(0xFF)
            .U8(0xFF)
            .U8(0x07)
            .Raw("abc")
            .End(),
        "exceeds");
    // The fifth byte still has its continuation bit set, so the prefix asks for a sixth byte, more
    // than a 31-bit length can need.
    add("length prefix of six bytes",
        Bytes().Header().Rec(R::BinaryObjectString).I32(1).Raw("\xFF\xFF\xFF\xFF\xFF\x01").End(),
        "not a valid 31-bit count");
    // C0 AF is an overlong encoding of a slash, which strict UTF-8 forbids even though its bit
    // pattern looks like a two-byte character.
    add("string not UTF-8", Bytes().Header().Rec(R::BinaryObjectString).I32(1).Str("\xC0\xAF").End(),
        "not valid UTF-8");
    // Only one byte follows the count, so the reader has to judge the number itself and must not
    // reserve room for it first.
    add("huge member count",
        Bytes().Header().Rec(R::SystemClassWithMembers).I32(1).Str("A").I32(0x7FFFFFFF).End(),
        "member count 2147483647");
    add("negative member count",
        Bytes().Header().Rec(R::SystemClassWithMembers).I32(1).Str("A").I32(-5).End(), "member count -5");
    add("huge primitive array",
        Bytes().Header().Rec(R::ArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).Prim(PrimitiveType::Int32).End(),
        "does not fit");
    add("negative array length", Bytes().Header().Rec(R::ArraySingleObject).I32(1).I32(-1).End(),
        "negative array length");
    // The array length and the null run agree at 2^30, so no count is wrong here. Only the memory
    // budget can stop this stream, which is why the message must mention memory.
    add("billions of nulls in few bytes",
        Bytes()
            .Header()
            .Rec(R::ArraySingleObject)
            .I32(1)
            .I32(0x40000000)
            .Rec(R::ObjectNullMultiple)
            .I32(0x40000000)
            .End(),
        "memory");
    // 65536 times 65536 is 2^32, which would wrap to 0 in 32 bits and pass as an empty array, so
    // the product must be checked in a wider type or before multiplying.
    add("rectangular array past 2^31 elements",
        Bytes()
            .Header()
            .Rec(R::BinaryArray)
            .I32(1)
            .U8(2)
            .I32(2)
            .I32(65536)
            .I32(65536)
            .Type(BinaryType::Object)
            .End(),
        "more elements");
    add("rank 0", Bytes().Header().Rec(R::BinaryArray).I32(1).U8(2).I32(0).Type(BinaryType::Object).End(),
        "rank 0");
    // .NET arrays have at most 32 dimensions. No lengths follow the rank, so it must be refused
    // before the reader tries to read 33 of them.
    add("rank 33", Bytes().Header().Rec(R::BinaryArray).I32(1).U8(2).I32(33).End(), "rank 33");
    // Shape 1 is a jagged array, which has one dimension of its own; only the rectangular shape 2
    // may have a higher rank.
    add("jagged array of rank 2",
        Bytes().Header().Rec(R::BinaryArray).I32(1).U8(1).I32(2).I32(1).I32(1).End(), "rank 2");
    add("array shape 9", Bytes().Header().Rec(R::BinaryArray).I32(1).U8(9).End(), "array shape 9");
    add("null run past the end",
        Bytes().Header().Rec(R::ArraySingleObject).I32(1).I32(2).Rec(R::ObjectNullMultiple256).U8(3).End(),
        "overruns");
    // A run that fills no slot makes no progress through the array, so it is refused rather than
    // skipped.
    add("null run of zero",
        Bytes().Header().Rec(R::ArraySingleObject).I32(1).I32(2).Rec(R::ObjectNullMultiple256).U8(0).End(),
        "a run of 0 nulls");
    add("unknown library",
        Bytes().Header().Rec(R::ClassWithMembersAndTypes).I32(1).Str("A").I32(0).I32(7).End(),
        "unknown library id 7");
    add("library defined twice",
        Bytes().Header().Rec(R::BinaryLibrary).I32(2).Str("L").Rec(R::BinaryLibrary).I32(2).Str("L").End(),
        "defined twice");
    add("object id used twice", Bytes().Header().IntClass(1, "A", 0).IntClass(1, "B", 0).End(), "used twice");
    // Forward references are legal, so an id that is not known yet is no error by itself. Object
    // 42 can only be reported as absent once the whole stream has been read.
    add("reference to nothing",
        Bytes()
            .Header()
            .Rec(R::SystemClassWithMembersAndTypes)
            .I32(1)
            .Str("A")
            .I32(1)
            .Str("o")
            .Type(BinaryType::Object)
            .Rec(R::MemberReference)
            .I32(42)
            .End(),
        "object 42");
    add("class id reusing no class", Bytes().Header().Rec(R::ClassWithId).I32(1).I32(5).End(),
        "not an earlier class");
    // Id 1 does exist here but belongs to a string, so checking that the id is known is not
    // enough; it must name a class.
    add("class id reusing a string",
        Bytes().Header().Rec(R::BinaryObjectString).I32(1).Str("s").Rec(R::ClassWithId).I32(2).I32(1).End(),
        "not an earlier class");
    add("root missing", Bytes().Header(9).IntClass(1, "A", 0).End(), "root object 9");
    add("unknown record type", Bytes().Header().U8(0x30).End(), "record type 48");
    add("value record at the top",
        Bytes().Header().Rec(R::MemberPrimitiveTyped).Prim(PrimitiveType::Int32).I32(1).End(),
        "cannot stand at the top level");
    add("method call", Bytes().Header().Rec(R::MethodCall).End(), "record type 21");
    add("member typed Null",
        Bytes()
            .Header()
            .Rec(R::SystemClassWithMembersAndTypes)
            .I32(1)
            .Str("A")
            .I32(1)
            .Str("v")
            .Type(BinaryType::Primitive)
            .Prim(PrimitiveType::Null)
            .End(),
        "primitive type 17");
    add("binary type 9",
        Bytes().Header().Rec(R::SystemClassWithMembersAndTypes).I32(1).Str("A").I32(1).Str("v").U8(9).End(),
        "binary type 9");
    // All 62 tick bits are set, far beyond the last tick of year 9999, while the two kind bits are
    // zero and valid.
    add("DateTime past year 9999",
        Bytes()
            .Header()
            .Rec(R::ArraySinglePrimitive)
            .I32(1)
            .I32(1)
            .Prim(PrimitiveType::DateTime)
            .U64(0x3FFFFFFFFFFFFFFFull)
            .End(),
        "DateTime out of range");
    add("Decimal that is no number",
        Bytes()
            .Header()
            .Rec(R::ArraySinglePrimitive)
            .I32(1)
            .I32(1)
            .Prim(PrimitiveType::Decimal)
            .Str("1e5")
            .End(),
        "not a number");
    add("Char not UTF-8",
        Bytes().Header().Rec(R::ArraySinglePrimitive).I32(1).I32(1).Prim(PrimitiveType::Char).U8(0xFF).End(),
        "Char");
    // The run of two covers a, which may be null, and then b, an Int32 that is stored inline and
    // has no null. The check must therefore look at each slot the run covers, not just the first.
    add("nulls over a primitive member",
        Bytes()
            .Header()
            .Rec(R::SystemClassWithMembersAndTypes)
            .I32(1)
            .Str("A")
            .I32(2)
            .Str("a")
            .Str("b")
            .Type(BinaryType::Object)
            .Type(BinaryType::Primitive)
            .Prim(PrimitiveType::Int32)
            .Rec(R::ObjectNullMultiple256)
            .U8(2)
            .End(),
        "primitive member");

    // Value types nested inside each other 1000 deep.
    Bytes deep;
    deep.Header();
    // The outermost object has id 1 and the nested ones have ids -2 to -1000, negative as for
    // inline value types. The stream never closes them, because the depth limit must be reached
    // long before the data ends.
    for (int i = 1; i <= 1000; ++i)
        deep.Rec(R::SystemClassWithMembersAndTypes)
            .I32(i == 1 ? 1 : -i)
            .Str("S")
            .I32(1)
            .Str("s")
            .Type(BinaryType::Object);
    add("nesting 1000 deep", deep, "deeper than 64");
    return cases;
}

TEST(NrbfHostile, MalformedStreamsAreRefusedWithTheirProblem) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.what);
        auto doc = nrbf::Read(c.bytes);
        // The streamed text is evaluated only when the assertion fails, and then doc holds a
        // value, so reading it here is valid.
        ASSERT_FALSE(doc) << nrbf::Describe(*doc);
        EXPECT_NE(doc.error().find(c.error), std::string::npos) << doc.error();
    }
}

TEST(NrbfHostile, EveryTruncationOfARealPayloadFailsCleanly) {
    for (const char* name :
         {"object_with_arrays_netfx461", "dict_string_string_netfx461", "list_point_2_netfx461",
          "dayofweek_array_mon_to_fri_netfx461", "arraylist_5_7_9_netfx461"}) {
        const std::string bytes =
            platform::DataFolder::ReadFile(testsupport::Fixture(std::string("nrbf/") + name + ".bin"))
                .value();
        // The loop stops one short of the full size, so even the longest prefix lacks the final
        // byte and must still be refused.
        for (size_t n = 0; n < bytes.size(); ++n) {
            auto doc = nrbf::Read(std::string_view(bytes).substr(0, n));
            ASSERT_FALSE(doc) << name << " cut at " << n;
            EXPECT_FALSE(doc.error().empty());
        }
    }
}

TEST(NrbfHostile, EveryByteFlipOfARealPayloadIsDecodedOrRefused) {
    // Not a proof, but every single-byte corruption of a rich payload must be handled: either
    // refused or decoded into a graph that can be described and written again.
    const std::string bytes =
        platform::DataFolder::ReadFile(testsupport::Fixture("nrbf/object_with_arrays_netfx461.bin")).value();
    for (size_t i = 0; i < bytes.size(); ++i) {
        // These flip the lowest bit, the highest bit or all eight: a byte 06 becomes 07, 86 or F9.
        // Small counts and ids thus turn into near neighbours as well as very large or negative
        // ones.
        for (uint8_t flip : {0x01, 0x80, 0xFF}) {
            std::string bad = bytes;
            bad[i] = static_cast<char>(bad[i] ^ flip);
            auto doc = nrbf::Read(bad);
            if (!doc) continue;
            EXPECT_FALSE(nrbf::Describe(*doc).empty());
            auto again = nrbf::Write(*doc);
            // The writer may refuse a damaged graph too, and that is no failure. Whatever it does
            // write, though, the reader must accept.
            if (again) {
                EXPECT_TRUE(nrbf::Read(std::span(again->data(), again->size())));
            }
        }
    }
}

TEST(NrbfHostile, CyclesAndForwardReferencesResolve) {
    // Object 1 refers to object 2, defined later, which refers back to 1.
    Bytes b;
    b.Header();
    b.Rec(R::SystemClassWithMembersAndTypes)
        .I32(1)
        .Str("Node")
        .I32(1)
        .Str("next")
        .Type(BinaryType::SystemClass)
        .Str("Node");
    b.Rec(R::MemberReference).I32(2);
    // Object 2 takes its member list from object 1 through ClassWithId, so only its id, the class
    // id and the member value are written.
    b.Rec(R::ClassWithId).I32(2).I32(1).Rec(R::MemberReference).I32(1);
    b.End();
    auto doc = nrbf::Read(b.data);
    ASSERT_TRUE(doc) << doc.error();
    // @0 stands for the link back to the first object, which is what keeps the description of a
    // cycle finite.
    EXPECT_EQ(nrbf::Describe(*doc), "Node{next=Node{next=@0}}");
    auto written = nrbf::Write(*doc);
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(std::string(written->begin(), written->end()), b.data);  // already in the serializer's layout
}

// Value type k holds value type k + 1 inline and refers to it again: writing copies it at every
// use, 2^40 copies in all. The writer must stop at its size limit, and comparing or describing
// the graph must stay linear.
void NestedValue(Bytes& b, int k, int depth) {
    // Level 0 gets id -2, level 1 gets -3 and so on, so the value nested in this one has id - 1.
    // Only level 0 spells out the class; deeper levels reuse its description through id -2.
    const int32_t id = -(k + 2);
    if (k == 0) {
        b.Rec(R::SystemClassWithMembersAndTypes).I32(id).Str("V").I32(2).Str("x").Str("y");
        b.Type(BinaryType::Object).Type(BinaryType::Object);
    } else {
        b.Rec(R::ClassWithId).I32(id).I32(-2);
    }
    if (k == depth) {
        b.Rec(R::ObjectNull).Rec(R::ObjectNull);
        return;
    }
    NestedValue(b, k + 1, depth);
    // The second member points at the value that was just written inline as the first. This
    // sharing is what doubles the copies at each level.
    b.Rec(R::MemberReference).I32(id - 1);
}

TEST(NrbfHostile, ValueTypesUsedFromManyPlacesCannotBlowUpTheWriter) {
    Bytes b;
    b.Header()
        .Rec(R::SystemClassWithMembersAndTypes)
        .I32(1)
        .Str("Root")
        .I32(1)
        .Str("v")
        .Type(BinaryType::Object);
    NestedValue(b, 0, 40);
    b.End();
    auto doc = nrbf::Read(b.data);
    ASSERT_TRUE(doc) << doc.error();
    EXPECT_TRUE(nrbf::Equivalent(*doc, *doc));
    // The graph has 41 nested values, so so short a text is only possible if a repeated value is
    // not spelled out again.
    EXPECT_LT(nrbf::Describe(*doc).size(), 2000u);
    auto written = nrbf::Write(*doc, nrbf::WriteLimits{64, 1u << 20});
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("exceed"), std::string::npos) << written.error();
}

TEST(NrbfHostile, MemoryStaysBoundedByTheInputSize) {
    // One class of 2000 untyped members, then instances that reuse it and fill every member
    // with a single null run: each 14-byte instance asks for 2000 slots.
    constexpr int32_t kMembers = 2000;
    Bytes b;
    b.Header();
    b.Rec(R::SystemClassWithMembers).I32(1).Str("Wide").I32(kMembers);
    // Each empty name takes a single byte, so the whole class of 2000 members costs only about 2
    // KB of input.
    for (int32_t i = 0; i < kMembers; ++i) b.Str("");
    b.Rec(R::ObjectNullMultiple).I32(kMembers);
    const size_t classEnd = b.data.size();
    for (int32_t id = 2; id < 20000; ++id)
        b.Rec(R::ClassWithId).I32(id).I32(1).Rec(R::ObjectNullMultiple).I32(kMembers);
    b.End();

    const nrbf::Limits limits{64, 1u << 20, 64};
    // The input is about 282000 bytes, so at 64 bytes for each plus the base of 1 MB the budget
    // comes to about 19 MB.
    const size_t budget = limits.baseMemory + b.data.size() * limits.memoryPerInputByte;
    // Counting starts after the input has been built, so the builder's own memory is not charged
    // to the reader.
    testsupport::AllocationScope scope;
    auto doc = nrbf::Read(b.data, limits);
    const size_t peak = scope.PeakBytes();
    ASSERT_FALSE(doc);
    EXPECT_NE(doc.error().find("memory"), std::string::npos) << doc.error();
    // It is the instances that exhaust the budget, not the wide class description.
    EXPECT_GT(std::stoul(doc.error().substr(doc.error().find("byte ") + 5)), classEnd) << doc.error();
    // The unchecked graph would take about 20000 * 2000 * 16 bytes = 640 MB.
    EXPECT_LT(peak, 2 * budget) << "peak " << peak << " budget " << budget;

    // Many of the smallest objects (a 6-byte empty string each) are held to the same bound.
    Bytes strings;
    strings.Header();
    for (int32_t id = 1; id <= 200000; ++id) strings.Rec(R::BinaryObjectString).I32(id).Str("");
    strings.End();
    const size_t stringBudget = limits.baseMemory + strings.data.size() * limits.memoryPerInputByte;
    // This resets the shared counters while the first scope is still alive, which is harmless only
    // because its peak was copied out above.
    testsupport::AllocationScope stringScope;
    auto many = nrbf::Read(strings.data, limits);
    // Decoding and refusal are both acceptable here; only the peak counts. The 1.2 MB of input
    // allow a budget of about 78 MB.
    EXPECT_LT(stringScope.PeakBytes(), 2 * stringBudget) << (many ? "decoded" : many.error());

    // A real payload stays well inside its budget.
    const std::string real =
        platform::DataFolder::ReadFile(testsupport::Fixture("nrbf/object_with_arrays_netfx461.bin")).value();
    // The base allowance is zero, so the payload has to fit into the share earned by its own
    // length.
    EXPECT_TRUE(nrbf::Read(real, nrbf::Limits{64, 0, 64})) << "64 bytes per input byte are enough";
}

}  // namespace
