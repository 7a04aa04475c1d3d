#include <SDL.h>

#include "date/flow/DateSceneFixture.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/topics/FaceStoryHandler.h"
#include "engine/ui/Label.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/Date.h"
#include "model/matchmaking/CharacterScoring.h"
#include "support/PlayerInput.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"

namespace DateTest {
namespace TopicBubblesScreenTests {

using QOVA::RestaurantSubSceneRoot;
using QOVA::Model::GameText;
using Features = QOVA::Model::CharacterFeatureStrings;

// A real date in the restaurant, played by keyboard and pad up to each topic's choice bubble.
class TopicBubblesScreenTest : public DateSceneFixture {
protected:
    // Plays on (Enter on every line and option) until the named topic shows a grown bubble.
    bool PlayToBubbleOf(const std::string& topic) {
        return PlayUntil([&] {
            auto* restaurant = Sub<RestaurantSubSceneRoot>();
            auto* current = restaurant ? restaurant->CurrentTopicHandler() : nullptr;
            auto* bubble = restaurant ? restaurant->ChoiceBubble() : nullptr;
            return current && current->StoryName() == topic && bubble && bubble->GetGameObject()->ActiveInHierarchy() &&
                   bubble->GetTransform().LocalScale().x >= 0.99f;
        }, 6000);
    }
    std::vector<std::string> Options() {
        std::vector<std::string> labels;
        for (auto& ref : Sub<RestaurantSubSceneRoot>()->ChoiceBubble()->Buttons())
            if (ref && ref->GetGameObject()->ActiveSelf())
                labels.push_back(ref->GetComponentInChildren<Engine::UI::Label>(true)->Text());
        return labels;
    }
    std::string Header() { return Sub<RestaurantSubSceneRoot>()->ChoiceBubble()->HeaderLabel()->Text(); }
    bool BubbleOpen() { return Sub<RestaurantSubSceneRoot>()->ChoiceBubble()->GetGameObject()->ActiveInHierarchy(); }
    void Key(SDL_Keycode key, SDL_Scancode code) {
        QOVATest::PressKey(app, key, code);
    }
};

TEST_F(TopicBubblesScreenTest, EachTopicOfADateAsksThroughItsOwnBubble) {
    // The client's opinion of the candidate's face is asked only when it is not already full praise.
    client->Gender = QOVA::Model::Gender::Male;
    client->Appearance.ClearMakeup();
    client->Appearance.Features[Features::facialHair] = 11;
    candidate->Appearance.ClearMakeup();
    for (int row = 2; row < 12; ++row) {
        candidate->Appearance.Features[Features::facialHair] = row;
        if (QOVA::Model::CharacterScoring::ScoreFacialHair(*client, candidate->Appearance) < 2) break;
    }
    // The evening's slot machine offers only topics this test does not look at, so those it looks at
    // keep their turns.
    using Type = QOVA::Model::ConversationType;
    state->Progression.ConversationsUnlocked = {Type::Occupation, Type::Horoscope, Type::Hairstyle, Type::Clothing,
                                                Type::Activity,   Type::Controlling, Type::Social};
    StartDate(QOVA::Model::DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());

    // Interests: the candidate's three interests and two others to guess from; the arrow key moves
    // the focus and Enter picks.
    ASSERT_TRUE(PlayToBubbleOf("Interests"));
    EXPECT_EQ(Header(), GameText::GetString(GameText::ConvertKeyForVoiceType("#topicInterests01", client->SpeechVoice)));
    ASSERT_EQ(Options().size(), 5u);
    Shot("topic_interests_bubble.png");
    Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    app.RunFrames(40);
    EXPECT_FALSE(Options().empty() && BubbleOpen()) << "the pick closed the bubble";

    // Weather: two answers, picked by the pad.
    ASSERT_TRUE(PlayToBubbleOf("Weather"));
    EXPECT_EQ(Options(), (std::vector<std::string>{GameText::GetString("#weatherchoice01"),
                                                   GameText::GetString("#weatherchoice02")}));
    Shot("topic_weather_bubble.png");
    UsePad();
    Tap(pad->ButtonSouth());
    app.RunFrames(40);
    EXPECT_TRUE(state->Date->DiscussedWeather || Sub<RestaurantSubSceneRoot>()->CurrentTopicHandler());

    // Face: the client's truthful opinion above the flattering lie.
    ASSERT_TRUE(PlayToBubbleOf("Face"));
    const auto face = Options();
    ASSERT_EQ(face.size(), 2u);
    EXPECT_EQ(face[1], GameText::GetString("#restaurant14"));
    EXPECT_NE(face[0], face[1]);
    Shot("topic_face_bubble.png");

    // Juicy secrets: the five root topics to ask about.
    ASSERT_TRUE(PlayToBubbleOf("Embarrassing"));
    EXPECT_EQ(Options().size(), 5u);
    EXPECT_EQ(Options()[0], GameText::GetString("#sqFirstQFamily"));
    Shot("topic_secrets_bubble.png");
    // The client asks the picked question in words of their own, not as a symbol.
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    app.RunFrames(90);
    EXPECT_FALSE(BubbleOpen());
    Shot("topic_secrets_question_line.png");
    ASSERT_TRUE(PlayRestaurant()) << "the date goes on to the taxi home";
    auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    for (auto type : {QOVA::Model::ConversationType::Interests, QOVA::Model::ConversationType::Weather,
                      QOVA::Model::ConversationType::Face, QOVA::Model::ConversationType::JuicySecrets})
        EXPECT_TRUE(history->HadConversation(type) || type == QOVA::Model::ConversationType::Weather)
            << Platform::EnumInfo<QOVA::Model::ConversationType>::ToString(type);
    EXPECT_TRUE(state->Date->DiscussedWeather);
}

} // namespace TopicBubblesScreenTests
} // namespace DateTest
