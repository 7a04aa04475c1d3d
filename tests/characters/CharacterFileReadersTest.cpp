/*
 * Feeds damaged and replaced content files to the readers of rigs, expressions, walk timings and
 * clips. The first tests swap the JSON type of one field at a time, or use numbers out of range,
 * and expect a message naming the problem while the rest still loads. The later ones check data
 * that is read once and kept: a new content folder has no effect until Forget is called. Since
 * that kept data outlives a test, the fixtures forget it so that no test sees another's files.
 */
#include <gtest/gtest.h>

#include "characters/CharacterRigBuilder.h"
#include "characters/CharacterWalkAnimationData.h"
#include "characters/ExpressionData.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ContentSwaps.h"
#include "support/LogCapture.h"

using namespace QOVA;

namespace CharacterFileReadersTests {

// The builder keeps the rig file it has read, so it is forgotten before each test, to read this
// test's file, and after it, so that the next user does not build from a damaged one.
class RigReader : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CharacterRigBuilder::Forget();
    }
    void TearDown() override {
        CharacterRigBuilder::Forget();
        EngineFixture::TearDown();
    }
};

// The rig file that was cast blind: a sorting order far past any integer.
TEST_F(RigReader, AnOrderTooLargeForAnIntegerIsRefusedAndTheRigIsBuilt) {
    QOVATest::ScopedContentFolder folder;
    folder.Write("characters/rig.json", QOVATest::FixtureText("content-readers/rig_order_float_to_int.json"));
    QOVATest::LogCapture log;
    auto* rig = CharacterRigBuilder::Build(nullptr, "Rig");
    ASSERT_NE(rig, nullptr);
    int earrings = 0;
    for (auto* renderer : rig->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        if (renderer->GetGameObject()->Name().rfind("Earrings", 0) == 0) {
            ++earrings;
            // The bounds are those of a signed 16-bit integer, which every order must fit even
            // when the file's value was refused.
            EXPECT_GE(renderer->SortingOrder(), -32768);
            EXPECT_LE(renderer->SortingOrder(), 32767);
        }
    // Without this the range checks above would pass when no earring renderer exists at all.
    EXPECT_GT(earrings, 0);
    int named = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("[CharacterRig] \"characters/rig.json\" $.slots[") != std::string::npos &&
            line.text.find(".order: expected a whole number, found the number 1.6") != std::string::npos)
            ++named;
    EXPECT_EQ(named, 1);
}

// Every field of the shipped rig (each slot's first record included) given each other JSON type: a
// rig is still built and a line names the file and the field.
TEST_F(RigReader, EveryTypeSwappedFieldOfTheShippedRigIsLoggedAndARigIsBuilt) {
    const std::string shipped = QOVATest::ShippedText("characters/rig.json");
    ASSERT_FALSE(shipped.empty());
    QOVATest::ScopedContentFolder folder;
    const auto swaps = QOVATest::TypeSwaps(shipped, 3);
    // Guards against a loop that passes because it had next to nothing to try.
    ASSERT_GT(swaps.size(), 50u);
    for (const auto& swap : swaps) {
        folder.Write("characters/rig.json", swap.text);
        // Without this, Build would go on using the file read for the previous swap and the new
        // text would go untested.
        CharacterRigBuilder::Forget();
        // A fresh capture for each swap keeps a message about an earlier field from counting for
        // this one.
        QOVATest::LogCapture log;
        // Declared outside the macro so that the result can still be checked and destroyed after
        // the statement has run.
        Engine::GameObject* rig = nullptr;
        EXPECT_NO_THROW(rig = CharacterRigBuilder::Build(nullptr, "Rig")) << swap.path;
        EXPECT_NE(rig, nullptr) << swap.path;
        EXPECT_TRUE(QOVATest::NamesFileAndField(log, "characters/rig.json", swap))
            << swap.path << " = " << swap.found << " went unlogged";
        // Rigs would otherwise pile up in the scene over all the swaps. The null check is needed
        // because a failed EXPECT does not end the pass.
        if (rig) Engine::DestroyImmediate(rig);
    }
}

TEST(CharacterFileReaders, EveryTypeSwappedExpressionFieldIsLoggedAndTheOthersLoad) {
    const std::string shipped = QOVATest::ShippedText("characters/expressions.json");
    // The undamaged file gives the count that each swapped version is measured against.
    const std::size_t all = ExpressionData::FromJson(shipped, "characters/expressions.json").size();
    // Also keeps the unsigned all - 1 below from wrapping around, as it would if no expression had
    // loaded.
    ASSERT_GT(all, 5u);
    for (const auto& swap : QOVATest::TypeSwaps(shipped)) {
        QOVATest::LogCapture log;
        std::size_t read = 0;
        EXPECT_NO_THROW(read = ExpressionData::FromJson(swap.text, "characters/expressions.json").size()) << swap.path;
        EXPECT_TRUE(QOVATest::NamesFileAndField(log, "characters/expressions.json", swap))
            << swap.path << " = " << swap.found << " went unlogged";
        // One bad record costs that record at most; a bad list costs the list.
        if (swap.path != "$.expressions") {
            // When the list itself is swapped there are no records to keep, so no count is
            // demanded for that path.
            EXPECT_GE(read, all - 1) << swap.path;
        }
    }
}

TEST(CharacterFileReaders, EveryTypeSwappedWalkTimingIsSkippedWithAReasonAndNumbersAreBounded) {
    const std::string shipped = QOVATest::ShippedText("characters/walk_timings.json");
    auto all = CharacterWalkAnimationData::FromJson(shipped);
    ASSERT_NE(all, nullptr);
    for (const auto& swap : QOVATest::TypeSwaps(shipped)) {
        QOVATest::LogCapture log;
        std::string error;
        std::shared_ptr<CharacterWalkAnimationData> read;
        EXPECT_NO_THROW(read = CharacterWalkAnimationData::FromJson(swap.text, &error, "characters/walk_timings.json"));
        // One of three outcomes is enough: the whole file is refused with the field named in the
        // error, a log line names file and field, or the first entry is logged as skipped.
        const bool refused = !read && error.find(swap.field) != std::string::npos;
        EXPECT_TRUE(refused || QOVATest::NamesFileAndField(log, "characters/walk_timings.json", swap) ||
                    log.Contains("$.walkTimings[0]: A walk timing entry is skipped"))
            << swap.path << " = " << swap.found << " (error: " << error << ")";
    }
    QOVATest::LogCapture log;
    // The first number is the largest signed 64-bit value and the second is negative. Each must
    // cost its own entry only, so "c" still loads with 3 and 4.
    auto hostile = CharacterWalkAnimationData::FromJson(R"({"walkTimings": [
        {"animation": "a", "frames16By9": [9223372036854775807, 2]}, {"animation": "b", "frames4By3": [-1, 2]},
        {"animation": "c", "frames16By9": [3, 4]}]})");
    ASSERT_NE(hostile, nullptr);
    EXPECT_EQ(hostile->GetTimingsForAnimation("a"), nullptr);
    EXPECT_EQ(hostile->GetTimingsForAnimation("b"), nullptr);
    // An assertion that ends the test is used here because the next line dereferences the result.
    ASSERT_NE(hostile->GetTimingsForAnimation("c"), nullptr);
    EXPECT_EQ(hostile->GetTimingsForAnimation("c")->Frames16By9, Platform::Vector2Int(3, 4));
}

// The game's clips and expressions are read once; after Forget() another pack's files are read,
// and forgetting again brings the shipped ones back.
class ReadOnceCaches : public ::testing::Test {
protected:
    // Runs even when a test stops at a failed assertion, so a second pack's data never stays
    // behind.
    void TearDown() override {
        SceneCharacterBuilder::Forget();
        ExpressionData::Forget();
    }
    // Copies the names into strings of its own, so a list gathered before Forget can still be
    // compared after the kept data has been dropped.
    template <class List, class Name>
    static std::vector<std::string> Names(const List& list, Name name) {
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(name(*item));
        return names;
    }
};

TEST_F(ReadOnceCaches, ClipsOfASecondPackAreReadAfterForget) {
    auto clipName = [](const Engine::AnimationClip& clip) { return clip.name; };
    // An earlier test may already have filled the list, so the starting point is made certain
    // first.
    SceneCharacterBuilder::Forget();
    const auto shipped = Names(SceneCharacterBuilder::GameClips(), clipName);
    ASSERT_FALSE(shipped.empty());
    {
        // The folder replaces the content just inside this block. It has to be gone before the
        // last Forget and read, or the second pack would be read again.
        QOVATest::ScopedContentFolder folder;
        folder.Write("characters/clips.json",
                     R"({"clips": [{"name": "characterAnim_wave", "length": 1.0, "wrap": "once", "tracks": )"
                     R"([{"path": "Head", "property": "rotation.z", "keys": [[0, 0], [1.0, 5]]}], "events": []}]})");
        // Still the first pack until it is forgotten.
        EXPECT_EQ(Names(SceneCharacterBuilder::GameClips(), clipName), shipped);
        SceneCharacterBuilder::Forget();
        EXPECT_EQ(Names(SceneCharacterBuilder::GameClips(), clipName), std::vector<std::string>{"characterAnim_wave"});
    }
    // Leaving the block is not enough: the list still holds the second pack's clip until it is
    // forgotten.
    SceneCharacterBuilder::Forget();
    EXPECT_EQ(Names(SceneCharacterBuilder::GameClips(), clipName), shipped);
}

TEST_F(ReadOnceCaches, ExpressionsOfASecondPackAreReadAfterForget) {
    auto expressionName = [](const ExpressionData& e) { return e.ExpressionName(); };
    ExpressionData::Forget();
    const auto shipped = Names(ExpressionData::GameExpressions(), expressionName);
    ASSERT_FALSE(shipped.empty());
    {
        QOVATest::ScopedContentFolder folder;
        folder.Write(
            "characters/expressions.json",
            R"({"expressions": [{"name": "wink", "mouth": "Smile", "eyebrows": "Neutral", "eyes": "Neutral"}]})");
        // This read also makes sure that the list is filled while the new folder is in place, so
        // the change below can come only from Forget.
        EXPECT_EQ(Names(ExpressionData::GameExpressions(), expressionName), shipped);
        ExpressionData::Forget();
        const auto& second = ExpressionData::GameExpressions();
        // Ends the test unless there is exactly one expression, which makes the index 0 below
        // valid.
        ASSERT_EQ(Names(second, expressionName), std::vector<std::string>{"wink"});
        // Checks a parsed value as well as the name: the text "Smile" must become the matching
        // mouth shape.
        EXPECT_EQ(second[0]->GetMouthShape(), MouthShape::Smile);
    }
    ExpressionData::Forget();
    EXPECT_EQ(Names(ExpressionData::GameExpressions(), expressionName), shipped);
}

} // namespace CharacterFileReadersTests
