/*
 * Runs a date topic's story nodes without the restaurant scene, on a bare story manager with a
 * real game state behind it. SetUp builds the state and the two characters and registers one
 * "prototype" handler that forwards to whichever topic Play made current. The Ask helpers build a
 * story around one node, Play runs it until it parks, opens a bubble or ends, and Parked and Pick
 * report where it stands. Game state, symbol processors and replaced tables are shared by the
 * whole process, so TearDown has to put them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/story/StoryTestSupport.h"
#include "date/topics/DateStoryHandler.h"
#include "model/characters/Character.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/DateVenue.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "core/story/OrvaDataResourceManager.h"
#include "model/text/TableTestSupport.h"
#include "support/ShippedPack.h"
#include "support/ShippedTexts.h"

namespace TopicTest {

using OrvaData::Json;
using StoryTest::Flow;
using StoryTest::FlowIn;
using StoryTest::Node;
using StoryTest::StartNode;

// A current game with a client and a candidate on a date; topic stories run on a bare story
// manager with the topic set up as the restaurant does it, and every bubble the topic shows kept.
class TopicFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the pack is loaded once per process; the stored result still makes every
        // later test fail if that one load failed.
        static const bool packLoaded = QOVATest::LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
        ASSERT_TRUE(packLoaded);
        // Initialisation completes through work on the main queue, which nothing else pumps here.
        // The loop stops as soon as it is ready and gives up after 600 drains.
        if (!OrvaData::OrvaDataResourceManager::IsInitialised()) {
            OrvaData::OrvaDataResourceManager::Init();
            for (int i = 0; i < 600 && !OrvaData::OrvaDataResourceManager::IsInitialised(); ++i)
                Platform::MainQueue::Drain();
        }
        QOVATest::UseShippedTexts();
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        // The characters' IDs come from the game state, so the state has to exist first.
        client = QOVA::Model::Character::Create(state->GenerateID());
        candidate = QOVA::Model::Character::Create(state->GenerateID());
        // Tests and topics reach through `Personality`, so a character created without one gets an
        // empty one.
        for (auto* person : {&client, &candidate})
            if (!(*person)->Personality) (*person)->Personality = std::make_shared<QOVA::Model::CharacterPersonality>();
        state->SetClient(client);
        state->SetCandidate(candidate);
        state->StartDate(QOVA::Model::DateVenue::British);
        // Registered once per test; it looks up `current` on each call, so it serves whichever
        // topic played last. A name the topic does not know is noted in `unanswered` and the story
        // stays at that node.
        harness.manager.RegisterNodeHandler("prototype", [this](OrvaData::StoryContext& context) {
            const Json* name = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
            if (!name || !current) return;
            auto handler = current->GetPrototypeNodeHandler(context, OrvaData::StoryJson::AsString(name));
            if (handler)
                handler(context, OrvaData::StoryJson::AsString(name));
            else
                unanswered.push_back(OrvaData::StoryJson::AsString(name));
        });
    }
    void TearDown() override {
        // Undone newest first. If a test replaced table T twice, the list holds the shipped T and
        // then the first replacement; going backwards registers the replacement and last the
        // shipped one, which is the one that remains.
        for (auto it = replacedTables.rbegin(); it != replacedTables.rend(); ++it)
            if (it->second)
                QOVA::SpreadsheetDatabase::Instance().RegisterTable(it->second);
            else
                QOVA::SpreadsheetDatabase::Instance().UnregisterTable(it->first);
        replacedTables.clear();
        QOVA::Model::GameState::Set(nullptr);
        // The processors are static, so those of a story that never ended would otherwise be seen
        // by the next test.
        QOVA::Model::GameText::ClearSymbolProcessors();
    }

    // Puts a table written in the test in place of the shipped one until the test ends.
    void ReplaceTable(const std::string& name, std::string_view csv) {
        auto& db = QOVA::SpreadsheetDatabase::Instance();
        // Must be saved before the new table is registered under the same name. A null entry
        // records that there was none, and TearDown then unregisters the name.
        replacedTables.emplace_back(name, db.DoesTableExist(name) ? db.GetTable(name) : nullptr);
        QOVATest::RegisterCsvTable(name, csv);
    }

    // Plays `nodes` as the topic's story ("start" first); "wait" nodes park it, "end" cleans up.
    std::shared_ptr<OrvaData::StoryContext> Play(QOVA::DateStoryHandler& topic, const Json& nodes) {
        // Set before the story starts, because the prototype handler ignores nodes while there is
        // no current topic. Bubbles and parking places of the previous story are dropped so that
        // later checks see only this run.
        current = &topic;
        bubbles.clear();
        harness.waitingOn.clear();
        topic.SetBubblePresenter([this](const QOVA::DateStoryHandler::ChoiceBubbleContext& bubble) {
            bubbles.push_back(bubble);
        });
        // The two variables are declared with null references and receive the real character IDs
        // once the story is loaded.
        Json document = StoryTest::Story(nodes, {{"client", {{"type", "character"}, {"value", {{"_ref", "null"}}}}},
                                                  {"candidate", {{"type", "character"}, {"value", {{"_ref", "null"}}}}}});
        auto context = harness.Load(topic.StoryName(), document);
        context->SetReferenceVariable("client", std::to_string(client->ID()));
        context->SetReferenceVariable("candidate", std::to_string(candidate->ID()));
        auto* topicPtr = &topic;
        // Holds a bare pointer, so the topic must still be alive whenever this story ends,
        // including during a later Pick.
        context->StoryEnded.Add([topicPtr](OrvaData::StoryContext&) { topicPtr->Cleanup(); });
        // Setup and OnStoryStarted come before Start, since the first nodes may already need the
        // topic.
        topic.Setup(*context);
        topic.OnStoryStarted();
        context->Start();
        StoryTest::StoryFixtures::Drain();
        stories.push_back(context);
        return context;
    }

    // start -> one node -> each output parks on a wait node named after it.
    std::string Ask(QOVA::DateStoryHandler& topic, const Json& askNode, const std::vector<std::string>& outputs) {
        // Outputs {"Yes", "No"} become the wait nodes "w_Yes" and "w_No"; if the node follows
        // "Yes", the story parks on "w_Yes" and Parked returns "Yes".
        Json nodes = {{"start", StartNode("ask")}};
        Json outs = Json::object();
        for (const auto& output : outputs) {
            outs[output] = Flow("w_" + output);
            nodes["w_" + output] = Node("wait", {}, {{"in", FlowIn()}});
        }
        Json node = askNode;
        // Replaces whatever inputs and outputs the given node came with.
        node["inputs"] = {{"in", FlowIn()}};
        node["outputs"] = outs;
        nodes["ask"] = node;
        Play(topic, nodes);
        return Parked();
    }
    // A prototype node of that name, flow-answered with one of `outputs`.
    std::string AskPrototype(QOVA::DateStoryHandler& topic, const std::string& name,
                             const std::vector<std::string>& outputs, const Json& extra = Json::object()) {
        Json obj = {{"nodeName", name}};
        // Applied after `nodeName`, so an entry of that name in `extra` would override it.
        for (auto& [key, value] : extra.items()) obj[key] = value;
        return Ask(topic, Node("prototype", obj), outputs);
    }
    // A "choice" node with that dataset.
    std::string AskChoice(QOVA::DateStoryHandler& topic, const std::string& dataset,
                          const std::vector<std::string>& outputs) {
        return Ask(topic, Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", dataset}}), outputs);
    }
    // Value node "ask" asked for its int `output` by a "wait" node: returns the written value.
    int AskValue(QOVA::DateStoryHandler& topic, const std::string& name, const std::string& output = "score") {
        // The value node has no flow input and is never stepped into; it is evaluated because the
        // wait node's input "v" points at its output.
        Json nodes = {{"start", StartNode("use")},
                      {"value", Node("prototype", {{"nodeName", name}}, {}, {{output, {{"type", "integer"}}}})},
                      {"use", Node("wait", {}, {{"in", FlowIn()}, {"v", {{"type", "integer"}, {"targetNode", "value"},
                                                                         {"targetPort", output}}}})}};
        auto story = Play(topic, nodes);
        Json value = StoryTest::StoryHarness::Output(*story, "value", output, "integer");
        // -99 stands for "no number was written", so a test should not expect it as a genuine
        // score.
        return value.is_number() ? value.get<int>() : -99;
    }
    // The wait node the story parked on, without the "w_" of Ask's waits.
    std::string Parked() const {
        // Empty while a bubble awaits its pick, after the story has ended, or when a node followed
        // none of its outputs.
        if (harness.waitingOn.empty()) return {};
        const std::string& node = harness.waitingOn.back();
        return node.rfind("w_", 0) == 0 ? node.substr(2) : node;
    }

    // Picks option `index` of the last bubble and returns where the story parked.
    std::string Pick(std::size_t index) {
        // ASSERT macros cannot be used in a function that returns a value, hence an expectation
        // followed by an early return.
        EXPECT_FALSE(bubbles.empty());
        if (bubbles.empty()) return {};
        // Taken as a copy: the callback may open another bubble, and the growing `bubbles` vector
        // would move the entry being used.
        const auto items = bubbles.back().config.Items();
        EXPECT_LT(index, items.size());
        if (index >= items.size()) return {};
        // Cleared so that the returned place comes from this pick and not from an earlier stop.
        harness.waitingOn.clear();
        items[index].onSelected();
        StoryTest::StoryFixtures::Drain();
        return Parked();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        if (!bubbles.empty())
            for (const auto& item : bubbles.back().config.Items()) texts.push_back(item.displayText);
        return texts;
    }
    // Reads from the node called "ask" in the latest story, so it fits only after one of the
    // helpers built on Ask.
    Json LastOutput(const std::string& name, const std::string& type) {
        return StoryTest::StoryHarness::Output(*stories.back(), "ask", name, type);
    }
    // Creates the history on first use, so it can be called before the pair has discussed
    // anything.
    QOVA::Model::ClientDatingHistoryWithCandidate& History() {
        return *state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    }

    StoryTest::StoryHarness harness;
    std::shared_ptr<QOVA::Model::GameState> state;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    // Not owned; points to the topic of the last Play.
    QOVA::DateStoryHandler* current = nullptr;
    std::vector<QOVA::DateStoryHandler::ChoiceBubbleContext> bubbles;
    std::vector<std::string> unanswered;
    // Keeps each context alive after Play returns, so that bubble callbacks and output checks
    // still have their story.
    std::vector<std::shared_ptr<OrvaData::StoryContext>> stories;
    std::vector<std::pair<std::string, std::shared_ptr<QOVA::SpreadsheetTable>>> replacedTables;
};

} // namespace TopicTest
