/*
 * Reads hand-written JSON into small described records and checks that the place of marker keys,
 * the order of members and a before-load step are handled alike by both kinds of read. Text is
 * parsed into a tree first, and that tree is then read once in place and once as a fresh read,
 * with the same expectations for both. The migration test counts runs in a static counter, which
 * has to go back to zero before each read.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataTreeFixtures.h"
#include "platform/serialization/DataTreeJson.h"

using namespace QOVA::Model;
using Platform::DataTree;
using Platform::DataTreeJson;
using Platform::DataTreeSerializer;

namespace {

// A parse failure is reported with its text but does not stop the test, so a tree is returned
// either way.
DataTree Parsed(const std::string& text) {
    DataTree tree;
    EXPECT_TRUE(DataTreeJson::Parse(text, tree)) << text;
    return tree;
}

// List is described before Letters, while the test text holds Letters first, so the letter's
// reference to id 7 stands in the text ahead of the person who defines it.
struct People {
    std::vector<std::shared_ptr<Person>> List;
    std::vector<std::shared_ptr<LetterInformationBase>> Letters;
    Appearance Look;
    static void Describe(Platform::DataTreeSchema<People>& s) {
        s.Member("List", &People::List).Member("Letters", &People::Letters).Member("Look", &People::Look);
    }
};

} // namespace

// Other writers may put the marker keys anywhere in a node, and members in any order.
TEST(DataTreeRead, MarkersAndMembersAreFoundWhereverTheyStand) {
    const DataTree tree = Parsed(R"({
        "Look": {"Features": {"nose": 2}, "$id": "9", "$content": {"BodyScale": 2, "Features": {"ears": 1}}},
        "Letters": [{"GiftID": 4, "Client": {"$ref": "7"}, "$type": "QOVA.Model.LetterMatchedCouple",
                     "LetterStyleIndex": 3}],
        "List": [{"Name": "a", "Id": 1, "$id": "7"}, {"$ref": "7"}, {"Partner": {"$ref": "7"}, "Name": "b"}]})");
    for (bool fresh : {false, true}) {
        SCOPED_TRACE(fresh);
        People read;
        auto result = fresh ? DataTreeSerializer::DeserializeFresh(tree, read)
                            : DataTreeSerializer::Deserialize(tree, read);
        ASSERT_TRUE(result) << result.FormattedMessages();
        ASSERT_EQ(read.List.size(), 3u);
        EXPECT_EQ(read.List[0]->Id, 1);
        EXPECT_EQ(read.List[0]->Name, "a");
        EXPECT_EQ(read.List[1], read.List[0]);
        EXPECT_EQ(read.List[2]->Name, "b");
        EXPECT_EQ(read.List[2]->Partner, read.List[0]);
        ASSERT_EQ(read.Letters.size(), 1u);
        auto* couple = dynamic_cast<LetterMatchedCouple*>(read.Letters[0].get());
        ASSERT_NE(couple, nullptr);
        EXPECT_EQ(couple->GiftID, 4);
        EXPECT_EQ(couple->LetterStyleIndex, 3);
        // The letter's client has to be the very object in the list, not an equal copy.
        EXPECT_EQ(couple->Client, read.List[0]);
        // A value by record is read from its "$content"; the keys beside it are not members.
        EXPECT_EQ(read.Look.BodyScale, 2.0f);
        EXPECT_TRUE(read.Look.Features == (tsl::ordered_map<std::string, int>{{"ears", 1}}));
        read.List[2]->Partner.reset();
    }
}

namespace {

struct Migrated;
// A before-load step that says when it has work: only then is it run, on its own copy.
class MigratingProcessor : public Platform::DataTreeProcessor<Migrated> {
public:
    // Static, because the processor is registered by type and the test has no instance to ask.
    static inline int runs = 0;
    void OnBeforeDeserialize(DataTree& tree) override {
        ++runs;
        tree["Value"] = tree["Old"].get<int>() * 10;
        tree.erase("Old");
    }
    bool BeforeDeserializeNeeded(const DataTree& tree) const override {
        // With {"Value":3,"Kept":1} there is no "Old", so the step is skipped and the count stays
        // 0.
        return Platform::DataTreeDetail::FindKey(tree, "Old") != nullptr;
    }
    // Names both the key the step reads and the key it writes. Kept is not named and still has to
    // arrive as saved.
    std::vector<std::string> BeforeDeserializeKeys() const override { return {"Value", "Old"}; }
};

struct Migrated {
    int Value = 0;
    int Kept = 0;
    static void Describe(Platform::DataTreeSchema<Migrated>& s) {
        s.Member("Value", &Migrated::Value).Member("Kept", &Migrated::Kept).Processor<MigratingProcessor>();
    }
};

} // namespace

TEST(DataTreeRead, ABeforeLoadStepRunsOnlyWhenItHasWork) {
    struct Case {
        const char* saved;
        int runs; // the copy is made once, also for the two passes of a read in place
        int value;
    };
    for (const Case& c : {Case{R"({"Value":3,"Kept":1})", 0, 3}, Case{R"({"Old":4,"Kept":1})", 1, 40}}) {
        SCOPED_TRACE(c.saved);
        const DataTree tree = Parsed(c.saved);
        for (bool fresh : {false, true}) {
            // Without this reset the second read would count on top of the first and give 2 for
            // the migrated case.
            MigratingProcessor::runs = 0;
            Migrated read;
            auto result = fresh ? DataTreeSerializer::DeserializeFresh(tree, read)
                                : DataTreeSerializer::Deserialize(tree, read);
            ASSERT_TRUE(result) << result.FormattedMessages();
            EXPECT_EQ(MigratingProcessor::runs, c.runs);
            EXPECT_EQ(read.Value, c.value);
            EXPECT_EQ(read.Kept, 1);
        }
        EXPECT_EQ(DataTreeJson::ToText(tree), DataTreeJson::ToText(Parsed(c.saved))); // not changed
    }
}
