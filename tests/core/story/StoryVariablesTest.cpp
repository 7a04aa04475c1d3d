/*
 * Checks how a loaded story stores and converts its variables, references and runtime resources,
 * how the resource dictionary resolves its keys, and how story text is parsed. The variable tests
 * load a small start-to-end story without starting it and then call the context directly. The
 * resource test drives the static OrvaDataResourceManager through two loads, so its second half
 * depends on the state left by the first. Refusals are mostly checked twice, by the return value
 * and by the logged message.
 */
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/story/IStoryRuntimeResource.h"
#include "core/story/JSONAssetLoader.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryVariableHelper.h"

using namespace StoryTest;
using OrvaData::StoryContext;

namespace {

// The two nodes just make the document a complete story. The context comes back drained but not
// started, so the variables still hold what the document gave them.
std::shared_ptr<StoryContext> WithVariables(StoryHarness& h, const Json& variables) {
    return h.Load("Vars", Story({{"start", StartNode("end")}, {"end", EndNode()}}, variables));
}

// Note and Other have the same shape and differ in type, which lets a lookup with a valid id fail
// on the type alone.
struct Note : OrvaData::IStoryRuntimeResource {
    std::string name = "note";
    const std::string& Name() const override { return name; }
};
struct Other : OrvaData::IStoryRuntimeResource {
    std::string name = "other";
    const std::string& Name() const override { return name; }
};

} // namespace

TEST(StoryVariables, ReadingGivesMissingValuesANullReference) {
    StoryHarness h;
    // "client" has no value key at all, while "empty" has one that holds an explicit null. The
    // first reads as a reference whose id is the text "null", the second stays a plain JSON null.
    auto context = WithVariables(
        h, {{"client", {{"type", "character"}}}, {"empty", {{"type", "string"}, {"value", nullptr}}}});
    EXPECT_EQ(*context->GetVariableValue("client"), (Json{{"_ref", "null"}}));
    EXPECT_TRUE(context->GetVariableValue("empty")->is_null());
    std::string ref;
    // A null reference still counts as a reference, so this succeeds and gives the text "null".
    // The calls below fail because one value is not a reference object and the other name does not
    // exist.
    EXPECT_TRUE(context->TryGetVariableReferenceValue("client", ref));
    EXPECT_EQ(ref, "null");
    EXPECT_FALSE(context->TryGetVariableReferenceValue("empty", ref));
    EXPECT_FALSE(context->TryGetVariableReferenceValue("absent", ref));
}

TEST(StoryVariables, TypedSettersAcceptOnlyTheHeldKind) {
    StoryHarness h;
    auto context = WithVariables(h, {{"n", {{"type", "integer"}, {"value", 1}}},
                                     {"x", {{"type", "number"}, {"value", 0.5}}},
                                     {"flag", {{"type", "bool"}, {"value", false}}},
                                     {"text", {{"type", "string"}, {"value", ""}}}});
    EXPECT_TRUE(context->SetVariable("n", int32_t{7}));
    // The stored value must remain a JSON integer, since a float 7.0 would also compare equal to 7
    // on the next line.
    EXPECT_TRUE(context->GetVariableValue("n")->is_number_integer());
    EXPECT_EQ(*context->GetVariableValue("n"), 7);
    EXPECT_TRUE(context->SetVariable("x", 2.5f));
    EXPECT_TRUE(context->SetVariable("flag", true));
    // A string literal converts to bool more readily than to std::string in overload resolution,
    // so this and the "yes" case below also check that literals are handled as text.
    EXPECT_TRUE(context->SetVariable("text", "hello"));
    EXPECT_FALSE(context->SetVariable("absent", 1));

    // A fraction is refused instead of being cut to 2, and the message names the type the variable
    // holds, not the one offered.
    EXPECT_FALSE(context->SetVariable("n", 2.5));
    EXPECT_TRUE(
        h.log.Contains("Tried to set value of variable n to 2.5, which is the incorrect type (Int64 expected)."));
    EXPECT_FALSE(context->SetVariable("flag", "yes"));
    EXPECT_TRUE(
        h.log.Contains("Tried to set value of variable flag to yes, which is the incorrect type (Boolean expected)."));
    // Whole numbers are not widened either: a "number" variable takes 2.5f above but refuses an
    // int64_t 3.
    EXPECT_FALSE(context->SetVariable("x", int64_t{3}));
    EXPECT_TRUE(h.log.Contains("(Double expected)"));
    // The refused 2.5 left the earlier 7 in place.
    EXPECT_EQ(*context->GetVariableValue("n"), 7);
}

TEST(StoryVariables, ReferencesResolveFromObjectsOrVariableNames) {
    StoryHarness h;
    auto context = WithVariables(h, {{"client", {{"type", "character"}, {"value", {{"_ref", "null"}}}}},
                                     {"score", {{"type", "integer"}, {"value", 3}}},
                                     {"bag", {{"type", "thing"}, {"value", {{"size", 2}}}}}});
    // The setter takes the bare id and stores it wrapped, so "12" is read back below as {"_ref":
    // "12"}. "score" holds a plain integer, so it is refused and keeps its 3.
    EXPECT_TRUE(context->SetReferenceVariable("client", "12"));
    EXPECT_FALSE(context->SetReferenceVariable("score", "12"));
    EXPECT_EQ(*context->GetVariableValue("score"), 3);
    EXPECT_FALSE(context->SetReferenceVariable("absent", "12"));

    // A JSON string is taken as a variable name, and the result is that variable's current value,
    // here the reference set above.
    const Json* byName = context->GetInstanceTypeAsReference(Json("client"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(*byName, (Json{{"_ref", "12"}}));
    Json direct = {{"_ref", "5"}};
    // An object that already carries "_ref" is handed back by address, not copied, so the pointer
    // lasts no longer than the argument.
    EXPECT_EQ(context->GetInstanceTypeAsReference(direct), &direct);
    EXPECT_EQ(context->GetInstanceTypeAsReference(Json("nobody")), nullptr);
    EXPECT_TRUE(h.log.Contains("Failed to get reference for instance with name nobody"));
    // The variable exists but its value {"size": 2} has no "_ref", so the result is null as for an
    // unknown name, with a different message to tell the two cases apart.
    EXPECT_EQ(context->GetInstanceTypeAsReference(Json("bag")), nullptr);
    EXPECT_TRUE(h.log.Contains("Instance data does not contain a reference"));

    // Each result pairs a variable's name with more data. The "integer" and "thing" variables are
    // filtered out.
    auto characters = context->GetListOfVariablesByType("character");
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].first, "client");
}

TEST(StoryVariables, RuntimeResourcesAreKeptByFreshIds) {
    StoryHarness h;
    auto context = WithVariables(h, Json::object());
    std::string id = context->CreateRuntimeResource<Note>();
    // Ids are eight characters long, drawn from ASCII letters and digits.
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
    EXPECT_NE(context->CreateRuntimeResource<Note>(), id);
    // An assertion, because the next line dereferences the same lookup.
    ASSERT_NE(context->GetRuntimeResource<Note>(id), nullptr);
    EXPECT_EQ(context->GetRuntimeResource<Note>(id)->Name(), "note");
    EXPECT_EQ(context->GetRuntimeResource<Note>("missing"), nullptr);
    // The id is known but belongs to a Note. Asking for another type gives null and a log entry
    // instead of a wrongly cast pointer.
    EXPECT_EQ(context->GetRuntimeResource<Other>(id), nullptr);
    EXPECT_TRUE(h.log.Contains("is not of the type asked for"));
}

TEST(StoryVariables, TypeNamesForTheGame) {
    for (const char* plain : {"integer", "number", "string", "bool"}) {
        EXPECT_EQ(OrvaData::StoryVariableHelper::ConvertVariableTypeForGame(plain), plain);
    }
    EXPECT_EQ(OrvaData::StoryVariableHelper::ConvertVariableTypeForGame("character"), "reference");
    // Matching is case-sensitive: "Integer" is not one of the four plain names and falls to
    // "reference" like any other type.
    EXPECT_EQ(OrvaData::StoryVariableHelper::ConvertVariableTypeForGame("Integer"), "reference");
}

TEST(StoryResources, PrettyKeysAreFoundBeforeMainKeysWhenAsked) {
    StoryFixtures fixtures;
    QOVATest::LogCapture log;
    // "nice" is both the pretty key of "k" and a main key of its own, so the flag decides which
    // entry a lookup finds. "dup" claims the same pretty key later and loses it to "k". "plain"
    // has no fields to search, yet must still load.
    fixtures.Add("resources_master", Json{{"k", {{"prettyKey", "nice"}}},
                                          {"nice", {{"text", "main"}}},
                                          {"dup", {{"prettyKey", "nice"}}},
                                          {"plain", "not an object"}});
    OrvaData::OrvaDataResourceManager::Init();
    // Init just requests the dictionary; the manager is ready once the queued text has been
    // delivered.
    EXPECT_FALSE(OrvaData::OrvaDataResourceManager::IsInitialised());
    StoryFixtures::Drain();
    ASSERT_TRUE(OrvaData::OrvaDataResourceManager::IsInitialised());
    using OrvaData::OrvaDataResourceManager;
    // With the flag set, "nice" leads to the entry stored under "k". Without it, the entry whose
    // main key is "nice" is returned.
    EXPECT_EQ(*OrvaDataResourceManager::GetResourceData("nice", true), (Json{{"prettyKey", "nice"}}));
    EXPECT_EQ(*OrvaDataResourceManager::GetResourceData("nice", false), (Json{{"text", "main"}}));
    EXPECT_EQ(*OrvaDataResourceManager::GetResourceData("plain"), "not an object");
    EXPECT_EQ(OrvaDataResourceManager::GetResourceData("absent", true), nullptr);
    EXPECT_TRUE(
        log.Contains("Resources Import Error: Pretty key nice already exists and will not be added for resource dup"));

    // A dictionary that does not arrive still lets start-up go on.
    StoryFixtures empty;
    // The newer fixture has taken over the loader hook and holds no texts, so this request is
    // answered with a failure. "k" is then gone, which shows that the first dictionary does not
    // survive a second Init.
    OrvaDataResourceManager::Init();
    StoryFixtures::Drain();
    EXPECT_TRUE(OrvaDataResourceManager::IsInitialised());
    EXPECT_EQ(OrvaDataResourceManager::GetResourceData("k"), nullptr);
}

TEST(StoryText, ParsesLikeTheLibraryIncludingRepeatedKeysInLargeObjects) {
    std::string text = "{\"nodes\": {";
    for (int i = 0; i < 40; ++i) {
        // Each entry ends in a comma, so the text is completed by the members appended after the
        // loop.
        text += "\"n" + std::to_string(i) + "\": {\"defKey\": \"k\", \"v\": [1, 2.5, true, null, \"s\"]},";
    }
    // "n3" is repeated after 40 distinct keys and "a" within a tiny object, so duplicates are
    // tried at both sizes. The repeat replaces the value without adding a member: 40 keys plus
    // "small" give 41.
    text += "\"n3\": {\"defKey\": \"last\"}, \"small\": {\"a\": 1, \"a\": 2}}, \"startNode\": \"n0\"}";
    OrvaData::Json ours;
    ASSERT_TRUE(OrvaData::JSONAssetLoader::TryParse(text, "Dup", ours));
    EXPECT_EQ(ours, OrvaData::Json::parse(text));
    EXPECT_EQ(ours["nodes"].size(), 41u);
    EXPECT_EQ(ours["nodes"]["n3"]["defKey"], "last");
    EXPECT_EQ(ours["nodes"].begin().key(), "n0");
    // Sorted keys would put "n11" in this place, so the check also shows that members keep the
    // order of the text.
    EXPECT_EQ(std::next(ours["nodes"].begin(), 3).key(), "n3"); // the first position is kept

    QOVATest::LogCapture log;
    OrvaData::Json broken;
    EXPECT_FALSE(OrvaData::JSONAssetLoader::TryParse("{\"a\": [1, ", "Broken", broken));
    // Text cut off midway leaves no partial result in the output value.
    EXPECT_TRUE(broken.is_null());
    EXPECT_TRUE(log.Contains("Failed to parse JSON text asset Broken"));
}
