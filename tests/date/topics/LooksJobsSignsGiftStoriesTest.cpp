/*
 * Plays the topic stories from the content folder with their real topic handlers, but without the
 * restaurant screen. SetUp fills in both characters and gives the nodes around the topics trivial
 * handlers; PlayThrough then loads a story, answers its bubbles and reports whether it reached its
 * end. The lines spoken on the way are kept in said, and the tests judge a run by that list, the
 * return value and the checks inside PlayThrough.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/story/StoryJson.h"
#include "date/topics/AppearanceStoryHandlers.h"
#include "date/topics/GiftsStoryHandler.h"
#include "date/topics/HoroscopesStoryHandler.h"
#include "date/topics/OccupationStoryHandler.h"
#include "date/topics/PersonalityStoryHandler.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/PersistentCharacters.h"
#include "model/dates/Date.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"

namespace TopicTest {
namespace LooksJobsSignsGiftStoriesTests {

using QOVA::Model::GameText;

// The shipped topic stories, played with their own topic over the shipped tables (the fixture's): every line and
// score node goes on at once, a lie is never caught, and the player picks option `pick` of each
// bubble. A story that names a prototype or output its topic does not answer stalls.
class TopicStoriesTest : public TopicFixture {
protected:
    void SetUp() override {
        TopicFixture::SetUp();
        // Two people with jobs, tastes and looks the shipped tables know.
        int n = 0;
        // The client is n = 1 and the candidate n = 2, so the birthdays become day 3 of month 4
        // and day 6 of month 8.
        for (auto* character : {client.get(), candidate.get()}) {
            ++n;
            character->Stereotype = n == 1 ? QOVA::Model::Stereotype::Arty : QOVA::Model::Stereotype::Sporty;
            character->BirthdayDay = 3 * n;
            character->BirthdayMonth = 4 * n;
            auto& personality = *character->Personality;
            personality.SetOccupation(n == 1 ? "#jobName422" : "#jobName426");
            // The client gets true, true, true, false, false and the candidate false, true, false,
            // false, true. They agree on traits 1 and 3 and differ on 0, 2 and 4, so matches and
            // mismatches are both possible.
            personality.Traits = {n == 1, true, n == 1, false, n != 1};
            // The number in the key is the other person's eyeColor set below: the client prefers
            // 002 and the candidate has 2, and the other way round with 1.
            personality.EyeColourPreference = n == 1 ? "eyeColor002" : "eyeColor001";
            personality.HairColourPreference = "hairColor001";
            character->Appearance.Features[QOVA::Model::CharacterFeatureStrings::eyeColor] = n;
            character->Appearance.Features[QOVA::Model::CharacterFeatureStrings::hairColor] = 1;
            character->Appearance.Features[QOVA::Model::CharacterFeatureStrings::hairstyle] = n;
            character->Appearance.Clothing[QOVA::Model::CharacterClothingStrings::outerClothes[0]] = n;
        }
        auto next = [](OrvaData::StoryContext& c) { c.GoToDefaultOutput(); };
        for (const char* kind : {"increaseDateScore", "decreaseDateScore", "addStrike"})
            harness.manager.RegisterNodeHandler(kind, next);
        harness.manager.RegisterNodeHandler("characterDialogue", [this](OrvaData::StoryContext& c) {
            const Json* dialogue = c.GetValueFromCurrentNodeOrInputs("dialogue", true);
            const std::string key = dialogue ? OrvaData::StoryJson::String(*dialogue, "_ref") : std::string();
            // Symbols are replaced at the moment the line is spoken, while the topic's symbol
            // processors are in place. One that nobody fills in stays in the text with its @,
            // which PlayThrough looks for.
            said.push_back(GameText::GetStringAndReplaceSymbols(GameText::ConvertKeyForVoiceType(key, QOVA::Model::VoiceType::Normal)));
            c.GoToDefaultOutput();
        });
        harness.manager.RegisterNodeHandler("wheelOfMisfortune", [](OrvaData::StoryContext& c) { c.GoToNamedOutput("success"); });
    }
    static Json Shipped(const std::string& name) {
        std::ifstream file(std::filesystem::path(Platform::DataFolder::ContentPath()) / "stories" / (name + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        return Json::parse(text.str());
    }
    // Plays the shipped story to its end; false when it stalls.
    bool PlayThrough(QOVA::DateStoryHandler& topic, std::size_t pick) {
        said.clear();
        unanswered.clear();
        const Json document = Shipped(topic.StoryName());
        bool ended = false;
        auto story = harness.Load(topic.StoryName(), document);
        current = &topic;
        bubbles.clear();
        topic.SetBubblePresenter([this](const QOVA::DateStoryHandler::ChoiceBubbleContext& b) { bubbles.push_back(b); });
        story->SetReferenceVariable("client", std::to_string(client->ID()));
        story->SetReferenceVariable("candidate", std::to_string(candidate->ID()));
        auto* topicPtr = &topic;
        // Added before Start, because a story may be over before the loop below answers a bubble.
        // Cleanup runs here, so the check for leftover symbols further down applies only to a
        // story that ended.
        story->StoryEnded.Add([topicPtr, &ended](OrvaData::StoryContext&) {
            topicPtr->Cleanup();
            ended = true;
        });
        topic.Setup(*story);
        topic.OnStoryStarted();
        story->Start();
        StoryTest::StoryFixtures::Drain();
        // An answer can make the presenter add another bubble, so the size is read anew on each
        // round. The loop stops when the story has ended, when no unanswered bubble is left, or
        // after ten answers, which keeps a story that goes in circles from hanging the test.
        for (std::size_t answered = 0; !ended && answered < bubbles.size() && answered < 10; ++answered) {
            // A copy, because onSelected may bring up a new bubble and so grow the vector while
            // the chosen option is still running.
            const auto items = bubbles[answered].config.Items();
            if (items.empty()) break;
            // A pick beyond the last option takes the last one: 2 in a bubble of two options gives
            // index 1.
            items[std::min(pick, items.size() - 1)].onSelected();
            StoryTest::StoryFixtures::Drain();
        }
        for (const auto& line : said) EXPECT_EQ(line.find('@'), std::string::npos) << "unfilled symbol: " << line;
        if (ended) {
            for (const char* symbol : {"@PersonalityQuestion", "@PersonalityAnswerA", "@PersonalityAnswerB",
                                       "@PersonalityPositive", "@PersonalityNegative", "@PersonalityCandidateAnswer",
                                       "@PersonalityClientAnswer", "@CandidateHoroscope", "@ClientHoroscope",
                                       "@CandidateOccupation", "@ClientOccupation", "@StylistFirstName", "@ClientEyeColour",
                                       "@ClientHairColour", "@CandidateEyeColour", "@CandidateHairColour"})
                EXPECT_FALSE(GameText::HasSymbolProcessor(symbol)) << symbol << " left after the story ended";
        }
        EXPECT_TRUE(unanswered.empty()) << testing::PrintToString(unanswered);
        return ended;
    }

    std::vector<std::string> said;
};

TEST_F(TopicStoriesTest, EveryTopicStoryPlaysToItsEndWhateverThePlayerPicks) {
    state->Progression.DateChemistryUnlocked = true;
    state->PersistentCharacters->SalonStylist = QOVA::Model::Character::Create(state->GenerateID());
    state->PersistentCharacters->SalonStylist->SetFirstName("Pia");
    state->Date->PreDateInfo->SelectedGiftID = "#giftRoses";
    state->Date->PreDateInfo->AppearanceChanges = {"hair", "hairColor", "hat"};
    // The handlers are new in each pass, while the game state with its dating history carries over
    // from one pass to the next.
    for (std::size_t pick : {0u, 1u, 2u}) {
        SCOPED_TRACE(pick);
        QOVA::PersonalityStoryHandler personality(nullptr);
        QOVA::OccupationStoryHandler occupation;
        QOVA::HoroscopesStoryHandler horoscopes;
        QOVA::ClothesStoryHandler clothes;
        QOVA::HairstyleStoryHandler hairstyle;
        QOVA::MakeoverStoryHandler makeover;
        QOVA::PhysicalPreferencesStoryHandler colours;
        client->Personality->HoroscopeBelief = true;
        // The candidate does not believe in the pass with pick 1, so the horoscope story is played
        // with and without a shared belief.
        candidate->Personality->HoroscopeBelief = pick != 1;
        // The list type is spelled out because the pointers have different class types, from which
        // no common type can be deduced.
        for (QOVA::DateStoryHandler* topic : std::initializer_list<QOVA::DateStoryHandler*>{
                 &personality, &occupation, &horoscopes, &clothes, &hairstyle, &makeover, &colours}) {
            SCOPED_TRACE(topic->StoryName());
            EXPECT_TRUE(PlayThrough(*topic, pick));
            EXPECT_FALSE(said.empty()) << "the couple says something";
        }
        // Played again with the same candidate: the topics that remember say so and end.
        EXPECT_TRUE(PlayThrough(occupation, pick));
        EXPECT_TRUE(History().HadConversation(QOVA::Model::ConversationType::Occupation));
    }
}

TEST_F(TopicStoriesTest, TheGiftStoryEndsWithoutAGiftAndStallsOnlyForTheTableWithOne) {
    QOVA::GiftsStoryHandler gifts;
    EXPECT_TRUE(PlayThrough(gifts, 0)) << "no gift: nothing to hand over";
    EXPECT_TRUE(said.empty());
    state->Date->PreDateInfo->SelectedGiftID = "#giftRoses";
    // Created after the first play, so the message it finds belongs to the play with a gift.
    QOVATest::LogCapture log;
    EXPECT_FALSE(PlayThrough(gifts, 0)) << "without the restaurant's table the gift cannot be shown";
    EXPECT_TRUE(log.Contains("The restaurant has no gift to show."));
    EXPECT_EQ(said.size(), 1u) << "the client offers it first";
}

} // namespace LooksJobsSignsGiftStoriesTests
} // namespace TopicTest
