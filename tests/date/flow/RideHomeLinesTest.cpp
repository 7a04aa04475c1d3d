#include <gtest/gtest.h>

#include "date/flow/DateSceneFixture.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "model/text/GameText.h"
#include "ui/DialoguePlayer.h"
#include "ui/UISpeechBubble.h"
#include "engine/Transform.h"

namespace DateTest {
namespace {

// The ride home at 16:9, where the candidate speaks from right of the middle.
class RideHomeLinesTest : public DateSceneFixture {
protected:
    int ScreenWidth() const override { return 1280; }
};

// The candidate's goodbye, in every voice, stays on the screen beside the candidate.
TEST_F(RideHomeLinesTest, TheCandidatesLongestGoodbyeStaysOnScreen) {
    StartDate(QOVA::Model::DateVenue::British);
    ASSERT_TRUE(WaitForScreen<QOVA::RestaurantSubSceneRoot>());
    Date()->GoToNextScreen();
    ASSERT_TRUE(WaitForScreen<QOVA::TaxiHomeSubSceneRoot>());
    auto* dialogue = Sub<QOVA::TaxiHomeSubSceneRoot>()->GetDialoguePlayer();
    ASSERT_NE(dialogue, nullptr);
    QOVA::UISpeechBubble* bubble = nullptr;
    for (auto& person : dialogue->conversationCharacters)
        if (person.Identifier == "candidate") bubble = person.SpeechBubble.Get();
    ASSERT_NE(bubble, nullptr);
    // Each voice's goodbye as the ride shows it, with the prompt to go on after it, photographed
    // while the bubble grows past its size before it settles.
    for (const char* voice : {"a", "b", "c", "d", "e"}) {
        const std::string line = QOVA::Model::GameText::GetString(std::string("#proposal01") + voice);
        ASSERT_FALSE(line.empty()) << voice;
        bubble->Speech(line, true, true);
        Engine::Transform* grows = bubble->GetTransform().Find("ScaleParent");
        ASSERT_NE(grows, nullptr);
        ASSERT_TRUE(app.RunUntil([&] { return grows->LocalScale().x > 1.05f; }, 60)) << "the bubble overshoots as it grows";
        Shot(std::string("ride_home_goodbye_") + voice + ".png");
    }
}

} // namespace
} // namespace DateTest
