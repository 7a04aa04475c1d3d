/*
 * Runs dialogue lines through a player with four speakers and checks which speech bubbles, scene
 * characters and continue button are showing at each moment. SetUp assembles everything on an
 * inactive host and then activates it, so the player wakes with its list and button already filled
 * in. Tests feed it through DoLine, let the delay pass with RunSeconds and press the button by
 * invoking its onClick directly. The last test borrows the fixture for the earpiece prop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "characters/SceneCharacter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/characters/Character.h"
#include "support/LogCapture.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

class DialoguePlayerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::GameObject* host = NewInactive("Dialogue");
        player = host->AddComponent<QOVA::DialoguePlayer>();
        // The order fixes the indices the tests use: 0 client, 1 candidate, 2 waiter, 3 narrator.
        for (const char* id : {"client", "candidate", "waiter", "narrator"}) {
            QOVA::ConversationCharacter entry;
            entry.Identifier = id;
            entry.SpeechBubble = QOVA::UIWidgetTemplates::BuildSpeechBubble(*NewObject(std::string(id) + "Bubble"));
            // The narrator keeps an empty SceneCharacter, so HideAllCharacters also runs over an
            // entry with nothing to hide.
            if (std::string(id) != "narrator")
                entry.SceneCharacter = Engine::GameObject::Create(id)->AddComponent<QOVA::SceneCharacter>();
            player->conversationCharacters.push_back(entry);
        }
        Engine::GameObject* buttonGo = NewObject("Continue");
        buttonGo->AddComponent<Engine::UI::Image>();
        buttonGo->AddComponent<Engine::UI::Button>();
        continueButton = buttonGo->AddComponent<QOVA::UIFullscreenButton>();
        player->continueButton = continueButton;
        host->SetActive(true);
        app.RunFrame();
    }
    bool Shown(int entry) const {
        return player->conversationCharacters[entry].SpeechBubble->GetGameObject()->ActiveSelf();
    }
    bool ContinueShown() const { return continueButton->GetGameObject()->ActiveSelf(); }
    void Click() { continueButton->Button()->onClick.Invoke(); }

    LogCapture log;
    QOVA::DialoguePlayer* player = nullptr;
    QOVA::UIFullscreenButton* continueButton = nullptr;
};

TEST_F(DialoguePlayerTest, WakingHidesEveryBubbleAndTheContinueButton) {
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_FALSE(ContinueShown());
}

TEST_F(DialoguePlayerTest, ContinueComesAfterTheDelayAndAClickHidesEveryBubbleFirst) {
    player->DoLine("waiter", "More wine?", true);
    std::vector<std::string> calls;
    player->DoLine("client", "Hello!", true,
                   [&] { calls.push_back(Shown(0) || Shown(2) ? "bubbles still up" : "continued"); });
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(2));
    if (auto* text = player->conversationCharacters[0].SpeechBubble->SpeechText()) {
        EXPECT_EQ(text->Text(), "Hello!");
    }
    // The button must be hidden at 0.3 s and showing at 0.4 s, so the delay has to end between the
    // two.
    RunSeconds(0.3);
    EXPECT_FALSE(ContinueShown()) << "not before the delay";
    RunSeconds(0.1);
    ASSERT_TRUE(ContinueShown());
    Click();
    EXPECT_EQ(calls, std::vector<std::string>{"continued"});
    EXPECT_FALSE(ContinueShown());
}

TEST_F(DialoguePlayerTest, ALineWithAnActionButNoContinueButtonNeverRunsIt) {
    player->continueButton = nullptr;
    bool ran = false;
    // With false as the third argument no button is offered, and time alone must not run the
    // action: a whole second passes and the bubble stays up.
    player->DoLine("client", "Hmm.", false, [&] { ran = true; });
    RunSeconds(1);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Shown(0));
}

TEST_F(DialoguePlayerTest, LookupsByIdentifierAndGameIdWarnWhenNothingMatches) {
    // The result points at the element inside the vector, so it would dangle if the list were
    // reallocated.
    EXPECT_EQ(player->GetConversationCharacter("candidate"), &player->conversationCharacters[1]);
    EXPECT_EQ(player->GetConversationCharacter("ghost"), nullptr);
    EXPECT_TRUE(log.Contains("Can't find conversation character in the scene with an identifier of ghost."));
    EXPECT_EQ(player->GetConversationCharacterByGameID(42), nullptr);
    EXPECT_TRUE(log.Contains("Can't find conversation character in the scene with a game ID of 42."));
    player->DoLine("ghost", "Boo", true);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i));
}

TEST_F(DialoguePlayerTest, HideAllCharactersCanSpareTheClientAndTheCandidate) {
    player->HideAllCharacters(true, true);
    auto active = [&](int i) {
        return player->conversationCharacters[i].SceneCharacter->GetGameObject()->ActiveSelf();
    };
    EXPECT_TRUE(active(0));
    EXPECT_TRUE(active(1));
    EXPECT_FALSE(active(2));
    // The flags count afresh on each call: the client spared by the first call is hidden by the
    // second.
    player->HideAllCharacters(false, true);
    EXPECT_FALSE(active(0));
    EXPECT_TRUE(active(1));
}

} // namespace QOVATest

#include "characters/Earpiece.h"

namespace QOVATest {

TEST_F(DialoguePlayerTest, TheEarpieceShowsHidesAndTalks) {
    auto* go = Engine::GameObject::Create("Earpiece");
    auto* prop = Engine::GameObject::Create("Prop", &go->GetTransform());
    auto* effect = prop->AddComponent<Engine::ParticleSystem>();
    // The effect is kept from starting with its object, so activating the prop alone does not
    // satisfy the IsPlaying check at the end.
    effect->playOnAwake = false;
    effect->Stop();
    auto* earpiece = go->AddComponent<QOVA::Earpiece>();
    earpiece->earpieceObject = prop;
    earpiece->particleSystem = effect;
    earpiece->Hide();
    EXPECT_FALSE(prop->ActiveSelf());
    earpiece->Show();
    EXPECT_TRUE(prop->ActiveSelf());
    earpiece->Talk();
    EXPECT_TRUE(effect->IsPlaying());
}

} // namespace QOVATest
