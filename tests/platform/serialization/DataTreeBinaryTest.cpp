/*
 * Holds the binary form of a DataTree fixed from both sides: literal byte lists are compared with
 * what the printer writes and fed to the parser. Each value starts with a tag byte, and arrays and
 * objects add a four-byte count before their contents. Other tests send trees and whole records
 * through printer and parser in turn, so printer and parser must change together. The failure
 * tests also check the output argument: a refused print leaves no bytes and a refused parse leaves
 * a null tree. The last test reduces a large saved record to a size and a hash.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataTreeFixtures.h"
#include "platform/serialization/DataTreeBinaryParser.h"
#include "platform/serialization/DataTreeBinaryPrinter.h"
#include "platform/serialization/DataTreeJson.h"

using Platform::DataTree;
using Platform::DataTreeBinaryParser;
using Platform::DataTreeBinaryPrinter;
using Bytes = std::vector<uint8_t>;

namespace {

// In calls such as Concat({{0}, Int32(3)}) the inner {0} is a list of one byte with value 0, not
// an empty vector.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes Int32(int32_t v) {
    Bytes b;
    DataTreeBinaryPrinter::WriteInt32(v, b);
    return b;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and cannot
// stand in a function that returns one. After a failure it therefore goes on and returns whatever
// tree it has.
DataTree RoundTrip(const DataTree& tree) {
    Bytes bytes;
    EXPECT_TRUE(DataTreeBinaryPrinter::ToBinary(tree, bytes).Succeeded());
    DataTree back;
    EXPECT_TRUE(DataTreeBinaryParser::Parse(bytes, back).Succeeded());
    return back;
}

} // namespace

// Numbers are stored low byte first: -5 is 0xFFFFFFFB and becomes FB FF FF FF, and 1.0 is
// 0x3FF0000000000000, so its F0 3F comes last. Keys carry no tag, only a length and their text.
// The version object thus reads: tag 1, count 1, key length 7, "version", then string tag 5,
// length 1 and 0x30 for "0".
TEST(DataTreeBinary, ExactBytesOfTheForm) {
    struct Case {
        const char* name;
        DataTree tree;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"integer -5", DataTree(-5), {3, 0xFB, 0xFF, 0xFF, 0xFF}},
        {"true", DataTree(true), {4, 1}},
        {"false", DataTree(false), {4, 0}},
        {"null", DataTree(nullptr), {6}},
        {"double 1.0", DataTree(1.0), {2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"empty array", DataTree::array(), {0, 0, 0, 0, 0}},
        {"empty object", DataTree::object(), {1, 0, 0, 0, 0}},
        {"version object",
         DataTree{{"version", "0"}},
         {0x01, 0x01, 0x00, 0x00, 0x00, 0x07, 0x76, 0x65, 0x72, 0x73, 0x69, 0x6F, 0x6E, 0x05, 0x01, 0x30}},
        {"array keeps order", DataTree::array({1, "a"}), {0, 2, 0, 0, 0, 3, 1, 0, 0, 0, 5, 1, 'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataTreeBinaryPrinter::ToBinary(c.tree), c.bytes);
        DataTree back;
        // Parses the literal bytes, not the printer's output, so a mistake made alike in printer
        // and parser cannot cancel itself out.
        ASSERT_TRUE(DataTreeBinaryParser::Parse(c.bytes, back).Succeeded());
        EXPECT_EQ(back, c.tree);
    }
}

// LEB128 stores seven bits per byte, lowest first, with the top bit set while more follow. For 200
// the low seven bits are 0x48, written as 0xC8, and the remaining 1 follows as 0x01. 127 is the
// last length that fits one byte, and 16384 (2 to the 14th) the first that needs three.
TEST(DataTreeBinary, StringLengthPrefixIsLeb128) {
    struct Case {
        size_t length;
        Bytes prefix;
    };
    for (const Case& c : std::vector<Case>{
             {0, {0}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}}) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        Bytes bytes = DataTreeBinaryPrinter::ToBinary(DataTree(text));
        ASSERT_EQ(bytes.size(), 1 + c.prefix.size() + c.length);
        EXPECT_EQ(bytes[0], 5);
        EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 1 + c.prefix.size()), c.prefix);
        EXPECT_EQ(RoundTrip(DataTree(text)), DataTree(text));
    }
    // 200 bytes of UTF-8, fewer characters.
    std::string accented;
    while (accented.size() < 200) accented += "\xC3\xA9";
    // The text is 100 characters of two bytes. The prefix C8 01 shows that bytes are counted; a
    // count of characters would be the single byte 0x64.
    Bytes bytes = DataTreeBinaryPrinter::ToBinary(DataTree(accented));
    EXPECT_EQ(bytes[1], 0xC8);
    EXPECT_EQ(bytes[2], 0x01);
}

TEST(DataTreeBinary, IntegersAreFourBytesAndWiderOnesAreRefused) {
    EXPECT_EQ(RoundTrip(DataTree(std::numeric_limits<int32_t>::min())), DataTree(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(RoundTrip(DataTree(std::numeric_limits<int32_t>::max())), DataTree(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(RoundTrip(DataTree(7u)), DataTree(7));
    // The last two values lie just outside the range: 2147483648 is one above the largest int32_t
    // and -2147483649 one below the smallest.
    for (DataTree wide : {DataTree(int64_t(1) << 40), DataTree(uint64_t(1) << 31), DataTree(-(int64_t(1) << 31) - 1)}) {
        SCOPED_TRACE(wide.dump());
        // Starts with a stray byte, so the empty check below proves that a failed print clears the
        // output instead of leaving old or partial bytes.
        Bytes bytes{9};
        auto result = DataTreeBinaryPrinter::ToBinary(DataTree{{"a", wide}}, bytes);
        EXPECT_TRUE(result.Failed());
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(DataTreeBinary, SavedRecordRoundTripsThroughBytesAndText) {
    QOVA::Model::Person person;
    person.Id = -5;
    person.Name = "Zo\xC3\xAB";
    person.Feeling = QOVA::Model::Mood::Sad;
    person.DatingHistory = std::make_shared<QOVA::Model::History>();
    person.DatingHistory->Strikes = {1, 2};
    person.Partner = std::make_shared<QOVA::Model::Person>();
    person.Partner->DatingHistory = person.DatingHistory; // shared: "$id" and "$ref"
    DataTree tree = Platform::DataTreeSerializer::ToTree(person);
    DataTree back = RoundTrip(tree);
    EXPECT_EQ(back, tree);
    EXPECT_EQ(back.dump(), tree.dump()); // key order kept
    QOVA::Model::Person read;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(back, read).Succeeded());
    EXPECT_EQ(read.Id, -5);
    EXPECT_EQ(read.Name, person.Name);
    EXPECT_EQ(read.Feeling, QOVA::Model::Mood::Sad);
    ASSERT_TRUE(read.Partner);
    // Compares pointers, not contents: two equal copies of the history would fail here.
    EXPECT_EQ(read.Partner->DatingHistory, read.DatingHistory);
}

TEST(DataTreeBinary, DoublesKeepEveryBit) {
    for (double d : {0.1, -0.0, 1e308, std::numeric_limits<double>::denorm_min(), 3.4028234663852886e38}) {
        DataTree back = RoundTrip(DataTree(d));
        ASSERT_TRUE(back.is_number_float());
        EXPECT_EQ(back.get<double>(), d);
        // -0.0 == 0.0 holds, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(back.get<double>()), std::signbit(d));
    }
}

// The parser stops after one complete value, so success does not mean that all input was used. A
// caller that needs this must check the length itself.
TEST(DataTreeBinary, AnyNonZeroBooleanByteIsTrueAndTrailingBytesAreIgnored) {
    DataTree back;
    ASSERT_TRUE(DataTreeBinaryParser::Parse(Bytes{4, 7, 0xFF, 0xFF}, back).Succeeded());
    EXPECT_EQ(back, DataTree(true));
}

TEST(DataTreeBinary, DamagedInputFailsWithoutATree) {
    Bytes deep;
    // Each round adds five bytes, an array tag and a count of 1, so every array holds only the
    // next one; the null tag pushed afterwards closes the chain. The case below relies on 300
    // being more than DataTreeMaxDepth.
    for (int i = 0; i < 300; ++i) deep.insert(deep.end(), {0, 1, 0, 0, 0});
    deep.push_back(6);
    Bytes deepEnough;
    // Exactly the permitted number of nested arrays must still parse, which keeps the limit from
    // being tightened by accident.
    for (int i = 0; i < Platform::DataTreeMaxDepth; ++i) deepEnough.insert(deepEnough.end(), {0, 1, 0, 0, 0});
    deepEnough.push_back(6);
    ASSERT_TRUE(DataTreeBinaryParser::Parse(deepEnough, *std::make_unique<DataTree>()).Succeeded());

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Several cases fail for one reason only. The six-byte string length would decode to 0, so it
    // is the size of the prefix that is refused. FF FF FF FF 0F decodes to 4294967295 with no text
    // behind it. An item takes at least its tag byte, so a count larger than the bytes left can
    // never be met.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"unknown root tag", {7}},
        {"unknown tag inside an array", {0, 1, 0, 0, 0, 9}},
        {"truncated integer", {3, 1, 2}},
        {"truncated double", {2, 0, 0, 0}},
        {"missing boolean byte", {4}},
        {"negative count", Concat({{0}, Int32(-1)})},
        {"count beyond the bytes left", Concat({{0}, Int32(1'000'000'000), {6, 6}})},
        {"object count beyond the bytes left", Concat({{1}, Int32(0x7FFFFFFF)})},
        {"missing items", Concat({{0}, Int32(3), {6, 6}})},
        {"string past the end", {5, 10, 'a', 'b'}},
        {"string length of six bytes", {5, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}},
        {"huge string length", {5, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"key past the end", Concat({{1}, Int32(1), {9, 'k'}})},
        {"repeated key", Concat({{1}, Int32(2), {1, 'k', 6, 1, 'k', 6}})},
        {"nesting deeper than allowed", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so the null check shows that a failed parse resets the caller's tree
        // rather than leaving its old content.
        DataTree tree = DataTree{{"stale", 1}};
        auto result = DataTreeBinaryParser::Parse(c.bytes, tree);
        EXPECT_TRUE(result.Failed());
        EXPECT_TRUE(tree.is_null());
        // The overload that returns the tree has no result to report through, so the same inputs
        // must make it throw.
        EXPECT_THROW(DataTreeBinaryParser::Parse(std::span<const uint8_t>(c.bytes)), std::runtime_error);
    }
    DataTree tree;
    EXPECT_EQ(DataTreeBinaryParser::Parse(Bytes{}, tree).FormattedMessages(), "No input");
}

TEST(DataTreeBinary, RepeatedKeysInALargeObjectAreFound) {
    Bytes bytes = Concat({{1}, Int32(40)});
    for (int i = 0; i < 40; ++i) {
        // Keys run from k0 to k38, and the fortieth is k3 again. With 40 entries the object is
        // beyond the sixteen keys that count as small in the next test.
        std::string key = "k" + std::to_string(i == 39 ? 3 : i);
        bytes.push_back(static_cast<uint8_t>(key.size()));
        bytes.insert(bytes.end(), key.begin(), key.end());
        bytes.push_back(6);
    }
    DataTree tree;
    EXPECT_TRUE(DataTreeBinaryParser::Parse(bytes, tree).Failed());
}

// Small objects look for a repeat only among keys alike in length and end bytes: keys alike there but
// different in the middle are kept, and a repeat anywhere among up to sixteen keys is still found.
TEST(DataTreeBinary, RepeatedKeysInASmallObjectAreFoundAndLookalikesKept) {
    auto object = [](const std::vector<std::string>& keys) {
        Bytes bytes = Concat({{1}, Int32(static_cast<int32_t>(keys.size()))});
        for (const std::string& key : keys) {
            // One byte is enough for the length only while keys stay below 128 bytes; the longest
            // here has 32.
            bytes.push_back(static_cast<uint8_t>(key.size()));
            bytes.insert(bytes.end(), key.begin(), key.end());
            bytes.push_back(6);
        }
        return bytes;
    };
    std::vector<std::string> sixteen;
    // key0x to key9x share length, first and last byte, and so do key10x to key15x, so the keys
    // form two groups of lookalikes.
    for (int i = 0; i < 16; ++i) sixteen.push_back("key" + std::to_string(i) + "x");
    std::vector<std::string> lastRepeats = sixteen;
    // Replaces key15x with key0x: still sixteen keys, with the two equal ones as far apart as
    // possible.
    lastRepeats.back() = sixteen.front();
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        bool repeated;
    };
    const std::vector<Case> cases = {
        {"alike but for the middle", {"abc", "axc", "ayc", "a__c", "a_-c"}, false},
        {"sixteen different", sixteen, false},
        {"first key again last", lastRepeats, true},
        {"empty key twice", {"", "a", ""}, true},
        {"long keys alike but for the middle", {std::string(30, 'q') + "1" + "z", std::string(30, 'q') + "2" + "z"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataTree tree;
        EXPECT_EQ(DataTreeBinaryParser::Parse(object(c.keys), tree).Failed(), c.repeated);
        // A failed parse leaves a null tree, whose size is 0; otherwise no lookalike key may have
        // been dropped.
        EXPECT_EQ(tree.size(), c.repeated ? 0u : c.keys.size());
    }
}

TEST(DataTreeBinary, PrinterRefusesTreesTooDeep) {
    DataTree deep = nullptr;
    // Wraps the previous tree in a new array each time, giving 300 levels around a null.
    for (int i = 0; i < 300; ++i) deep = DataTree::array({std::move(deep)});
    Bytes bytes;
    EXPECT_TRUE(DataTreeBinaryPrinter::ToBinary(deep, bytes).Failed());
    EXPECT_TRUE(bytes.empty());
}

namespace {

// 64-bit FNV-1a: xor the byte in, then multiply. The product wraps modulo 2 to the 64th, which is
// well defined for unsigned types. Order matters, so swapped bytes change the result too.
uint64_t Fnv1a(const Bytes& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

// The bytes a record of every kind saves to are fixed: floats in their shortest form, shared objects with
// "$id" only where referenced, derived types, wrapped general values, both dictionary forms.
TEST(DataTreeBinary, TheSavedBytesOfARecordOfEveryKindStayTheSame) {
    using namespace QOVA::Model;
    using Platform::DateTime;
    using Platform::DateTimeKind;
    using Platform::TimeSpan;
    Everything e;
    e.Int = -123456;
    e.Long = 2147483647;
    e.Float = 0.1f;
    e.Double = 1.0 / 3.0;
    e.Flag = true;
    e.Text = "Zo\xC3\xAB \"quoted\"";
    e.Feeling = Mood::Happy;
    e.Utc = DateTime(2024, 5, 17, 9, 0, 0, 0, DateTimeKind::Utc).AddTicks(1234567);
    e.Unspecified = DateTime(2001, 2, 3, 4, 5, 6, 7);
    e.Span = TimeSpan(1, 2, 3, 4, 500);
    e.NegativeSpan = -TimeSpan(0, 0, 1, 30);
    e.List = {3, 1, 2};
    e.Tags = {"b", "a"};
    // Keep this to one element: the iteration order of an unordered_set is unspecified, and with
    // more the bytes could differ between standard libraries.
    e.Ids = {7};
    e.ByText = {{"x", 1}, {"$type", 2}}; // a reserved key: the pair form
    e.ByInt = {{2, "two"}, {1, "one"}};
    e.ByMood = {{Mood::Sad, 3}};
    e.IntStat = int32_t{42};
    e.FloatStat = 16777216.0f / 3.0f;
    e.ClientHistory = std::make_shared<History>();
    e.ClientHistory->Strikes = {1};
    e.Client = std::make_shared<Person>();
    e.Client->Name = "Ann";
    e.Client->DatingHistory = e.ClientHistory; // referenced twice: keeps its "$id"
    e.Client->Partner = std::make_shared<Person>();
    e.Client->Partner->Partner = e.Client; // a cycle
    auto letter = std::make_shared<LetterMatchedCouple>();
    letter->Client = e.Client;
    letter->GiftID = 4;
    e.Letters = {letter, std::make_shared<LetterInformationBase>()};
    e.Maybe = 5;
    e.Nothing.reset();
    e.Look.BodyScale = 1e-40f;
    e.Look.Features = {{"nose", 2}, {"eyes", 1}};
    // Copies Look, so it must come after BodyScale and Features are set.
    e.Looks = {Appearance{}, e.Look};
    e.SetPrivate(9);
    e.SetSetter(11);

    Bytes bytes;
    ASSERT_TRUE(DataTreeBinaryPrinter::ToBinary(Platform::DataTreeSerializer::ToTree(e), bytes).Succeeded());
    // A changed size shows that something was added or lost; the same size with another hash means
    // that only values or their order changed. The JSON text printed on a mismatch helps to find
    // the place.
    EXPECT_EQ(bytes.size(), 1230u);
    EXPECT_EQ(Fnv1a(bytes), 1581742340302088966ull)
        << Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(e), true);
    e.Client->Partner->Partner.reset(); // the cycle would outlive the test
}
