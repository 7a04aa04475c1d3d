#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "core/story/StoryContext.h"
#include "date/conversation/SceneCommonGamesHandler.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "engine/ui/Button.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/ConversationPicker3Slot.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "platform/DataFolder.h"
#include "support/PlayerInput.h"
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

// A real evening at 16:9, played by keys and pad up to the slot machine and through it.
class TopicSlotMachineEveningTest : public DateSceneFixture {
protected:
    int ScreenWidth() const override { return 1280; }

    // Plays the evening (Enter on every line and option) until the machine waits for its lever.
    void PlayToTheMachine() {
        StartDate(QOVA::Model::DateVenue::British);
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        restaurant = Sub<RestaurantSubSceneRoot>();
        machine = restaurant->GetGameObject()->GetComponentInChildren<ConversationPicker3MiniGame>(true);
        ASSERT_NE(machine, nullptr);
        picked = machine->OnConversationPicked.Subscribe([this](T type) { pickedTypes.push_back(type); });
        ASSERT_TRUE(PlayUntil([&] { return machine->GetGameObject()->ActiveInHierarchy(); }, 6000))
            << "the evening comes to the slot machine";
        ASSERT_TRUE(app.RunUntil([&] { return machine->GetParts().lever->Interactable() && Focused() == Prompt(); }, 300))
            << "the lever's prompt takes the focus once the machine has slid in";
    }
    Engine::GameObject* Prompt() const { return machine->GetParts().lever->GetParts().gamepadPromptButton->GetGameObject(); }
    static Engine::GameObject* Focused() {
        auto* events = Engine::UI::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    // The slot whose button has the focus, or null.
    ConversationPicker3Slot* FocusedSlot() const {
        for (ConversationPicker3Slot* slot : machine->Slots())
            if (slot->GetParts().button->GetGameObject() == Focused()) return slot;
        return nullptr;
    }
    // Waits for the spin to stop and the free row to open with the focus on one of its topics.
    bool WaitForTheFreeRow() {
        return app.RunUntil(
            [&] {
                ConversationPicker3Slot* slot = FocusedSlot();
                return slot && slot->GetParts().button->Button()->IsInteractable() &&
                       std::find(machine->GetParts().middleSlots.begin(), machine->GetParts().middleSlots.end(), slot) !=
                           machine->GetParts().middleSlots.end();
            },
            900);
    }
    void Key(SDL_Keycode key, SDL_Scancode code) {
        QOVATest::PressKey(app, key, code);
    }
    // Waits for the picked type's topic story to start.
    bool TopicStarts(T type) {
        return app.RunUntil(
            [&] {
                auto* topic = restaurant->CurrentTopicHandler();
                return topic && topic->StoryName() == Topics().at(type).story;
            },
            600);
    }

    RestaurantSubSceneRoot* restaurant = nullptr;
    ConversationPicker3MiniGame* machine = nullptr;
    std::vector<T> pickedTypes;
    Engine::Subscription picked;
};

// Enter pulls the lever through its focused prompt; the arrow key moves along the free row and
// Enter picks; that topic starts at once, and the evening plays it only that once.
TEST_F(TopicSlotMachineEveningTest, KeysPullTheLeverAndPickATopicThatThenPlaysOnce) {
    PlayToTheMachine();
    if (HasFatalFailure()) return;
    for (ConversationPicker3Slot* slot : machine->Slots()) EXPECT_EQ(slot->ConversationType(), T::Unknown);
    app.RunFrames(30); // the hostess's title grows in
    Shot("restaurant_slot_machine_lever.png");

    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_FALSE(machine->GetParts().lever->Interactable()) << "Enter on the prompt pulls the lever";
    ASSERT_TRUE(WaitForTheFreeRow());
    EXPECT_EQ(FocusedSlot(), machine->GetParts().middleSlots.front()) << "the focus starts on the free row's first topic";
    Shot("restaurant_slot_machine_choose.png");

    Key(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    ConversationPicker3Slot* choice = FocusedSlot();
    ASSERT_EQ(choice, machine->GetParts().middleSlots[1]);
    const T type = choice->ConversationType();
    ASSERT_TRUE(Topics().count(type)) << "an offered type is one the evening talks about";
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_EQ(pickedTypes, std::vector<T>{type});
    EXPECT_FALSE(machine->GetGameObject()->ActiveInHierarchy()) << "the machine goes once a topic is picked";
    ASSERT_TRUE(TopicStarts(type)) << Topics().at(type).story;

    // The rest of the evening, counting each topic story as it starts.
    std::map<std::string, int> started;
    std::string current = Topics().at(type).story;
    started[current] = 1;
    ASSERT_TRUE(PlayUntil([&] {
        auto* topic = restaurant->CurrentTopicHandler();
        const std::string now = topic ? topic->StoryName() : std::string();
        if (now != current && !now.empty()) ++started[now];
        current = now;
        return Date()->CurrentSubScene() == Sub<QOVA::TaxiHomeSubSceneRoot>();
    }, 9000)) << "the date goes on to the taxi home";
    EXPECT_EQ(started[Topics().at(type).story], 1);
    for (const char* other : {"Interests", "Weather", "Face", "Clothes", "Hairstyle"}) EXPECT_EQ(started[other], 1) << other;
    EXPECT_EQ(pickedTypes.size(), 1u) << "one machine an evening";
    // The weather talk is kept with the date, every other topic with the couple's history.
    auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    EXPECT_TRUE(type == T::Weather ? state->Date->DiscussedWeather : history->HadConversation(type));
}

// With the personality topics open, the pad pulls the lever, its cross moves the focus to a
// personality type and its south button picks it: the personality topic asks about that trait.
TEST_F(TopicSlotMachineEveningTest, ThePadPullsTheLeverAndPicksAPersonalityTopicWithItsCategory) {
    // Seven types, two of them not personality ones: every row holds a personality type.
    state->Progression.ConversationsUnlocked = {T::Weather, T::Face, T::Activity, T::Controlling,
                                                T::Social,  T::Tradition, T::Romance};
    QOVATest::LogCapture log;
    PlayToTheMachine();
    if (HasFatalFailure()) return;
    UsePad();
    Tap(pad->ButtonSouth());
    ASSERT_FALSE(machine->GetParts().lever->Interactable()) << "any press of the pad pulls the lever";
    ASSERT_TRUE(WaitForTheFreeRow());
    // The trait panels slide on beside the machine once the reels stop.
    app.RunFrames(60);
    Shot("restaurant_slot_machine_pad_traits.png");

    auto category = [&](T t) { return Topics().count(t) ? Topics().at(t).category : -1; };
    for (int move = 0; move < 2 && FocusedSlot() && category(FocusedSlot()->ConversationType()) < 0; ++move)
        Tap(*pad->Control("dpad/right"));
    ConversationPicker3Slot* choice = FocusedSlot();
    ASSERT_NE(choice, nullptr);
    const T type = choice->ConversationType();
    ASSERT_GE(category(type), 0) << "a personality type in the free row";
    Tap(pad->ButtonSouth());
    ASSERT_EQ(pickedTypes, std::vector<T>{type});
    ASSERT_TRUE(TopicStarts(type));
    ASSERT_TRUE(app.RunUntil([&] { return log.Contains("Personality conversation for category number"); }, 300));
    EXPECT_TRUE(log.Contains("Personality conversation for category number " + std::to_string(category(type))));
}

} // namespace
} // namespace DateTest
