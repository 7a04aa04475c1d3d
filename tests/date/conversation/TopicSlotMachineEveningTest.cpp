#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "core/story/StoryContext.h"
#include "date/conversation/SceneCommonGamesHandler.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/ConversationPicker3Slot.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "platform/DataFolder.h"
#include "ui/UIButton.h"

namespace DateTest {
namespace {

using OrvaData::Json;
using QOVA::ConversationPicker3MiniGame;
using QOVA::ConversationPicker3Slot;
using QOVA::RestaurantSubSceneRoot;
using T = QOVA::Model::ConversationType;

// The topic story each picked type plays, and the personality category it asks about (-1: none).
struct Topic {
    const char* story;
    int category;
};
const std::map<T, Topic>& Topics() {
    static const std::map<T, Topic> topics = {
        {T::Interests, {"Interests", -1}},  {T::Occupation, {"Occupation", -1}}, {T::Horoscope, {"Horoscopes", -1}},
        {T::Activity, {"Personality", 0}},  {T::Controlling, {"Personality", 1}}, {T::Social, {"Personality", 2}},
        {T::Tradition, {"Personality", 3}}, {T::Romance, {"Personality", 4}},     {T::Face, {"Face", -1}},
        {T::Hairstyle, {"Hairstyle", -1}},  {T::Clothing, {"Clothes", -1}},       {T::Weather, {"Weather", -1}},
        {T::JuicySecrets, {"Embarrassing", -1}}};
    return topics;
}

Json ShippedDateStory() {
    std::ifstream file(std::filesystem::path(Platform::DataFolder::ContentPath()) / "stories" / "Date.json");
    return Json::parse(file, nullptr, false);
}

// The stories an evening plays when the machine's pick takes `output`, in order, read off the
// shipped graph: data-store writes are kept and the gates read them; any other question takes its
// "default", else its "No", else its first output. A personality category set on the way is noted
// with the story it leads to, as "Personality/2".
std::vector<std::string> EveningStories(const Json& nodes, const std::string& output) {
    std::vector<std::string> stories;
    std::set<std::string> marks;
    std::optional<int64_t> category;
    std::string at = "start";
    for (int step = 0; step < 400 && nodes.contains(at); ++step) {
        const Json& node = nodes[at];
        const std::string kind = node.value("defKey", "");
        const Json& obj = node.contains("obj") ? node["obj"] : Json::object();
        const Json& outputs = node.contains("outputs") ? node["outputs"] : Json::object();
        std::string out;
        if (kind == "end") return stories;
        if (kind == "conversationPicker") {
            out = output;
        } else if (kind == "branch") {
            const Json& check = nodes[node["inputs"]["value"].value("targetNode", "")];
            EXPECT_EQ(check.value("defKey", ""), "dsCheckVar") << at;
            out = marks.count(check["obj"].value("varName", "")) ? "true" : "false";
        } else {
            if (kind == "dsAddBool") marks.insert(obj.value("varName", ""));
            if (kind == "dsAddInt" && obj.value("varName", "") == "persCategory") category = obj.value("value", -1);
            if (kind == "playStory" && obj.contains("storyName")) {
                std::string name = obj.value("storyName", "");
                if (category && name == "Personality") name += "/" + std::to_string(*category);
                category.reset();
                stories.push_back(name);
            }
            out = outputs.contains("default") ? "default" : outputs.contains("No") ? "No" : "";
            if (out.empty())
                for (auto& [name, value] : outputs.items())
                    if (value.value("type", "") == "flow") {
                        out = name;
                        break;
                    }
        }
        if (!outputs.contains(out)) {
            ADD_FAILURE() << at << " has no output " << out;
            break;
        }
        at = outputs[out].value("targetNode", "");
    }
    ADD_FAILURE() << "the evening never ends after the pick " << output;
    return stories;
}

// Every type the machine offers brings its own topic story on at once (a personality type with
// its category), and that topic then keeps no later turn: each evening talks about every topic once.
TEST(TopicSlotMachineStory, EveryPickedTypePlaysItsTopicNextAndOnlyOnce) {
    const Json story = ShippedDateStory();
    ASSERT_FALSE(story.is_discarded());
    const Json& nodes = story["nodes"];
    std::string machine;
    for (auto& [id, node] : nodes.items())
        if (node.value("defKey", "") == "conversationPicker") {
            EXPECT_TRUE(machine.empty()) << "one slot machine an evening";
            machine = id;
        }
    ASSERT_FALSE(machine.empty()) << "the evening offers the slot machine";
    EXPECT_EQ(nodes[machine]["outputs"].size(), Topics().size()) << "one output per type";

    const std::set<std::string> topicStories = {"Interests", "Occupation", "Horoscopes", "Personality", "Face",
                                                "Hairstyle", "Clothes", "Weather", "Embarrassing"};
    for (const auto& [type, topic] : Topics()) {
        const std::string output = QOVA::SceneCommonGamesHandler::PickerOutput(type).value_or("");
        SCOPED_TRACE(output);
        ASSERT_TRUE(nodes[machine]["outputs"].contains(output));
        const auto stories = EveningStories(nodes, output);
        // The first topic story after the evening's small talk is the picked one.
        auto first = std::find_if(stories.begin(), stories.end(), [&](const std::string& name) {
            return topicStories.count(name.substr(0, name.find('/')));
        });
        ASSERT_NE(first, stories.end());
        EXPECT_EQ(*first, topic.category < 0 ? std::string(topic.story)
                                             : std::string(topic.story) + "/" + std::to_string(topic.category));
        for (const std::string& name : topicStories) {
            const auto times = std::count_if(stories.begin(), stories.end(), [&](const std::string& played) {
                return played.substr(0, played.find('/')) == name;
            });
            EXPECT_EQ(times, 1) << name;
        }
    }
}

} // namespace
} // namespace DateTest
