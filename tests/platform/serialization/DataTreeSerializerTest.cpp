/*
 * Exercises the tree serializer, its JSON text layer and the cloner, on one record with many kinds
 * of member and on small records made for a single rule. A typical test writes an object to a
 * tree, compares the tree with literal JSON, then reads it back and compares both values and
 * object identity. Bad input to a read in place is expected to give a failed result and an
 * unchanged target, not an exception. Tests that compare local times with fixed text set the time
 * zone first, and long chains of links are taken apart in a loop before they go out of scope.
 */
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "DataTreeFixtures.h"
#include "FixedTimeZone.h"
#include "platform/serialization/DataTreeCloner.h"
#include "platform/serialization/DataTreeJson.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;
using Platform::DataTree;
using Platform::DataTreeCloner;
using Platform::DataTreeJson;
using Platform::DataTreeSerializer;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using QOVATest::FixedTimeZone;

namespace {

// Fills the record with values that expose losses: a quoted, non-ASCII text, times of three kinds,
// a negative span, and objects reached by more than one path.
Everything MakeEverything() {
    Everything e;
    e.Int = -5;
    // Needs more than 32 bits, so a narrowing anywhere on the way would lose it.
    e.Long = 1LL << 40;
    e.Float = 0.1f;
    e.Double = 0.1;
    e.Flag = true;
    e.Text = "Zoë \"quoted\"";
    e.Feeling = Mood::Happy;
    // One tick is 100 nanoseconds, so 1234567 ticks add 0.1234567 seconds. A copy that kept only
    // milliseconds would lose the last digits.
    e.Utc = DateTime(2024, 5, 17, 9, 0, 0, 0, DateTimeKind::Utc).AddTicks(1234567);
    e.Local = DateTime(2024, 5, 17, 11, 30, 0, 0, DateTimeKind::Local);
    e.Unspecified = DateTime(2001, 2, 3, 4, 5, 6, 7);
    e.Span = TimeSpan(1, 2, 3, 4, 500);
    e.NegativeSpan = -TimeSpan(0, 0, 1, 30);
    e.List = {3, 1, 2};
    // A std::set sorts its items, so this is saved as ["a","b"] whatever the order here.
    e.Tags = {"b", "a"};
    e.Ids = {7, 11};
    e.ByText = {{"salonVisits", 2}, {"datesCompleted", 5}};
    e.ByInt = {{42, "forty-two"}, {-1, "minus one"}};
    e.ByMood = {{Mood::Sad, 1}, {Mood::Happy, 2}};
    auto plain = std::make_shared<LetterInformationBase>();
    plain->GiftID = 3;
    plain->LetterSendDateTime = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    auto couple = std::make_shared<LetterMatchedCouple>();
    couple->Read = true;
    couple->LetterStyleIndex = 4;
    // The list is declared with the base letter. The second item is a derived one and can be
    // rebuilt only if its type name is saved with it.
    e.Letters = {plain, couple};
    // The alternative picked here decides the saved type name: int32_t gives System.Int32, and the
    // float below gives System.Single.
    e.IntStat = int32_t{5};
    e.FloatStat = 0.25f;
    e.ClientHistory = std::make_shared<History>();
    e.ClientHistory->NumDates = 2;
    e.ClientHistory->Strikes = {1, 0};
    e.Client = std::make_shared<Person>();
    e.Client->Id = 99;
    e.Client->Name = "Ada";
    e.Client->Feeling = Mood::Sad;
    e.Client->DatingHistory = e.ClientHistory; // the same history, reached twice
    couple->Client = e.Client;                 // and the client too
    e.Maybe = 12;
    // A newly constructed record holds 3 here, so the empty state must be saved as null. Leaving
    // the member out would bring the 3 back on reading.
    e.Nothing.reset();
    e.Look.BodyScale = 0.75f;
    e.Look.Features = {{"nose", 3}, {"ears", 1}};
    e.Looks.resize(2);
    e.Looks[1].BodyScale = 1.5f;
    e.SetPrivate(17);
    e.SetSetter(23);
    // The constructed value is 7, so a copy that shows 1000 has carried over a member that should
    // stay unsaved.
    e.NotSaved = 1000;
    return e;
}

// Compares saved members only; NotSaved and the fields of the derived letter are left to the
// callers. An ASSERT that fails in here ends this helper, not the calling test, and needs the
// helper to return void.
void ExpectSameSavedMembers(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.Int, b.Int);
    EXPECT_EQ(a.Long, b.Long);
    EXPECT_EQ(a.Float, b.Float);
    EXPECT_EQ(a.Double, b.Double);
    EXPECT_EQ(a.Flag, b.Flag);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Feeling, b.Feeling);
    // Ticks and kind are checked apart, so a time that kept its digits but lost its kind is still
    // reported.
    for (auto [x, y] : {std::pair{a.Utc, b.Utc}, {a.Local, b.Local}, {a.Unspecified, b.Unspecified}}) {
        EXPECT_EQ(x.Ticks(), y.Ticks());
        EXPECT_EQ(x.Kind(), y.Kind());
    }
    EXPECT_EQ(a.Span, b.Span);
    EXPECT_EQ(a.NegativeSpan, b.NegativeSpan);
    EXPECT_EQ(a.List, b.List);
    EXPECT_EQ(a.Tags, b.Tags);
    EXPECT_EQ(a.Ids, b.Ids);
    EXPECT_EQ(a.ByText, b.ByText);
    EXPECT_TRUE(a.ByInt == b.ByInt);
    EXPECT_EQ(a.ByMood, b.ByMood);
    ASSERT_EQ(a.Letters.size(), b.Letters.size());
    for (size_t i = 0; i < a.Letters.size(); ++i) {
        // typeid on a reference to a polymorphic object gives its dynamic type, so a derived
        // letter read back as a plain one fails here.
        const auto &first = *a.Letters[i], &second = *b.Letters[i];
        EXPECT_EQ(typeid(first), typeid(second));
        EXPECT_EQ(a.Letters[i]->GiftID, b.Letters[i]->GiftID);
        EXPECT_EQ(a.Letters[i]->Read, b.Letters[i]->Read);
        EXPECT_EQ(a.Letters[i]->LetterSendDateTime, b.Letters[i]->LetterSendDateTime);
    }
    EXPECT_EQ(a.IntStat, b.IntStat);
    EXPECT_EQ(a.FloatStat, b.FloatStat);
    // Both pointers are followed below, so a null has to stop the comparison at this point.
    ASSERT_TRUE(b.ClientHistory && b.Client);
    EXPECT_EQ(a.ClientHistory->NumDates, b.ClientHistory->NumDates);
    EXPECT_EQ(a.ClientHistory->Strikes, b.ClientHistory->Strikes);
    EXPECT_EQ(a.Client->Id, b.Client->Id);
    EXPECT_EQ(a.Client->Name, b.Client->Name);
    EXPECT_EQ(a.Client->Feeling, b.Client->Feeling);
    EXPECT_EQ(a.Maybe, b.Maybe);
    EXPECT_EQ(a.Nothing, b.Nothing);
    EXPECT_EQ(a.Look.BodyScale, b.Look.BodyScale);
    EXPECT_TRUE(a.Look.Features == b.Look.Features);
    ASSERT_EQ(a.Looks.size(), b.Looks.size());
    // Only item 1 was given a value, 1.5; item 0 is as constructed.
    EXPECT_EQ(a.Looks[1].BodyScale, b.Looks[1].BodyScale);
    EXPECT_EQ(a.Private(), b.Private());
    EXPECT_EQ(a.Setter(), b.Setter());
}

// Uses the tree type's own parser, which throws on malformed text and does not apply the depth
// limit of DataTreeJson::Parse.
DataTree Tree(const char* json) { return DataTree::parse(json); }

} // namespace

TEST(DataTreeSerializer, RecordWithEveryKindRoundTripsThroughTreeAndJsonText) {
    // In this notation the sign is reversed: UTC-02 lies two hours east of Greenwich, which is why
    // local times are expected with +02:00.
    FixedTimeZone zone("UTC-02");
    Everything source = MakeEverything();
    DataTree tree;
    ASSERT_TRUE(DataTreeSerializer::Serialize(source, tree));

    for (bool pretty : {false, true}) {
        std::string text = DataTreeJson::ToText(tree, pretty);
        DataTree parsed;
        ASSERT_TRUE(DataTreeJson::Parse(text, parsed)) << text;
        // The layout of the text must not matter: the compact and the indented form parse back to
        // the same tree.
        EXPECT_EQ(parsed, tree);

        // A new target for each pass. Reading into the earlier one would fill what is already
        // there and hide a missing member.
        Everything copy;
        auto result = DataTreeSerializer::Deserialize(parsed, copy);
        ASSERT_TRUE(result) << result.FormattedMessages();
        ExpectSameSavedMembers(source, copy);
        // One shared history and client come back as one object each.
        EXPECT_EQ(copy.Client->DatingHistory.get(), copy.ClientHistory.get());
        auto* couple = dynamic_cast<LetterMatchedCouple*>(copy.Letters[1].get());
        ASSERT_NE(couple, nullptr);
        EXPECT_EQ(couple->LetterStyleIndex, 4);
        EXPECT_EQ(couple->Client.get(), copy.Client.get());
        EXPECT_EQ(copy.NotSaved, 7);
    }
}

TEST(DataTreeSerializer, TreeFollowsTheSaveFormat) {
    FixedTimeZone zone("UTC-02");
    DataTree tree = DataTreeSerializer::ToTree(MakeEverything());

    // Members by their saved names, in declaration order; unsaved members absent.
    EXPECT_EQ(tree.begin().key(), "Int");
    EXPECT_FALSE(tree.contains("NotSaved"));
    EXPECT_TRUE(tree.contains("_private"));
    EXPECT_TRUE(tree["Int"].is_number_integer());
    EXPECT_EQ(tree["Int"], -5);
    // The 32-bit 0.1 is written as the double 0.1.
    EXPECT_TRUE(tree["Float"].is_number_float());
    EXPECT_EQ(tree["Float"].get<double>(), 0.1);
    // The comma in the search text matters: it proves that the number ends after 0.1 and does not
    // run on as 0.10000000149011612.
    EXPECT_NE(DataTreeJson::ToText(tree).find("\"Float\":0.1,"), std::string::npos);
    // The C++ member is called Feeling; its saved name is Mood.
    EXPECT_EQ(tree["Mood"], "Happy");
    EXPECT_EQ(tree["Utc"], "2024-05-17T09:00:00.1234567Z");
    // The clock time 11:30 is kept as it is, and the offset of the fixed zone is appended.
    EXPECT_EQ(tree["Local"], "2024-05-17T11:30:00.0000000+02:00");
    // An unspecified kind gets neither Z nor an offset, and the 7 milliseconds become .0070000.
    EXPECT_EQ(tree["Unspecified"], "2001-02-03T04:05:06.0070000");
    EXPECT_EQ(tree["Span"], "1.02:03:04.5000000");
    EXPECT_EQ(tree["NegativeSpan"], "-00:01:30");
    EXPECT_EQ(tree["List"], Tree("[3,1,2]"));
    EXPECT_EQ(tree["Tags"], Tree(R"(["a","b"])"));
    // Text and enumeration keys make objects; integer keys make "Key"/"Value" pairs; empty is {}.
    EXPECT_EQ(tree["ByText"], Tree(R"({"datesCompleted":5,"salonVisits":2})"));
    EXPECT_EQ(tree["ByMood"], Tree(R"({"Happy":2,"Sad":1})"));
    // The pairs come in the order they were added, 42 and then -1, not sorted by key.
    EXPECT_EQ(tree["ByInt"], Tree(R"([{"Key":42,"Value":"forty-two"},{"Key":-1,"Value":"minus one"}])"));
    EXPECT_EQ(tree["EmptyByInt"], DataTree::object());
    // A derived letter in the base-typed list carries its full type name; the plain one does not.
    EXPECT_FALSE(tree["Letters"][0].contains("$type"));
    EXPECT_EQ(tree["Letters"][1]["$type"], "QOVA.Model.LetterMatchedCouple");
    // General-object values carry their type.
    EXPECT_EQ(tree["IntStat"], Tree(R"({"$type":"System.Int32","$content":5})"));
    EXPECT_EQ(tree["FloatStat"], Tree(R"({"$type":"System.Single","$content":0.25})"));
    EXPECT_EQ(tree["Nothing"], nullptr);
    EXPECT_EQ(tree["Look"], Tree(R"({"BodyScale":0.75,"Features":{"nose":3,"ears":1}})"));
}

TEST(DataTreeSerializer, SharedObjectIsWrittenOnceWithIdThenAsRef) {
    DataTree tree = DataTreeSerializer::ToTree(MakeEverything());
    // The letters come first: the client, and its history within it, are written there in full.
    const DataTree& client = tree["Letters"][1]["Client"];
    ASSERT_TRUE(client.contains("$id"));
    EXPECT_EQ(client.begin().key(), "$id");
    EXPECT_EQ(client["Name"], "Ada");
    const DataTree& history = client["DatingHistory"];
    ASSERT_TRUE(history.contains("$id"));
    EXPECT_EQ(history["NumDates"], 2);
    // Client and history have different ids, so a reference can mean only one of them.
    EXPECT_NE(client["$id"], history["$id"]);
    // Later occurrences hold only the reference.
    EXPECT_EQ(tree["ClientHistory"], (DataTree{{"$ref", history["$id"]}}));
    EXPECT_EQ(tree["Client"], (DataTree{{"$ref", client["$id"]}}));
    // An object reached once carries no id.
    EXPECT_FALSE(tree["Letters"][0].contains("$id"));
    EXPECT_FALSE(tree["Letters"][1].contains("$id"));

    // A shared list is wrapped only while it is shared.
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    std::vector<std::shared_ptr<std::vector<int>>> once{list};
    // Two pointers own the list at this point, the local one and the one in the vector, yet no id
    // is written. What counts is how often the object is met while writing, not its use count.
    EXPECT_EQ(DataTreeSerializer::ToTree(once), Tree("[[1,2]]"));
    std::vector<std::shared_ptr<std::vector<int>>> twice{list, list};
    DataTree shared = DataTreeSerializer::ToTree(twice);
    // An array has no place for an "$id" key, so the items move into "$content" and the id stands
    // beside them. Ids are saved as text, here "1".
    EXPECT_EQ(shared, Tree(R"([{"$id":"1","$content":[1,2]},{"$ref":"1"}])"));
    decltype(twice) back;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(shared, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].get(), back[1].get());
    EXPECT_EQ(*back[0], *list);
}

TEST(DataTreeSerializer, CyclesOfSharedObjectsRoundTrip) {
    auto a = std::make_shared<Person>();
    auto b = std::make_shared<Person>();
    a->Name = "a";
    b->Name = "b";
    a->Partner = b;
    b->Partner = a;
    DataTree tree = DataTreeSerializer::ToTree(a);
    // Writing a opens a node with an id, b is written in full inside it, and b's partner, which is
    // a again, becomes a reference to the node that is still open.
    EXPECT_EQ(tree["Partner"]["Partner"], (DataTree{{"$ref", tree["$id"]}}));

    std::shared_ptr<Person> copy;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, copy));
    ASSERT_TRUE(copy && copy->Partner);
    EXPECT_EQ(copy->Partner->Name, "b");
    // The reference names an object whose own members are still being read. It has to lead back to
    // that object and not to a second one.
    EXPECT_EQ(copy->Partner->Partner.get(), copy.get());
    a->Partner.reset(); // break the cycles so the test does not leak
    copy->Partner->Partner.reset();
}

TEST(DataTreeSerializer, AbsentMembersKeepTheirConstructedValues) {
    Everything e;
    e.Int = 4;
    // "Unknown" matches no member and is passed over, while the empty "Look" matches one but holds
    // nothing to set.
    ASSERT_TRUE(DataTreeSerializer::Deserialize(Tree(R"({"Long":9,"Unknown":[1,2],"Look":{}})"), e));
    EXPECT_EQ(e.Long, 9);
    EXPECT_EQ(e.Int, 4);
    EXPECT_EQ(e.Text, "constructed");
    EXPECT_EQ(e.Nothing, 3);
    EXPECT_EQ(e.Look.BodyScale, 0.5f);
    // A property whose key is absent must not have its setter called, not even with the value it
    // already has.
    EXPECT_EQ(e.setterCalls, 0);
}

TEST(DataTreeSerializer, UnknownTypeConstructsTheDeclaredType) {
    Everything e;
    auto tree = Tree(R"({"Letters":[
        {"$type":"QOVA.Model.LetterFromTheFuture","GiftID":5},
        {"$type":"QOVA.Model.Person","GiftID":6},
        {"$type":"QOVA.Model.LetterMatchedCouple","GiftID":7,"LetterStyleIndex":2}]})");
    QOVATest::LogCapture log;
    auto result = DataTreeSerializer::Deserialize(tree, e);
    // A type name that cannot be used does not fail the read. The item is built as the declared
    // letter and its members are still filled, as the GiftID checks show.
    ASSERT_TRUE(result) << result.FormattedMessages();
    ASSERT_EQ(e.Letters.size(), 3u);
    {
        const auto& letter = *e.Letters[0];
        EXPECT_EQ(typeid(letter), typeid(LetterInformationBase));
    }
    EXPECT_EQ(e.Letters[0]->GiftID, 5);
    // A known class that a letter member cannot hold is ignored too.
    {
        const auto& letter = *e.Letters[1];
        EXPECT_EQ(typeid(letter), typeid(LetterInformationBase));
    }
    EXPECT_EQ(e.Letters[1]->GiftID, 6);
    {
        const auto& letter = *e.Letters[2];
        EXPECT_EQ(typeid(letter), typeid(LetterMatchedCouple));
    }
    // The reader says what it ignored.
    EXPECT_NE(result.FormattedMessages().find("LetterFromTheFuture"), std::string::npos);
}

TEST(DataTreeSerializer, ReadingFillsListsSetsAndDictionariesInPlace) {
    Everything e;
    e.List = {10, 20, 30, 40};
    e.Tags = {"old"};
    e.ByText = {{"kept", 1}, {"replaced", 2}};
    e.Looks.resize(3);
    e.Looks[0].Listeners = 5; // unsaved state of a present item
    e.Looks[2].BodyScale = 2;
    e.ClientHistory = std::make_shared<History>();
    // Kept for the identity check below, because comparing values could not tell filling from
    // replacing.
    History* presentHistory = e.ClientHistory.get();

    auto tree = Tree(R"({
        "List":[1,2],
        "Tags":["new","newer"],
        "ByText":{"replaced":20,"added":30},
        "Looks":[{"BodyScale":0.25}],
        "ClientHistory":{"NumDates":3}})");
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, e));
    // Lists: saved items overwrite from position 0, present items beyond stay.
    EXPECT_EQ(e.List, (std::vector<int>{1, 2, 30, 40}));
    // One saved item meets three present ones: position 0 is filled without losing its unsaved
    // Listeners, and the others stay.
    ASSERT_EQ(e.Looks.size(), 3u);
    EXPECT_EQ(e.Looks[0].BodyScale, 0.25f);
    EXPECT_EQ(e.Looks[0].Listeners, 5);
    EXPECT_EQ(e.Looks[2].BodyScale, 2);
    // Sets are emptied and refilled.
    EXPECT_EQ(e.Tags, (std::set<std::string>{"new", "newer"}));
    // Dictionaries are merged by key.
    EXPECT_EQ(e.ByText, (std::map<std::string, int>{{"kept", 1}, {"replaced", 20}, {"added", 30}}));
    // A present sub-record is filled, not replaced.
    EXPECT_EQ(e.ClientHistory.get(), presentHistory);
    EXPECT_EQ(presentHistory->NumDates, 3);

    // Appending to a longer list.
    ASSERT_TRUE(DataTreeSerializer::Deserialize(Tree(R"({"List":[5,6,7,8,9]})"), e));
    // The four present items are overwritten and the fifth is appended.
    EXPECT_EQ(e.List, (std::vector<int>{5, 6, 7, 8, 9}));
}

namespace {
// A sub-record that only its owner can make (it needs the owner), as the lobby needs its game state.
struct Owner;
struct OwnedPart {
    // With no default constructor the serializer cannot make a part; it can just fill one that
    // exists.
    explicit OwnedPart(Owner& owner) : owner(&owner) {}
    Owner* owner;
    int Value = 0;
    static void Describe(Platform::DataTreeSchema<OwnedPart>& s) { s.Member("Value", &OwnedPart::Value); }
};
struct Owner {
    // The part keeps a pointer to this very Owner. A copied Owner would share the part, whose
    // pointer would still lead to the first one.
    std::shared_ptr<OwnedPart> Part = std::make_shared<OwnedPart>(*this);
    std::shared_ptr<OwnedPart> Later;
    static void Describe(Platform::DataTreeSchema<Owner>& s) {
        s.Member("Part", &Owner::Part).Member("Later", &Owner::Later);
    }
};
} // namespace

TEST(DataTreeSerializer, RecordsWithoutParameterlessConstructorAreFilledInPlace) {
    Owner owner;
    OwnedPart* part = owner.Part.get();
    auto result = DataTreeSerializer::Deserialize(Tree(R"({"Part":{"Value":4},"Later":{"Value":5}})"), owner);
    ASSERT_TRUE(result) << result.FormattedMessages();
    EXPECT_EQ(owner.Part.get(), part);
    EXPECT_EQ(part->owner, &owner);
    EXPECT_EQ(part->Value, 4);
    // Nothing present to fill and nothing to construct: left as it was, with a warning.
    EXPECT_EQ(owner.Later, nullptr);
    // The one message is for Later; filling Part gives none.
    EXPECT_EQ(result.Messages().size(), 1u);
}

namespace {
struct Made {
    int Value = 0;
    bool fromFactory = false;
    static void Describe(Platform::DataTreeSchema<Made>& s) {
        // The flag is set by the factory alone, so it tells an object from the factory apart from
        // one made by the plain constructor.
        s.Member("Value", &Made::Value).Factory([] {
            auto made = std::make_shared<Made>();
            made->fromFactory = true;
            return made;
        });
    }
};
} // namespace

TEST(DataTreeSerializer, FactoryMakesNewObjects) {
    std::shared_ptr<Made> made;
    // The target pointer is null, so an object has to be made here. A present object would be
    // filled in place and the factory would not be tested.
    ASSERT_TRUE(DataTreeSerializer::Deserialize(Tree(R"({"Value":3})"), made));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->fromFactory);
    EXPECT_EQ(made->Value, 3);
}

TEST(DataTreeSerializer, ReaderAcceptsOtherWritersForms) {
    Everything e;
    auto tree = Tree(R"({
        "Int":3.0,
        "Mood":6,
        "ByInt":{"5":"five"},
        "ByText":[{"Key":"k","Value":1}],
        "IntStat":7,
        "FloatStat":{"$type":"System.Single","$content":1},
        "Utc":"2024-05-17T09:00:00Z",
        "Span":"5"})");
    auto result = DataTreeSerializer::Deserialize(tree, e);
    ASSERT_TRUE(result) << result.FormattedMessages();
    // 3.0 is a whole number and fits an int. The fraction 1.5 is refused in the test of trees that
    // do not fit.
    EXPECT_EQ(e.Int, 3);
    // Enumerations are accepted by number as well as by name, and 6 is the number of Sad.
    EXPECT_EQ(e.Feeling, Mood::Sad);
    EXPECT_EQ(e.ByInt.at(5), "five");
    EXPECT_EQ(e.ByText.at("k"), 1);
    // A bare integer without "$type" becomes an int32_t.
    EXPECT_EQ(e.IntStat, StatValue(int32_t{7}));
    // The named type wins over the form of the number: the integer 1 is stored as the float 1.0.
    EXPECT_EQ(e.FloatStat, StatValue(1.0f));
    EXPECT_EQ(e.Utc, DateTime(2024, 5, 17, 9, 0, 0, 0, DateTimeKind::Utc));
    // A lone number in span text counts days, so "5" is five days and not five seconds.
    EXPECT_EQ(e.Span, TimeSpan(5, 0, 0, 0));
}

TEST(DataTreeSerializer, UnknownEnumerationNameKeepsThePresentValueWithAWarning) {
    Everything e;
    e.Feeling = Mood::Sad;
    auto result = DataTreeSerializer::Deserialize(Tree(R"({"Mood":"Ecstatic","Int":1})"), e);
    // An unknown name is a warning, not a failure: the read succeeds, leaves that member alone and
    // still sets Int.
    ASSERT_TRUE(result);
    EXPECT_EQ(e.Feeling, Mood::Sad);
    EXPECT_EQ(e.Int, 1);
    ASSERT_EQ(result.Messages().size(), 1u);
    EXPECT_NE(result.Messages()[0].find("Ecstatic"), std::string::npos);
}

TEST(DataTreeSerializer, FloatsKeepTheirValueWithTheShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    // Apart from plus and minus FLT_MAX, the texts have just enough digits to name one float: a
    // third needs 0.33333334, one tenth only 0.1. For FLT_MAX the short form 3.4028235e+38 would
    // be a double slightly above the largest float, so the digits of the widened value are
    // expected instead.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {FLT_MAX, "3.4028234663852886e+38"},
        {-FLT_MAX, "-3.4028234663852886e+38"},
        {std::nextafter(FLT_MAX, 0.0f), "3.4028233e+38"},
        {FLT_MIN, "1.1754944e-38"},
        {1.0000001f, "1.0000001"},
    };
    for (const auto& c : cases) {
        DataTree tree = DataTreeSerializer::ToTree(c.value);
        EXPECT_EQ(tree.dump(), c.text) << c.value;
        float back = 0;
        // The value passes through text here, not just through the tree, so digits lost in
        // printing would show.
        ASSERT_TRUE(DataTreeSerializer::Deserialize(DataTree::parse(tree.dump()), back));
        EXPECT_EQ(back, c.value);
    }
    // The extremes, the infinities and NaN are widened unchanged.
    EXPECT_EQ(DataTreeSerializer::ToTree(FLT_MAX).get<double>(), static_cast<double>(FLT_MAX));
    EXPECT_EQ(DataTreeSerializer::ToTree(-FLT_MAX).get<double>(), -static_cast<double>(FLT_MAX));
    EXPECT_EQ(DataTreeSerializer::ToTree(INFINITY).get<double>(), HUGE_VAL);
    // NaN compares unequal even to itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(DataTreeSerializer::ToTree(NAN).get<double>()));
    float back = 0;
    // Read straight from the tree, since JSON text has no way to write an infinity.
    ASSERT_TRUE(DataTreeSerializer::Deserialize(DataTreeSerializer::ToTree(-INFINITY), back));
    EXPECT_EQ(back, -INFINITY);
    // A double too large for a float narrows to infinity.
    ASSERT_TRUE(DataTreeSerializer::Deserialize(DataTree(1e300), back));
    EXPECT_EQ(back, INFINITY);
}

TEST(DataTreeSerializer, ClockInstantsAreSavedAsUtcDateTimes) {
    // 1715936400 seconds after the epoch is 09:00:00 UTC on 17 May 2024. The 5 microseconds are 50
    // ticks and end up as .0000050.
    auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1715936400)) +
                   std::chrono::microseconds(5);
    DataTree tree = DataTreeSerializer::ToTree(instant);
    EXPECT_EQ(tree, "2024-05-17T09:00:00.0000050Z");
    std::chrono::system_clock::time_point back;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, back));
    EXPECT_EQ(back, instant);
}

TEST(DataTreeSerializer, HooksRunAroundWritingAndReading) {
    struct Hooked {
        int Value = 0;
        // Not described as a member, so it reaches the tree only through the after-serialize step.
        int ClientId = 0;
        int afterReads = 0;
        static void Describe(Platform::DataTreeSchema<Hooked>& s) {
            s.Member("Value", &Hooked::Value)
                .AfterSerialize([](const Hooked& h, DataTree& tree) {
                    tree["_serializedProperties"] = {{"ClientID", h.ClientId}};
                })
                .BeforeDeserialize([](DataTree& tree) {
                    // Migrates an old key.
                    if (tree.contains("OldValue")) {
                        // This runs before members are matched to keys, so the new "Value" is read
                        // like a saved one: 4 becomes 40.
                        tree["Value"] = tree["OldValue"].get<int>() * 10;
                        tree.erase("OldValue");
                    }
                })
                .AfterDeserialize([](Hooked& h) { ++h.afterReads; });
        }
    };
    Hooked h;
    h.Value = 1;
    h.ClientId = 42;
    EXPECT_EQ(DataTreeSerializer::ToTree(h), Tree(R"({"Value":1,"_serializedProperties":{"ClientID":42}})"));

    const DataTree old = Tree(R"({"OldValue":4})");
    Hooked read;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(old, read));
    EXPECT_EQ(read.Value, 40);
    // One successful read gives exactly one call.
    EXPECT_EQ(read.afterReads, 1);
    EXPECT_TRUE(old.contains("OldValue")); // the caller's tree is not changed

    // A failed read runs no after-deserialize step.
    Hooked failed;
    EXPECT_FALSE(DataTreeSerializer::Deserialize(Tree(R"({"Value":"x"})"), failed));
    EXPECT_EQ(failed.afterReads, 0);

    // The steps work on a copy; a node far too deep to copy is refused instead.
    DataTree junk = DataTree::array();
    // Each round wraps the last array in a new one. Moving keeps a round cheap, where copying
    // would go through the whole depth built so far.
    for (int i = 0; i < 20000; ++i) {
        DataTree outer = DataTree::array();
        outer.push_back(std::move(junk));
        junk = std::move(outer);
    }
    DataTree deep = DataTree::object();
    deep["Value"] = 2;
    deep["Junk"] = std::move(junk);
    // "Value" is valid here, yet it must not reach the target, because the node is refused as a
    // whole.
    EXPECT_FALSE(DataTreeSerializer::Deserialize(deep, failed));
    EXPECT_EQ(failed.Value, 0);
}

namespace {
struct Counted;
// Counted is still incomplete at this point, so the after-read method, which touches a field, is
// only declared here and is defined below the record.
struct CountedProcessor : Platform::DataTreeProcessor<Counted> {
    void OnAfterSerialize(const Counted&, DataTree& tree) override { tree["written"] = true; }
    void OnAfterDeserialize(Counted& c) override;
};
struct Counted {
    int Value = 0;
    bool processed = false;
    static void Describe(Platform::DataTreeSchema<Counted>& s) {
        s.Member("Value", &Counted::Value).Processor<CountedProcessor>();
    }
};
void CountedProcessor::OnAfterDeserialize(Counted& c) { c.processed = true; }
} // namespace

TEST(DataTreeSerializer, ProcessorClassRunsForItsType) {
    Counted c;
    DataTree tree = DataTreeSerializer::ToTree(c);
    EXPECT_EQ(tree["written"], true);
    Counted read;
    // The tree still carries "written", which belongs to no member; the read passes over it.
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, read));
    EXPECT_TRUE(read.processed);
}

// Bad input: the read fails with a result, nothing is thrown, and the target is exactly as before.
TEST(DataTreeSerializer, TreesThatDoNotFitFailAndLeaveTheTargetUntouched) {
    struct Case {
        const char* name;
        std::string json;
    };
    // Starts a text of 301 nested links, one here and 300 from the loop, with a closing brace in
    // tail for each.
    std::string deep = R"({"Value":1,"Next":)";
    std::string tail = "}";
    for (int i = 0; i < 300; ++i) {
        deep += R"({"Value":1,"Next":)";
        tail += "}";
    }
    deep += "null" + tail;
    // Several cases put a valid "Int":1 ahead of the bad entry. The target holds -5, so a read
    // that stored members before finding the error would show. 2147483648 and -2147483649 lie one
    // step outside 32 bits, and 9.3e18 lies above the 64-bit maximum of about 9.22e18.
    const Case cases[] = {
        {"string where a list is declared", R"({"Int":1,"List":"1,2,3"})"},
        {"list where a record is declared", R"({"Int":1,"Look":[1]})"},
        {"ref to an unknown id", R"({"Int":1,"Client":{"$ref":"17"}})"},
        {"ref before its definition", R"({"Client":{"$ref":"1"},"ClientHistory":{"$id":"1"}})"},
        {"ref to another type", R"({"ClientHistory":{"$id":"1"},"Client":{"$ref":"1"}})"},
        {"id defined twice", R"({"ClientHistory":{"$id":"1"},"Client":{"$id":"1"}})"},
        {"integer too large", R"({"Int":1,"List":[1,2147483648]})"},
        {"integer too small", R"({"Int":-2147483649})"},
        {"fraction for an integer", R"({"Int":1.5})"},
        {"number beyond 64 bits", R"({"Long":9.3e18})"},
        {"number for a text", R"({"Int":1,"Text":5})"},
        {"bad date-time", R"({"Int":1,"Utc":"yesterday"})"},
        {"bad time span", R"({"Span":"25:00:00"})"},
        {"bad dictionary key", R"({"ByInt":{"five":"5"}})"},
        {"pair without key", R"({"ByInt":[{"Value":"5"}]})"},
        {"object for a boolean", R"({"Flag":{}})"},
        {"root is not an object", R"([1,2,3])"},
        {"deep nesting inside", R"({"Letters":[)" + std::string(300, '[') + std::string(300, ']') + "]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Everything target = MakeEverything();
        // The saved form serves as the snapshot, so unsaved members are outside this comparison.
        DataTree before = DataTreeSerializer::ToTree(target);
        Platform::DataTreeResult result;
        EXPECT_NO_THROW(result = DataTreeSerializer::Deserialize(DataTree::parse(c.json), target));
        EXPECT_TRUE(result.Failed());
        EXPECT_FALSE(result.Messages().empty());
        EXPECT_EQ(DataTreeSerializer::ToTree(target), before);
    }

    // Nesting deeper than 256 levels through records.
    Link link;
    link.Value = 5;
    DataTree tree;
    ASSERT_TRUE(DataTreeJson::Parse(deep, tree).Failed()); // the text parser refuses it first
    // The tree type's own parser accepts this depth, so the limit that is tested next is the
    // reader's own.
    tree = DataTree::parse(deep);
    auto result = DataTreeSerializer::Deserialize(tree, link);
    EXPECT_TRUE(result.Failed());
    EXPECT_NE(result.FormattedMessages().find("256"), std::string::npos);
    EXPECT_EQ(link.Value, 5);
    EXPECT_EQ(link.Next, nullptr);
}

TEST(DataTreeSerializer, NestingCapIsAt256Levels) {
    // Makes the given number of links, the head included. Each link after the head holds its
    // position as Value.
    auto chain = [](int links) {
        auto head = std::make_shared<Link>();
        Link* last = head.get();
        for (int i = 1; i < links; ++i) {
            last->Next = std::make_shared<Link>();
            last = last->Next.get();
            last->Value = i;
        }
        return head;
    };
    // Takes the chain apart from the front: Next is moved out before its link is released, so no
    // destructor has a long tail to recurse into. The caller's pointer keeps the first link alive,
    // but with an empty Next.
    auto unlink = [](std::shared_ptr<Link> head) {
        while (head) head = std::move(head->Next);
    };
    // The stages have to agree on the limit: a chain that can just be written must also print,
    // parse and read back.
    auto fits = chain(256);
    DataTree tree;
    ASSERT_TRUE(DataTreeSerializer::Serialize(*fits, tree));
    std::string text = DataTreeJson::ToText(tree);
    DataTree parsed;
    ASSERT_TRUE(DataTreeJson::Parse(text, parsed));
    Link back;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(parsed, back));
    int count = 0;
    // Starts at back itself, so the count is the root plus the 255 links behind it.
    for (Link* l = &back; l; l = l->Next.get()) ++count;
    EXPECT_EQ(count, 256);

    auto tooDeep = chain(257);
    EXPECT_TRUE(DataTreeSerializer::Serialize(*tooDeep, tree).Failed());
    unlink(fits);
    unlink(tooDeep);
    unlink(back.Next);
}

TEST(DataTreeSerializer, TextKeysThatLookLikeMarkersAreSavedAsPairs) {
    std::map<std::string, int> map{{"$ref", 1}, {"plain", 2}};
    // Saved as an object, the key "$ref" would look like a reference to the reader. One such key
    // turns the whole map into pairs, "plain" included.
    DataTree tree = DataTreeSerializer::ToTree(map);
    EXPECT_EQ(tree, Tree(R"([{"Key":"$ref","Value":1},{"Key":"plain","Value":2}])"));
    std::map<std::string, int> back;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, back));
    EXPECT_EQ(back, map);
}

TEST(DataTreeSerializer, ThrowingAccessorIsReportedNotThrown) {
    struct Fussy {
        int value = 0;
        int Get() const { return value; }
        void Set(int v) {
            // The text of this exception has to turn up in the messages of the failed result.
            if (v < 0) throw std::invalid_argument("negative");
            value = v;
        }
        static void Describe(Platform::DataTreeSchema<Fussy>& s) { s.Property("Value", &Fussy::Get, &Fussy::Set); }
    };
    Fussy f;
    // Declared outside the macro so that the result can still be examined after the check for
    // exceptions.
    Platform::DataTreeResult result;
    EXPECT_NO_THROW(result = DataTreeSerializer::Deserialize(Tree(R"({"Value":-1})"), f));
    EXPECT_TRUE(result.Failed());
    EXPECT_NE(result.FormattedMessages().find("negative"), std::string::npos);
}

TEST(DataTreeSerializer, WritingTooDeepAChainFails) {
    auto head = std::make_shared<Link>();
    Link* last = head.get();
    // Adds 300 links to the head, 301 in all, which is past the cap of 256.
    for (int i = 0; i < 300; ++i) {
        last->Next = std::make_shared<Link>();
        last = last->Next.get();
    }
    // Starts as an object, so the null afterwards shows that a failed write clears the output and
    // does not just leave it alone.
    DataTree tree = Tree("{}");
    auto result = DataTreeSerializer::Serialize(head, tree);
    EXPECT_TRUE(result.Failed());
    EXPECT_TRUE(tree.is_null());
    // Unlink iteratively so destruction does not recurse 300 deep.
    while (head) head = std::move(head->Next);
}

TEST(DataTreeJson, TextThatIsNotJsonOrTooDeepFails) {
    for (std::string text :
         {std::string("{\"a\":"), std::string("not json"), std::string(""), std::string(100000, '[')}) {
        // Starts with a value other than null, so the check below proves that a failed parse
        // resets the tree.
        DataTree tree = 5;
        auto result = DataTreeJson::Parse(text, tree);
        // Cuts the reported text to 20 characters, as one of the inputs is 100000 brackets long.
        EXPECT_TRUE(result.Failed()) << text.substr(0, 20);
        EXPECT_TRUE(tree.is_null());
    }
    // Brackets inside strings do not count as nesting.
    DataTree tree;
    ASSERT_TRUE(DataTreeJson::Parse("{\"a\":\"" + std::string(1000, '[') + "\\\"\"}", tree));
    // That is 1000 brackets and one quote. The quote is escaped in the text, so it must not end
    // the string while nesting is counted.
    EXPECT_EQ(tree["a"].get<std::string>().size(), 1001u);

    // A hand-made tree too deep to print is refused rather than overflowing the stack.
    DataTree deep = DataTree::array();
    for (int i = 0; i < 5000; ++i) {
        DataTree outer = DataTree::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    // Not empty, so the check below shows that a failed print clears the text.
    std::string text = "x";
    EXPECT_TRUE(DataTreeJson::Print(deep, text).Failed());
    EXPECT_EQ(text, "");
    // Invalid UTF-8 is replaced, not thrown.
    EXPECT_NO_THROW(text = DataTreeJson::ToText(DataTree("bad \xff byte")));
    EXPECT_NE(text, "");
    EXPECT_EQ(DataTreeJson::ToText(Tree(R"({"a": [1, 2]})")), R"({"a":[1,2]})");
}

TEST(DataTreeCloner, DeepCopyCopiesOnlySavedMembersAndSharesNothingWithTheSource) {
    FixedTimeZone zone("UTC-02");
    Everything source = MakeEverything();
    auto copy = DataTreeCloner::DeepCopy(source);
    ASSERT_NE(copy, nullptr);
    ExpectSameSavedMembers(source, *copy);
    // This 7 comes from the constructor of the copy; the source holds 1000.
    EXPECT_EQ(copy->NotSaved, 7);
    EXPECT_NE(copy->Client.get(), source.Client.get());
    EXPECT_NE(copy->ClientHistory.get(), source.ClientHistory.get());
    // Sharing within the source is rebuilt within the copy: two paths lead to one new history.
    EXPECT_EQ(copy->Client->DatingHistory.get(), copy->ClientHistory.get());
    // Changing the copy and then looking at the source would expose an inner object that both
    // still share.
    copy->Look.Features["nose"] = 9;
    copy->ClientHistory->NumDates = 50;
    EXPECT_EQ(source.Look.Features["nose"], 3);
    EXPECT_EQ(source.ClientHistory->NumDates, 2);

    // Into an existing object: unsaved state stays, dictionary entries are added.
    Appearance target;
    target.Listeners = 4;
    target.Features = {{"hair", 2}};
    ASSERT_TRUE(DataTreeCloner::DeepCopy(source.Look, target));
    EXPECT_EQ(target.Listeners, 4);
    EXPECT_EQ(target.BodyScale, 0.75f);
    // "hair" was there before; "nose" and "ears" came from the source.
    EXPECT_EQ(target.Features.size(), 3u);

    // Through a base pointer the copy keeps the derived type.
    std::shared_ptr<LetterInformationBase> letter = source.Letters[1];
    auto letterCopy = DataTreeCloner::DeepCopy(letter);
    ASSERT_NE(dynamic_cast<LetterMatchedCouple*>(letterCopy.get()), nullptr);
    EXPECT_NE(letterCopy.get(), letter.get());
    EXPECT_EQ(letterCopy->Text, "");
}

TEST(DataTreeCloner, FailedCopyReportsAndLeavesTheTarget) {
    auto head = std::make_shared<Link>();
    Link* last = head.get();
    for (int i = 0; i < 300; ++i) {
        last->Next = std::make_shared<Link>();
        last = last->Next.get();
    }
    // Has to be in place before the failing copies run, since their log output is checked at the
    // end.
    QOVATest::LogCapture log;
    Link target;
    target.Value = 3;
    EXPECT_FALSE(DataTreeCloner::DeepCopy(*head, target));
    EXPECT_EQ(target.Value, 3);
    EXPECT_EQ(target.Next, nullptr);
    // The form that returns an object has no result to hand back, so it reports failure as null.
    EXPECT_EQ(DataTreeCloner::DeepCopy(*head), nullptr);
    EXPECT_TRUE(log.Contains("DataTreeCloner"));
    while (head) head = std::move(head->Next);
}

namespace {

struct Keyed;
// A before-load step that names the keys it works on: it sees only those, and the rest is read as saved.
class KeyedProcessor : public Platform::DataTreeProcessor<Keyed> {
public:
    // Static, because the processor is registered by type and the test has no instance. It holds
    // the keys of the latest run only.
    static inline std::vector<std::string> seenKeys;
    void OnBeforeDeserialize(DataTree& tree) override {
        seenKeys.clear();
        for (auto& [key, value] : tree.items()) seenKeys.push_back(key);
        if (tree.contains("Old")) {
            tree["Changed"] = tree["Old"].get<int>() * 10;
            tree.erase("Old");
        }
        // Erasing an absent key does nothing, so no check is needed first.
        tree.erase("Dropped");
    }
    std::vector<std::string> BeforeDeserializeKeys() const override { return {"Changed", "Old", "Dropped"}; }
};

struct Keyed {
    int Changed = 0;
    // The -1 tells a member that was left alone from one that was read as the saved 3.
    int Dropped = -1;
    int Kept = 0;
    std::vector<int> List;
    static void Describe(Platform::DataTreeSchema<Keyed>& s) {
        s.Member("Changed", &Keyed::Changed)
            .Member("Dropped", &Keyed::Dropped)
            .Member("Kept", &Keyed::Kept)
            .Member("List", &Keyed::List)
            .Processor<KeyedProcessor>();
    }
};

} // namespace

TEST(DataTreeSerializer, ABeforeLoadStepWithKeysWorksOnThoseAloneInBothKindsOfRead) {
    // "Other" is neither a member nor a named key, so the step must not see it and the read passes
    // over it.
    const DataTree saved = Tree(R"({"List":[1,2],"Old":4,"Kept":7,"Dropped":3,"Other":{"x":1}})");
    for (bool fresh : {false, true}) {
        SCOPED_TRACE(fresh);
        // A new object for each kind of read, so the second cannot pass on values left by the
        // first.
        Keyed read;
        auto result = fresh ? DataTreeSerializer::DeserializeFresh(saved, read)
                            : DataTreeSerializer::Deserialize(saved, read);
        ASSERT_TRUE(result.Succeeded());
        EXPECT_EQ(KeyedProcessor::seenKeys,
                  (std::vector<std::string>{"Old", "Dropped"})); // in the order named, those present
        EXPECT_EQ(read.Changed, 40);                             // added by the step
        EXPECT_EQ(read.Dropped, -1);                             // removed by the step: kept
        EXPECT_EQ(read.Kept, 7);
        EXPECT_EQ(read.List, (std::vector<int>{1, 2}));
    }
    EXPECT_TRUE(saved.contains("Old")); // the caller's tree is not changed

    // A fresh read that fails says so; the caller drops the part-filled object.
    Keyed failed;
    EXPECT_FALSE(DataTreeSerializer::DeserializeFresh(Tree(R"({"Kept":1,"List":"x"})"), failed).Succeeded());

    // Only a named entry is copied, so only a named entry too deep to copy is refused.
    DataTree junk = DataTree::array();
    // Builds the nesting by moving, as copying a tree this deep is the very thing under test.
    for (int i = 0; i < 20000; ++i) {
        DataTree outer = DataTree::array();
        outer.push_back(std::move(junk));
        junk = std::move(outer);
    }
    DataTree deep = Tree(R"({"Kept":2})");
    // "Old" is one of the named keys and has to be copied for the step. Its depth makes the read
    // fail, and the valid Kept of 2 must not reach the target.
    deep["Old"] = std::move(junk);
    Keyed refused;
    EXPECT_FALSE(DataTreeSerializer::Deserialize(deep, refused).Succeeded());
    EXPECT_EQ(refused.Kept, 0);
}
