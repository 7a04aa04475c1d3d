#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "agency/bio/UIBio.h"
#include "agency/bio/UIBlackBook.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "engine/ui/Label.h"
#include "ui/UIButton.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"

namespace AgencyTest {
namespace {

using QOVA::HotseatSubSceneRoot;
using State = QOVA::HotseatSubSceneRoot::BetweenDatesStoryState;
using QOVA::Model::DateOutcome;

class HotseatTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    std::shared_ptr<QOVA::Model::ClientDatingHistory> HistoryWith(
        const std::vector<std::pair<std::int32_t, std::vector<DateOutcome>>>& dates) {
        auto history = std::make_shared<QOVA::Model::ClientDatingHistory>();
        for (const auto& [id, outcomes] : dates) {
            auto with = history->GetOrCreateHistoryWithCandidate(id);
            for (DateOutcome outcome : outcomes) {
                QOVA::Model::DateHistory date;
                date.Outcome = outcome;
                with->Dates.push_back(date);
            }
        }
        return history;
    }
};

TEST_F(HotseatTest, TheBetweenDatesStoryIsToldFromTheLastDateWithTheCandidate) {
    auto client = MakeCharacter(true), candidate = MakeCharacter(false);
    const std::int32_t id = candidate->ID();
    struct Case {
        const char* name;
        bool hasCandidate;
        std::vector<std::pair<std::int32_t, std::vector<DateOutcome>>> dates;
        State expected;
    } cases[] = {
        {"see again", true, {{id, {DateOutcome::SeeAgain}}}, State::WentWellClientLiked},
        {"dumped", true, {{id, {DateOutcome::Dumped}}}, State::ClientWasRejected},
        {"walkout", true, {{id, {DateOutcome::CandidateWalkout}}}, State::ClientWasRejected},
        {"rejected", true, {{id, {DateOutcome::Rejected}}}, State::ClientRejectedCandidate},
        {"a success is told generically", true, {{id, {DateOutcome::Success}}}, State::Generic},
        {"the last date counts", true, {{id, {DateOutcome::Dumped, DateOutcome::SeeAgain}}}, State::WentWellClientLiked},
        {"no candidate in memory", false, {{id, {DateOutcome::SeeAgain}}}, State::Generic},
        {"no history with the candidate", true, {{id + 100, {DateOutcome::SeeAgain}}}, State::Generic},
        {"history without dates", true, {{id, {}}}, State::Generic},
        {"two bad dates leave one broken heart", true,
         {{id + 100, {DateOutcome::Dumped}}, {id, {DateOutcome::SeeAgain, DateOutcome::Rejected}}},
         State::OneBrokenHeartLeft},
        {"two bad dates without a candidate", false,
         {{id + 100, {DateOutcome::Dumped}}, {id + 200, {DateOutcome::Rejected}}}, State::OneBrokenHeartLeft},
    };
    for (const auto& c : cases) {
        auto history = HistoryWith(c.dates);
        EXPECT_EQ(HotseatSubSceneRoot::ComputeBetweenDatesState(client.get(), c.hasCandidate ? candidate.get() : nullptr,
                                                                history.get()),
                  c.expected)
            << c.name;
    }
}

TEST_F(HotseatTest, StoryQuestionsAnswerWithTheStorysOutputNames) {
    const std::pair<int, const char*> secrets[] = {{0, "False"}, {1, "False"}, {2, "Last Secret"}, {3, "True"}};
    for (const auto& [told, output] : secrets) EXPECT_EQ(HotseatSubSceneRoot::JuicySecretsFinishedOutput(told), output);
    const std::pair<State, const char*> conditions[] = {
        {State::WentWellClientLiked, "Went well client liked"},
        {State::WentWellClientDidntLike, "Went well client didn't like"},
        {State::ClientRejectedCandidate, "Client rejected Candidate"},
        {State::ClientWasRejected, "Client was rejected"},
        {State::OneBrokenHeartLeft, "One broken heart left"},
        {State::ReturnsToHotSeat, "Returns to hot seat"},
        {State::Generic, "Generic lines"},
        {State::None, ""},
    };
    for (const auto& [state, output] : conditions) EXPECT_EQ(HotseatSubSceneRoot::LastDateConditionsOutput(state), output);
}

TEST_F(HotseatTest, TheStereotypeTakesAnEnglishArticleOnly) {
    using QOVA::Model::GameLanguage;
    const struct {
        const char* text;
        GameLanguage language;
        const char* expected;
    } cases[] = {
        {"Edgy", GameLanguage::English, "an Edgy"},     {"arty", GameLanguage::English, "an arty"},
        {"Ultra", GameLanguage::English, "an Ultra"},   {"Glam", GameLanguage::English, "a Glam"},
        {"Hipster", GameLanguage::English, "a Hipster"}, {"Yuppie", GameLanguage::English, "a Yuppie"},
        {"Edgy", GameLanguage::French, "Edgy"},         {"Glam", GameLanguage::German, "Glam"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HotseatSubSceneRoot::StereotypeWithArticle(c.text, c.language), c.expected) << c.text;
}

TEST_F(HotseatTest, AfterADateTheHotseatKnowsHowItWentAndShowsBothCards) {
    auto client = MakeCharacter(true);
    state->Lobby->LobbyList.push_back(client);
    state->SetClient(client);
    CompleteADate();
    state->Lobby->UpdateCandidatesListForClient(*client);
    ASSERT_FALSE(state->CandidatesList().empty());
    auto candidate = state->CandidatesList().front();
    state->SetCandidate(candidate);
    state->ClientDatingHistory = HistoryWith({{candidate->ID(), {DateOutcome::SeeAgain}}});
    QOVATest::LogCapture log;
    OpenAgency();
    ASSERT_TRUE(app.RunUntil([&] { return log.Contains("Last date conditions"); }, 300));
    EXPECT_TRUE(log.Contains("Playing story: Between Dates"));
    EXPECT_FALSE(log.Contains("Client Intro"));
    auto* seat = Sub<HotseatSubSceneRoot>();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    EXPECT_EQ(seat->CurrentBetweenDatesStoryState(), State::WentWellClientLiked);
    const auto& parts = seat->GetHotseatParts();
    EXPECT_EQ(parts.clientBio->Shown(), client);
    ASSERT_NE(state->Candidate(), nullptr);
    EXPECT_EQ(parts.candidateBio->Shown(), state->Candidate());
    EXPECT_EQ(parts.clientBio->GetParts().nameLabel->Text(), client->DisplayName());
    app.RunFrame();
    Shot("hotseat_after_date.png");

    // The player asks for the date with the keyboard, then thinks better of it.
    PressEnter();
    ASSERT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
    Sub<QOVA::HotseatDateConfirmSubSceneRoot>()->CancelClicked();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    EXPECT_EQ(seat->CurrentBetweenDatesStoryState(), State::ReturnsToHotSeat);
}

TEST_F(HotseatTest, BeforeTheFirstDateOnlyThePreparedCandidateIsAccepted) {
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    Lobby()->CharacterButtonClicked(0);
    Lobby()->ContinueButtonClicked();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    auto* seat = Sub<HotseatSubSceneRoot>();
    // The first visit tells the client's introduction once.
    const auto& client = state->Client();
    ASSERT_TRUE(app.RunUntil([&] { return client->ClientState()->HasDoneIntro; }, 300));
    EXPECT_FALSE(seat->IsPlayingStory());
    auto* book = seat->GetHotseatParts().blackBook;
    ASSERT_NE(book, nullptr);
    const auto prepared = state->CandidatesList().front();
    ASSERT_EQ(state->Candidate(), prepared);
    std::shared_ptr<QOVA::Model::Character> other;
    for (const auto& c : book->SortedCandidates())
        if (c != prepared) other = c;
    ASSERT_NE(other, nullptr);
    seat->CandidateSelected(other);
    EXPECT_EQ(state->Candidate(), prepared);
    EXPECT_EQ(seat->GetHotseatParts().candidateBio->Shown(), prepared);
    seat->CandidateSelected(prepared);
    EXPECT_EQ(state->Candidate(), prepared);
}

TEST_F(HotseatTest, EjectingPaysRemovesTheClientAndReloadsTheLobby) {
    auto client = MakeCharacter(true);
    state->Lobby->LobbyList.push_back(client);
    state->SetClient(client);
    CompleteADate();
    state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
    state->Player.SetCoins(200);
    OpenAgency();
    auto* seat = Sub<HotseatSubSceneRoot>();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    // Before kicking is unlocked nothing happens.
    seat->EjectClient();
    EXPECT_EQ(state->Player.Coins(), 200);
    EXPECT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    state->Progression.CanKickClients = true;
    seat->ejectPrice = 40;
    seat->EjectClient();
    EXPECT_EQ(state->Player.Coins(), 160);
    EXPECT_EQ(state->Client(), nullptr);
    EXPECT_TRUE(std::find(state->LobbyList().begin(), state->LobbyList().end(), client) == state->LobbyList().end());
    EXPECT_TRUE(IsCurrent<QOVA::LobbySubSceneRoot>());
}

TEST_F(HotseatTest, NoDateButtonAfterABadDateWithTheCandidate) {
    auto client = MakeCharacter(true);
    state->Lobby->LobbyList.push_back(client);
    state->SetClient(client);
    CompleteADate();
    state->Lobby->UpdateCandidatesListForClient(*client);
    auto candidates = state->CandidatesList();
    ASSERT_GE(candidates.size(), 2u);
    state->ClientDatingHistory = HistoryWith({{candidates[0]->ID(), {DateOutcome::Dumped}}});
    OpenAgency();
    auto* seat = Sub<HotseatSubSceneRoot>();
    std::shared_ptr<QOVA::Model::Character> good;
    for (const auto& c : seat->GetHotseatParts().blackBook->SortedCandidates())
        if (c != candidates[0]) good = c;
    ASSERT_NE(good, nullptr);
    seat->CandidateSelected(candidates[0]);
    EXPECT_FALSE(seat->ForwardButton()->GetGameObject()->ActiveSelf());
    seat->Forward();
    EXPECT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    seat->CandidateSelected(good);
    EXPECT_TRUE(seat->ForwardButton()->GetGameObject()->ActiveSelf());
    seat->Forward();
    EXPECT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
}

// Plays one prototype node through the hot seat and says which output the story took.
std::string Answer(HotseatSubSceneRoot& seat, const std::string& name, const std::vector<std::string>& outputs,
                   OrvaData::Json obj = OrvaData::Json::object()) {
    using OrvaData::Json;
    obj["nodeName"] = name;
    Json outs = Json::object();
    Json nodes = Json::object();
    for (const auto& output : outputs) {
        outs[output] = {{"type", "flow"}, {"targetNode", "out " + output}, {"targetPort", "in"}};
        nodes["out " + output] = {{"defKey", "prototype"}, {"obj", {{"nodeName", "Stop"}}}, {"inputs", {{"in", {{"type", "flow"}}}}}};
    }
    nodes["start"] = {{"defKey", "start"}, {"outputs", {{"default", {{"type", "flow"}, {"targetNode", "ask"}, {"targetPort", "in"}}}}}};
    nodes["ask"] = {{"defKey", "prototype"}, {"obj", obj}, {"inputs", {{"in", {{"type", "flow"}}}}}, {"outputs", outs}};
    Json document = {{"startNode", "start"}, {"variables", Json::object()}, {"nodes", nodes}};
    static OrvaData::StoryManager manager;
    static bool initialised = false;
    if (!initialised) manager.Init();
    initialised = true;
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->SetStoryManager(&manager);
    context->ReadStoryDocument(&document);
    context->RegisterNodeHandler("prototype", [&seat](OrvaData::StoryContext& c) {
        const auto* value = c.GetValueFromCurrentNodeOrInputs("nodeName", true);
        const std::string n = value && value->is_string() ? value->get<std::string>() : std::string();
        if (n != "Stop") seat.HandlePrototype(c, n);
    });
    context->Start();
    const std::string at = context->CurrentNode().ID();
    return at.rfind("out ", 0) == 0 ? at.substr(4) : "(stalled at " + at + ")";
}

TEST_F(HotseatTest, ThePrototypeNodesAnswerFromTheClientAndTheProgress) {
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    Lobby()->CharacterButtonClicked(0);
    Lobby()->ContinueButtonClicked();
    auto* seat = Sub<HotseatSubSceneRoot>();
    ASSERT_NE(seat, nullptr);
    const auto client = state->Client();
    const std::vector<std::string> counts{"0", "1", "2", "3", "4", "5"};
    using QOVA::Model::ConversationType;
    state->Progression.ConversationsUnlocked = {ConversationType::Interests};
    EXPECT_EQ(Answer(*seat, "Personality Traits Unlocked", counts), "0");
    state->Progression.ConversationsUnlocked = {ConversationType::Activity, ConversationType::Romance};
    EXPECT_EQ(Answer(*seat, "Personality Traits Unlocked", counts), "2");
    std::string romance = QOVA::Model::PersonalityTraitHelper::GetDisplayStringByTraitIndex(
        4, client->Personality->Traits[4], client->Gender);
    for (char& c : romance) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(QOVA::Model::GameText::ReplaceSymbols("so @ClientPers2"), "so " + romance);

    EXPECT_EQ(Answer(*seat, "Juicy Secrets Unlocked", {"True", "False"}), "False");
    state->Progression.ConversationsUnlocked.push_back(ConversationType::JuicySecrets);
    EXPECT_EQ(Answer(*seat, "Juicy Secrets Unlocked", {"True", "False"}), "True");

    auto* bio = seat->GetHotseatParts().clientBio;
    bio->ShowPage(0);
    EXPECT_EQ(Answer(*seat, "Change Bio Tab", {"default"}, {{"tabIndex", -1}}), "default");
    EXPECT_EQ(bio->PageIndex(), 0);
    EXPECT_EQ(Answer(*seat, "Change Bio Tab", {"default"}, {{"tabIndex", 1}}), "default");
    EXPECT_EQ(bio->PageIndex(), 1);
    // Outside the between-dates story the condition takes the default output.
    EXPECT_EQ(Answer(*seat, "Last Date Conditions", {"Generic lines", "default"}), "default");
    QOVATest::LogCapture log;
    EXPECT_EQ(Answer(*seat, "Tea Time", {"default"}), "(stalled at ask)");
}

} // namespace
} // namespace AgencyTest
