/*
 * Checks the screen that asks the player to confirm a date: the topic icons it derives from the
 * couple's talks, the panel that holds them, the pre-date record it creates and the client it
 * draws. The setup makes a client, a candidate and an empty history. A test fills these in and
 * then asks for the icon list alone, calls Setup on the screen, or reaches the screen through the
 * hot seat.
 */
#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "characters/SceneCharacterBuilder.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/JuicySecret.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/ConversationTypeHelper.h"
#include "model/dates/PreDateInfo.h"
#include "support/RigSlots.h"

namespace AgencyTest {
namespace HotseatDateConfirmTests {

using QOVA::HotseatDateConfirmSubSceneRoot;
using QOVA::Model::ConversationType;
using QOVA::Model::ConversationHistory;

// Holds the couple and their history as members, so that a test can change them before the helpers
// read them. OpenConfirmation puts the couple into the game state but not this history, which
// serves the direct calls.
class HotseatDateConfirmTest : public AgencySceneFixture {
protected:
    void SetUp() override {
        // The base setup has to run first, as MakeCharacter belongs to the fixture that it
        // prepares.
        AgencySceneFixture::SetUp();
        client = MakeCharacter(true);
        candidate = MakeCharacter(false);
        history = std::make_shared<QOVA::Model::ClientDatingHistoryWithCandidate>();
    }
    // The client waits, has dated before, and picks the candidate: the confirmation opens.
    void OpenConfirmation() {
        state->Lobby->LobbyList.push_back(client);
        state->SetClient(client);
        state->SetCandidate(candidate);
        CompleteADate();
        OpenAgency();
        // Comes last because it acts at the hot seat, and the agency opens there thanks to the
        // client and the completed date already in the state.
        DateWith(candidate);
    }
    // One entry is enough to end the couple's first-date status, on which the panel depends.
    void AddPastDate() { history->Dates.emplace_back(QOVA::Model::DateVenue::French, false); }
    std::vector<std::string> Icons() {
        return HotseatDateConfirmSubSceneRoot::DiscussedTopicIcons(client.get(), candidate.get(), *history);
    }
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    std::shared_ptr<QOVA::Model::ClientDatingHistoryWithCandidate> history;
};

TEST_F(HotseatDateConfirmTest, TopicIconsFollowWhatTheCoupleDiscussed) {
    // The expected icons stand in the same order as these topics, so the test fixes the order as
    // well as the content.
    history->Conversations.DiscussedTopics = {ConversationType::Occupation, ConversationType::Face,
                                              ConversationType::Interests};
    const std::string own = candidate->Personality->Hobbies[0];
    // The candidate's own hobby is listed twice, beside one that is not theirs, and still the
    // topic yields a single interests icon.
    history->Conversations.Hobbies = {own, "#notTheirs", own};
    client->Gender = QOVA::Model::Gender::Female;
    EXPECT_EQ(Icons(), (std::vector<std::string>{"IC_Occupation", "IC_Facial_Decor", "IC_Interests"}));

    // A non-binary client gets no face icon, but their own makeup and facial hair instead.
    client->Gender = QOVA::Model::Gender::NonBinary;
    // Facial hair is recorded before makeup, yet the makeup icon is expected first: the order of
    // these two does not follow the order of the talk.
    history->Conversations.AddFaceSpecificDiscussion(ConversationHistory::FaceSpecificDiscussions::ClientFacialHair);
    history->Conversations.AddFaceSpecificDiscussion(ConversationHistory::FaceSpecificDiscussions::ClientMakeup);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"IC_Occupation", "IC_Interests", "IC_Makeup", "IC_Facial_Hair"}));

    // One icon per juicy secret whose last question was asked.
    auto secret = std::make_shared<QOVA::Model::JuicySecret>();
    secret->Topics = {"#a", "#b", "#c"};
    auto other = std::make_shared<QOVA::Model::JuicySecret>();
    other->Topics = {"#d", "#e", "#f"};
    candidate->Personality->JuicySecrets = {secret, other};
    // "#c" ends the first secret's topics and earns an icon. "#e" is the middle one of the second,
    // whose last is "#f", so that secret earns none: two secrets, one icon.
    history->AskedJuicySecretsQuestions = {"#c", "#e"};
    history->Conversations.DiscussedTopics = {ConversationType::JuicySecrets};
    // With a male client the makeup and facial hair recorded above add no icons, which leaves the
    // secret's icon alone.
    client->Gender = QOVA::Model::Gender::Male;
    EXPECT_EQ(Icons(), (std::vector<std::string>{QOVA::Model::ConversationTypeHelper::GetIcon(ConversationType::JuicySecrets)}));
}

TEST_F(HotseatDateConfirmTest, TheScreenShowsTheCoupleAndThePanelOnlyAfterAnEarlierDate) {
    state->Lobby->LobbyList.push_back(client);
    state->SetClient(client);
    state->SetCandidate(candidate);
    CompleteADate();
    OpenAgency();
    auto* confirm = Sub<HotseatDateConfirmSubSceneRoot>();
    // The panel needs both a past date and at least one icon. The steps below go through a topic
    // without a date, then both, and at the end a date without topics.
    history->Conversations.DiscussedTopics = {ConversationType::Occupation};
    confirm->Setup(client, candidate, history);
    EXPECT_FALSE(confirm->GetParts().discussedConversations->ActiveSelf()) << "a first date with them shows no panel";
    EXPECT_EQ(confirm->GetParts().clientNameLabel->Text(), client->FirstName());
    EXPECT_EQ(confirm->GetParts().candidateNameLabel->Text(), candidate->FirstName());
    AddPastDate();
    confirm->Setup(client, candidate, history);
    EXPECT_TRUE(confirm->GetParts().discussedConversations->ActiveSelf());
    EXPECT_EQ(confirm->GetParts().discussedConversationsIconsParent->GetTransform().ChildCount(), 1);
    // Each visit replaces the icons of the last.
    history->Conversations.DiscussedTopics = {ConversationType::Occupation, ConversationType::Horoscope};
    // If the old icon stayed, the count would be 3 and not 2. No frame runs between the calls, so
    // the old one must be gone when Setup returns.
    confirm->Setup(client, candidate, history);
    EXPECT_EQ(confirm->GetParts().discussedConversationsIconsParent->GetTransform().ChildCount(), 2);
    history->Conversations.DiscussedTopics.clear();
    confirm->Setup(client, candidate, history);
    EXPECT_FALSE(confirm->GetParts().discussedConversations->ActiveSelf()) << "no icon, no panel";
}

TEST_F(HotseatDateConfirmTest, ConfirmingReplacesALeftOverPreDateRecordWithAFreshOne) {
    OpenConfirmation();
    ASSERT_TRUE(IsCurrent<HotseatDateConfirmSubSceneRoot>());
    auto old = std::make_shared<QOVA::Model::PreDateInfo>();
    old->MinutesUntilDate = -12;
    old->AppearanceChanges = {"hair"};
    old->SelectedGiftID = "#gift01";
    // Put in place after the screen has opened, so that confirming is what has to replace it. Its
    // -12 minutes, hair change and gift all differ from the fresh record's 60, none and none, so a
    // value carried over would show.
    state->PreDateInfo = old;
    Sub<HotseatDateConfirmSubSceneRoot>()->ConfirmClicked();
    ASSERT_NE(state->PreDateInfo, nullptr);
    EXPECT_NE(state->PreDateInfo, old);
    EXPECT_EQ(state->PreDateInfo->MinutesUntilDate, 60);
    EXPECT_TRUE(state->PreDateInfo->AppearanceChanges.empty());
    EXPECT_FALSE(state->PreDateInfo->SelectedGiftID.has_value());
    EXPECT_TRUE(IsCurrent<QOVA::DateEnvelopeMiniGameSubScene>());
}

// The confirmation draws the client in their own look: a hat, glasses and earrings and all, the
// slot choices of the client's rig set up on its own (the date's screens are held to the same).
TEST_F(HotseatDateConfirmTest, TheConfirmationShowsTheClientInTheirOwnLook) {
    using Keys = QOVA::Model::CharacterClothingStrings;
    for (const auto* keys : {&Keys::hat, &Keys::glasses, &Keys::earrings}) client->Appearance.Clothing[(*keys)[0]] = 2;
    QOVA::SceneCharacter* reference = QOVA::SceneCharacterBuilder::Create(nullptr, "ReferenceRig");
    reference->Setup(client);
    const auto expected = QOVATest::SlotChoices(*reference);
    // Clothing value 2 must come out as "Hat02". Without this check two rigs that both ignored the
    // clothes would still compare as equal.
    EXPECT_EQ(expected.at("Hat"), "Hat02");
    OpenConfirmation();
    ASSERT_TRUE(IsCurrent<HotseatDateConfirmSubSceneRoot>());
    QOVA::SceneCharacter* shown = Sub<HotseatDateConfirmSubSceneRoot>()->GetParts().clientCharacter;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Character(), client);
    EXPECT_EQ(QOVATest::SlotChoices(*shown), expected);
}

} // namespace HotseatDateConfirmTests
} // namespace AgencyTest
