/*
 * Reads the shipped Proposal.json and holds it to a fixed contract. One pass over the nodes
 * compares the flow outputs of each prototype and choice with expected tables, and gathers the
 * text keys of choice headers and dialogue lines on the way. The keys are checked after that pass,
 * once each, in the resource data and in five voice variants. The names met are gathered too, so a
 * question that has dropped out of the story is also caught.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/story/OrvaDataResourceManager.h"
#include "date/flow/DateSceneFixture.h"
#include "platform/DataFolder.h"

namespace DateTest {
namespace ProposalStoryTests {

using Json = nlohmann::json;

// The ride home's story, as shipped: the prototypes and choices the ride answers, with the outputs
// it follows, and every line in every voice.
class ProposalStoryTest : public DateSceneFixture {
protected:
    Json Story() {
        std::ifstream in(std::filesystem::path(Platform::DataFolder::ContentPath()) / "stories" / "Proposal.json");
        // With exceptions switched off, a missing or malformed file gives a discarded value
        // instead of a throw, and the is_object assertion in the test stops on it.
        return Json::parse(in, nullptr, false);
    }
    static std::set<std::string> Outputs(const Json& node) {
        std::set<std::string> names;
        // The object needs a name of its own: items() only refers to it, so looping over a
        // temporary would leave a dangling reference.
        const Json outputs = node.value("outputs", Json::object());
        for (const auto& [name, output] : outputs.items())
            if (output.value("type", "") == "flow") names.insert(name);
        return names;
    }
    static std::string Ref(const Json& value) { return value.is_object() ? value.value("_ref", "") : std::string(); }
};

TEST_F(ProposalStoryTest, ItAsksWhatTheRideAnswersAndEveryLineHasItsVoices) {
    const Json story = Story();
    ASSERT_TRUE(story.is_object());
    const std::set<std::string> opinions = {"Loved", "Liked", "Indifferent", "Disliked", "Hates"};
    const std::map<std::string, std::set<std::string>> prototypes = {
        {"Candidate Walkout?", {"True", "False"}}, {"Client opinion", opinions}, {"Candidate opinion", opinions}};
    const std::map<std::string, std::set<std::string>> datasets = {{"proposal", {"becomeCouple", "seeAgain", "beFriends"}},
                                                                   {"beg", {"beg", "dontBeg"}}};
    std::set<std::string> promptsSeen, datasetsSeen;
    std::set<std::string> voiced; // keys shown in the speaker's or the client's voice
    const Json& nodes = story["nodes"];
    for (const auto& [id, node] : nodes.items()) {
        SCOPED_TRACE(id);
        const std::string kind = node.value("defKey", "");
        const Json obj = node.value("obj", Json::object());
        if (kind == "prototype") {
            const std::string name = obj.value("nodeName", "");
            // Has to stop the test on an unknown name, because at() below would throw for it.
            ASSERT_TRUE(prototypes.count(name)) << name;
            EXPECT_EQ(Outputs(node), prototypes.at(name));
            promptsSeen.insert(name);
        } else if (kind == "choice") {
            const std::string dataset = obj.value("dataset", "");
            ASSERT_TRUE(datasets.count(dataset)) << dataset;
            EXPECT_EQ(Outputs(node), datasets.at(dataset));
            datasetsSeen.insert(dataset);
            voiced.insert(Ref(obj.value("header", Json())));
        } else if (kind == "characterDialogue") {
            const std::string speaker = obj.value("speaker", "");
            EXPECT_TRUE(speaker == "client" || speaker == "candidate") << speaker;
            voiced.insert(Ref(obj.value("dialogue", Json())));
        }
    }
    // Each name seen was already found in its table, so equal sizes mean that no expected one is
    // missing; repeated nodes count once.
    EXPECT_EQ(promptsSeen.size(), prototypes.size());
    EXPECT_EQ(datasetsSeen.size(), datasets.size());
    for (const std::string& key : voiced) {
        SCOPED_TRACE(key);
        EXPECT_NE(OrvaData::OrvaDataResourceManager::GetResourceData(key), nullptr);
        for (char letter : std::string("abcde")) {
            // #proposal01 is tried as #proposal01a to #proposal01e; getting the key itself back
            // counts as having no text.
            const std::string variant = key + letter;
            EXPECT_NE(QOVA::Model::GameText::GetString(variant), variant);
        }
    }
}

} // namespace ProposalStoryTests
} // namespace DateTest
