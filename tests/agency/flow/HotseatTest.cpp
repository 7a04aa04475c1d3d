/*
 * Checks the hot seat, where a client sits between dates: how past dates pick the story, how its
 * lines are spoken, and what the player can do at the black book and in the comparison with a
 * candidate. Tables of static calls cover the pure rules. The other tests open the scene, finish
 * the story and then act through the pad, the keyboard or direct calls. Many share a setup with a
 * returning client, so that the agency opens straight at the hot seat. What must shape the
 * opening, such as the dating history, goes into the state before that.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"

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
#include "model/characters/CharacterCandidateState.h"
#include "model/characters/CharacterClientState.h"
#include "model/characters/StereotypeHelper.h"
#include "model/matchmaking/Lobby.h"
#include "agency/bio/UISexualityDisplay.h"
#include "engine/ui/EventSystem.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/UICheatButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "online/TestOnlineManager.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "agency/bio/UIBioInfoModeController.h"
#include "ui/UISpeechBubble.h"

namespace AgencyTest {
namespace HotseatTests {

using QOVA::HotseatSubSceneRoot;
using State = QOVA::HotseatSubSceneRoot::BetweenDatesStoryState;
using QOVA::Model::DateOutcome;

class HotseatTest : public AgencySceneFixture {
protected:
    // Sets the width for the whole group, including the tests that depend on where things lie on
    // the screen, such as the one that moves the focus by arrow.
    int ScreenWidth() const override { return 960; }
    // Makes one entry per candidate ID with its dates in the order given, which matters because
    // the last one counts as the latest. An ID with an empty list still gets an entry, a different
    // case from having no entry at all.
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
        // False passes null for the candidate, while the dates in the history stay as they are.
        bool hasCandidate;
        std::vector<std::pair<std::int32_t, std::vector<DateOutcome>>> dates;
        // Bad dates are summed over all candidates and win over the last date: Dumped with one and
        // Rejected with another give OneBrokenHeartLeft, even without a candidate. With fewer, the
        // last date with the candidate decides, so Dumped followed by SeeAgain reads as
        // WentWellClientLiked.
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
        // Built anew for each row, so that bad dates of one row cannot add up with those of the
        // next.
        auto history = HistoryWith(c.dates);
        EXPECT_EQ(HotseatSubSceneRoot::ComputeBetweenDatesState(client.get(), c.hasCandidate ? candidate.get() : nullptr,
                                                                history.get()),
                  c.expected)
            << c.name;
    }
}

TEST_F(HotseatTest, StoryQuestionsAnswerWithTheStorysOutputNames) {
    // The number is how many secrets have been told: 0 and 1 mean more to come, 2 announces the
    // last one and 3 ends the run. These strings name outputs in the story, so they have to match
    // letter for letter, apostrophe included.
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
    // The article follows the first letter in upper or lower case: "Edgy" and "arty" take "an",
    // "Yuppie" takes "a". In the other languages tried, the text comes back unchanged.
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

// The speech bubble of the client's line, when one shows.
std::string ClientLine(HotseatSubSceneRoot& seat) {
    // Each link may be missing while the story starts or after it ends, so each is tested before
    // use. No player, no speaker, a hidden bubble and a bubble without text all give an empty
    // string, which lets the callers poll this frame by frame.
    auto* player = seat.GetParts().dialoguePlayer;
    auto* speaker = player ? player->GetConversationCharacter("client") : nullptr;
    auto* bubble = speaker ? speaker->SpeechBubble.Get() : nullptr;
    if (!bubble || !bubble->GetGameObject()->ActiveInHierarchy() || !bubble->SpeechText()) return {};
    return bubble->SpeechText()->Text();
}

// The candidates the black book shows on its page, in order.
std::vector<std::shared_ptr<QOVA::Model::Character>> Shown(const QOVA::UIBlackBook& book) {
    std::vector<std::shared_ptr<QOVA::Model::Character>> shown;
    // ActiveInHierarchy is also false when the whole book is hidden, so the list is then empty
    // even if the buttons still hold candidates.
    for (auto* button : book.GetParts().candidateButtons)
        if (button && button->GetGameObject()->ActiveInHierarchy()) shown.push_back(button->Character());
    return shown;
}

// Gives the tests a client whose introduction is done and who has completed a date, which leads
// the agency to the hot seat and its between-dates story. A test that wants other dates or another
// book overwrites the state before it calls OpenAtTheBlackBook.
class HotseatAfterADateTest : public HotseatTest {
protected:
    // A client back from a date, held by the game state, with a full black book.
    void SetUp() override {
        HotseatTest::SetUp();
        client = MakeCharacter(true);
        // With the introduction done, the seat tells the between-dates story instead; the first
        // test below confirms this from the log.
        client->ClientState()->HasDoneIntro = true;
        state->Lobby->LobbyList.push_back(client);
        state->SetClient(client);
        CompleteADate();
        // Runs once the client is settled, as the candidates are picked to go with this one.
        state->Lobby->UpdateCandidatesListForClient(*client);
        // A new history without any dates means no strikes, no hearts and no effect on the order
        // of the book, so a test sees just the dates it adds itself.
        state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
    }
    // Finishes the story because the book stays hidden until the lines are over. The checks are
    // EXPECT, since a fatal ASSERT cannot stand in a function that returns a value; after a
    // failure the seat still comes back and the test goes on.
    HotseatSubSceneRoot* OpenAtTheBlackBook() {
        OpenAgency();
        auto* seat = Sub<HotseatSubSceneRoot>();
        EXPECT_TRUE(IsCurrent<HotseatSubSceneRoot>());
        EXPECT_TRUE(FinishHotseatStory());
        return seat;
    }
    std::shared_ptr<QOVA::Model::Character> client;
};

TEST_F(HotseatAfterADateTest, TheBetweenDatesLinesAreSpokenAndTheBlackBookComesInAfterThem) {
    auto candidate = state->CandidatesList().front();
    // The story state needs both this candidate in the state and a last date of SeeAgain with
    // them. If either were missing, the seat would fall back to the generic lines and the name
    // checked below might not be spoken.
    state->SetCandidate(candidate);
    state->ClientDatingHistory = HistoryWith({{candidate->ID(), {DateOutcome::SeeAgain}}});
    // Has to exist before the agency opens, because the story is named in the log as the seat
    // begins.
    QOVATest::LogCapture log;
    OpenAgency();
    auto* seat = Sub<HotseatSubSceneRoot>();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    EXPECT_EQ(seat->CurrentBetweenDatesStoryState(), State::WentWellClientLiked);
    // The client says how it went, naming the candidate, and waits for the player.
    ASSERT_TRUE(app.RunUntil([&] { return !ClientLine(*seat).empty(); }, 300));
    EXPECT_NE(ClientLine(*seat).find(candidate->FirstName()), std::string::npos) << ClientLine(*seat);
    EXPECT_FALSE(seat->GetParts().blackBook->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(log.Contains("Playing story: Between Dates"));
    EXPECT_FALSE(log.Contains("Client Intro"));
    app.RunFrames(30);
    EXPECT_TRUE(seat->IsPlayingStory()) << "a line waits for a tap";
    Shot("hotseat_between_dates.png");
    PressEnter();
    ASSERT_TRUE(app.RunUntil([&] { return !seat->IsPlayingStory(); }, 300));
    ASSERT_TRUE(FinishHotseatStory());
    EXPECT_EQ(seat->GetParts().clientBio->Shown(), client);
    EXPECT_FALSE(Shown(*seat->GetParts().blackBook).empty());
}

TEST_F(HotseatAfterADateTest, AReturningClientFindsTheBlackBookFilledForThem) {
    // The book holds only people this client could never date (left by other clients); the client's
    // own candidates must be added, not the old list kept because it was not empty.
    state->Lobby->CandidatesList.clear();
    // The mismatch lies on the client's side: the three are women attracted to women and would
    // take her, but she is attracted to men. Suitability has to hold both ways, so none of them
    // may be shown.
    client->Gender = QOVA::Model::Gender::Female;
    client->AttractedTo = QOVA::Model::AttractedTo::Men;
    for (int i = 0; i < 3; ++i) {
        auto other = MakeCharacter(false);
        other->Gender = QOVA::Model::Gender::Female;
        other->AttractedTo = QOVA::Model::AttractedTo::Women;
        other->CandidateState()->IsPinned = true;
        state->Lobby->CandidatesList.push_back(other);
    }
    auto* seat = OpenAtTheBlackBook();
    const auto shown = Shown(*seat->GetParts().blackBook);
    // As many shown as there are buttons means a full page. Had the book been left with the three
    // others, nobody suitable would be there to show.
    EXPECT_EQ(shown.size(), seat->GetParts().blackBook->GetParts().candidateButtons.size());
    for (const auto& c : shown) EXPECT_TRUE(QOVA::Model::Lobby::IsMutuallySuitable(*client, *c)) << c->DisplayName();
    Shot("hotseat_black_book.png");
}

TEST_F(HotseatAfterADateTest, TheComparisonListIsTheSortedBookAndScrollsRoundWithThePad) {
    auto list = state->CandidatesList();
    // Three candidates get a mark of their own, and at least one more is needed to stand between
    // the pinned one and the bad date at the end.
    ASSERT_GE(list.size(), 4u);
    // One candidate with a bad date, one with a good one, one pinned.
    auto bad = list[0], good = list[1], pinned = list[2];
    state->ClientDatingHistory = HistoryWith({{bad->ID(), {DateOutcome::Dumped}}, {good->ID(), {DateOutcome::SeeAgain}}});
    pinned->CandidateState()->IsPinned = true;
    auto* seat = OpenAtTheBlackBook();
    seat->OnBlackBookCharacterSelected(pinned);
    const auto& compared = seat->ComparisonList();
    // A bool adds as 0 or 1, so this counts the candidates who suit the client. The comparison
    // must hold just these, while the state's list may contain others.
    std::size_t suitable = 0;
    for (const auto& c : state->CandidatesList()) suitable += QOVA::Model::Lobby::IsMutuallySuitable(*client, *c);
    ASSERT_EQ(compared.size(), suitable);
    EXPECT_EQ(compared.front(), good) << "more good dates first";
    EXPECT_EQ(compared[1], pinned) << "then the pinned";
    EXPECT_EQ(compared.back(), bad) << "a bad date last";
    const std::string count = std::to_string(compared.size());
    auto* label = seat->GetParts().comparisonListIndexLabel;
    // The label counts from 1: the pinned candidate stands at index 1, behind the one with the
    // good date, and so reads 2 of the total.
    EXPECT_EQ(label->Text(), "2/" + count);
    EXPECT_EQ(state->Candidate(), pinned);
    Shot("hotseat_comparison.png");
    // Down on the pad moves on through the list; up steps back, round from the first to the last.
    Tap(*pad->Control("dpad/up"));
    EXPECT_EQ(label->Text(), "1/" + count);
    EXPECT_EQ(state->Candidate(), good);
    // Lets the d-pad's repeat pass, so that the next tap counts as a press of its own.
    app.RunFrames(20);
    Tap(*pad->Control("dpad/up"));
    // Up from the first wraps round: index 0 goes to the last index, shown as the total over the
    // total, and that is the candidate with the bad date. Down from there comes back to 1.
    EXPECT_EQ(label->Text(), count + "/" + count);
    EXPECT_EQ(state->Candidate(), bad);
    app.RunFrames(20);
    Tap(*pad->Control("dpad/down"));
    EXPECT_EQ(label->Text(), "1/" + count);
    // After a scroll the card, the figure and the state must all name the same person, because the
    // date button goes by the state's candidate.
    EXPECT_EQ(seat->GetParts().candidateBio->Shown(), good);
    EXPECT_EQ(seat->GetParts().candidateCharacter->Character(), good);
    EXPECT_EQ(seat->GetParts().clientBio->Shown(), client);
    // Someone not on the list, such as a friend called in, counts as 0.
    EXPECT_EQ(HotseatSubSceneRoot::ComparisonIndexText(-1, 5), "0/5");
    // Cancel on the pad goes back to the book and clears the candidate.
    Tap(*pad->Control("buttonEast"));
    EXPECT_EQ(state->Candidate(), nullptr);
    EXPECT_FALSE(seat->IsComparing());
    EXPECT_FALSE(seat->GetParts().candidateCharacter->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(seat->GetParts().blackBook->GetGameObject()->ActiveInHierarchy());
}

// At the keyboard the arrows both move the focus and scroll the comparison: an arrow that took the focus
// elsewhere leaves the compared candidate as it was; one that finds nothing further that way scrolls.
TEST_F(HotseatAfterADateTest, AtTheKeyboardAnArrowThatMovesTheFocusLeavesTheComparisonWhereItIs) {
    auto* seat = OpenAtTheBlackBook();
    // Looks for the first suitable one, since the state's list may also hold people who do not go
    // with this client and so are not in the comparison.
    std::shared_ptr<QOVA::Model::Character> suitable;
    for (const auto& c : state->CandidatesList())
        if (!suitable && QOVA::Model::Lobby::IsMutuallySuitable(*client, *c)) suitable = c;
    ASSERT_NE(suitable, nullptr);
    seat->OnBlackBookCharacterSelected(suitable);
    ASSERT_TRUE(seat->IsComparing());
    ASSERT_GE(seat->ComparisonList().size(), 2u);
    app.RunFrames(30);
    // "Forward" is the object name of the date button. Both arrows start from it because Left
    // finds another target from there and Down does not, which gives the two cases to tell apart.
    Engine::GameObject* date = Engine::GameObject::Find("Forward");
    ASSERT_TRUE(date && date->ActiveInHierarchy());
    // The key as the window reports it (to the focus) and as the keyboard device holds it (to the actions).
    auto arrow = [&](SDL_Keycode key, const char* name) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        down.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        // The same press has to arrive both ways. The seat scrolls or holds still depending on
        // whether the arrow moved the focus, so a press reported to one side alone would not test
        // that choice.
        SDL_PushEvent(&down);
        Tap(*keyboard->Key(name));
        app.RunFrame();
    };
    // A player at the mouse and keyboard, on the keys.
    auto* mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
    // Moving the mouse is what makes mouse and keyboard the current input type. The check after it
    // keeps the test from running under the rules for another device.
    Engine::InputSystem::QueueValue(mouse->Position(), {12, 12});
    app.RunFrame();
    ASSERT_EQ(top->GetInputManager()->CurrentInputType(), QOVA::InputType::MouseKeyboard);
    auto* events = Engine::UI::EventSystem::Current();
    events->SetSelectedGameObject(date);
    // Declared with plain auto, so this is a copy that keeps the person compared now, even after
    // the state has moved on to another.
    const auto compared = state->Candidate();
    arrow(SDLK_LEFT, "leftArrow");
    EXPECT_NE(events->CurrentSelectedGameObject(), date) << "the arrow took the focus across from the date button";
    EXPECT_EQ(state->Candidate(), compared) << "and only that";
    // Left has taken the focus away, so it is put back for Down to start from the same place, and
    // some frames pass between the two keys.
    events->SetSelectedGameObject(date);
    app.RunFrames(20);
    arrow(SDLK_DOWN, "downArrow");
    EXPECT_EQ(events->CurrentSelectedGameObject(), date) << "up and down in the comparison move no focus";
    EXPECT_NE(state->Candidate(), compared) << "an arrow that moves no focus scrolls the list";
}

TEST_F(HotseatAfterADateTest, NoDateButtonAfterABadDateOnlyTheMarkers) {
    auto list = state->CandidatesList();
    auto bad = list[0], good = list[1];
    // The first candidate's good date comes before the bad one, and still there is no date button
    // and not a single heart: an earlier success does not make up for a later rejection.
    state->ClientDatingHistory = HistoryWith({{bad->ID(), {DateOutcome::SeeAgain, DateOutcome::Rejected}},
                                              {good->ID(), {DateOutcome::SeeAgain}}});
    auto* seat = OpenAtTheBlackBook();
    const auto& parts = seat->GetParts();
    seat->OnBlackBookCharacterSelected(bad);
    EXPECT_FALSE(parts.comparisonDateButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(parts.comparisonUnsuitable->ActiveInHierarchy());
    EXPECT_TRUE(parts.comparisonStrikes->ActiveInHierarchy());
    for (auto* heart : parts.comparisonHeartImages) EXPECT_FALSE(heart->ActiveSelf());
    Shot("hotseat_bad_date.png");
    // Calls the method although its button is hidden, so the refusal has to lie in the method and
    // not just in the display.
    seat->DateButtonClicked();
    EXPECT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    seat->OnBlackBookCharacterSelected(good);
    EXPECT_TRUE(parts.comparisonDateButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.comparisonUnsuitable->ActiveInHierarchy());
    // Hearts count the good dates: one SeeAgain lights the first image and leaves the second dark.
    EXPECT_TRUE(parts.comparisonHeartImages[0]->ActiveSelf());
    EXPECT_FALSE(parts.comparisonHeartImages[1]->ActiveSelf());
    seat->DateButtonClicked();
    EXPECT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
    EXPECT_EQ(state->Candidate(), good);
}

TEST_F(HotseatAfterADateTest, RevealingAStereotypePaysOnceAndPinsTheCandidate) {
    using QOVA::Model::Stereotype;
    // The unlocked types are what make the seat offer a reveal, so they are set before it opens;
    // the ASSERT below confirms the offer.
    state->Progression.StereotypesUnlocked = {Stereotype::Edgy, Stereotype::Glam};
    // A reveal costs 100: the 150 coins pay for one and leave 50, which is too little for a
    // second.
    state->Player.SetCoins(150);
    auto* seat = OpenAtTheBlackBook();
    ASSERT_TRUE(seat->ShowCandidateStereotypeReveal());
    auto candidate = state->CandidatesList()[1];
    seat->OnBlackBookCharacterSelected(candidate);
    const auto& parts = seat->GetParts();
    ASSERT_TRUE(parts.revealCandidateTypeButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.candidateStereotype->GetGameObject()->ActiveInHierarchy());
    Shot("hotseat_reveal_offer.png");
    // The pad's west button pays for the reveal.
    Tap(*pad->Control("buttonWest"));
    EXPECT_EQ(state->Player.Coins(), 50);
    EXPECT_TRUE(candidate->CandidateState()->IsTypeRevealed);
    EXPECT_TRUE(candidate->CandidateState()->IsPinned);
    EXPECT_FALSE(parts.revealCandidateTypeButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(parts.candidateStereotype->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(parts.candidateStereotype->Label()->Text(),
              QOVA::Model::StereotypeHelper::GetDisplayString(candidate->Stereotype, candidate->Gender));
    app.RunFrames(30);
    Shot("hotseat_reveal_done.png");
    // A revealed type is never paid for twice; and without the coins nothing is revealed.
    seat->Cheat();
    EXPECT_EQ(state->Player.Coins(), 50);
    auto other = state->CandidatesList()[2];
    seat->OnBlackBookCharacterSelected(other);
    // This candidate's type is still hidden, so it is the lack of coins that stops the reveal. The
    // pin must not be set either: payment, reveal and pin come together or not at all.
    seat->Cheat();
    EXPECT_EQ(state->Player.Coins(), 50);
    EXPECT_FALSE(other->CandidateState()->IsTypeRevealed);
    EXPECT_FALSE(other->CandidateState()->IsPinned);
}

TEST_F(HotseatAfterADateTest, EjectingAsksFirstThenPaysRemovesTheClientAndReloadsTheLobby) {
    // The eject price of 50 is taken once, on confirming, and leaves the 150 checked further down.
    // Opening the question and cancelling it costs nothing.
    state->Player.SetCoins(200);
    auto* seat = OpenAtTheBlackBook();
    const auto& parts = seat->GetParts();
    // Before kicking is unlocked there is no eject button and the input does nothing.
    EXPECT_FALSE(parts.kickButton->GetGameObject()->ActiveInHierarchy());
    Tap(*pad->Control("buttonWest"));
    EXPECT_FALSE(parts.ejectConfirm->ActiveInHierarchy());
    state->Progression.CanKickClients = true;
    // The buttons were set up when the book came in, before kicking was unlocked, so they have to
    // be shown again for the change to take effect.
    seat->ShowBlackBookClientButtons();
    ASSERT_TRUE(parts.kickButton->GetGameObject()->ActiveInHierarchy());
    Tap(*pad->Control("buttonWest"));
    ASSERT_TRUE(parts.ejectConfirm->ActiveInHierarchy());
    EXPECT_EQ(parts.ejectPriceLabel->Text(), "50");
    // The book and the question take turns on the screen, and cancelling brings the book back.
    EXPECT_FALSE(parts.blackBook->GetGameObject()->ActiveInHierarchy());
    app.RunFrames(20);
    Shot("hotseat_eject_confirm.png");
    // Thinking better of it (Cancel on the pad) changes nothing.
    Tap(*pad->Control("buttonEast"));
    EXPECT_FALSE(parts.ejectConfirm->ActiveInHierarchy());
    EXPECT_TRUE(parts.blackBook->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(state->Player.Coins(), 200);
    seat->OpenEjectClient();
    // The confirmation takes the keyboard's focus on "Keep"; the player moves to "Eject" and presses Enter.
    auto* events = Engine::UI::EventSystem::Current();
    // Enter presses whatever holds the focus, so pressing it at once would keep the client. To go
    // through with it the focus has to be moved first.
    ASSERT_EQ(events->CurrentSelectedGameObject(), parts.ejectCancelButton->GetGameObject());
    events->SetSelectedGameObject(parts.ejectConfirmButton->GetGameObject());
    PressEnter();
    EXPECT_EQ(state->Player.Coins(), 150);
    EXPECT_TRUE(seat->IsEjecting());
    EXPECT_EQ(state->Client(), client) << "the client goes up with the seat first";
    Engine::GameObject* chair = parts.ejectSeat;
    ASSERT_NE(chair, nullptr);
    // Find gives null when the chair has no child of that name, so the transform is tested before
    // its object is fetched and the ASSERT below reports the gap.
    Engine::Transform* thrustAt = chair->GetTransform().Find("Thrust");
    Engine::GameObject* thrust = thrustAt ? thrustAt->GetGameObject() : nullptr;
    ASSERT_NE(thrust, nullptr);
    // Taken before the animation has run. The seat must still be at this height after 60 frames
    // and more than 1 above it after 70 further ones.
    const float restY = chair->GetTransform().LocalPosition().y;
    app.RunFrames(60);
    Shot("hotseat_ejecting.png");
    // The build-up over, the seat tips back, its rocket lights and it shoots up with the client.
    EXPECT_FALSE(thrust->ActiveSelf());
    EXPECT_FLOAT_EQ(chair->GetTransform().LocalPosition().y, restY);
    app.RunFrames(70);
    // The seat's own clip moves it (tipping it as it fires), not a slide.
    ASSERT_NE(parts.ejectClientAnimation, nullptr);
    EXPECT_TRUE(parts.ejectClientAnimation->IsPlaying(QOVA::HotseatSubSceneRoot::EjectClipName));
    EXPECT_NE(chair->GetTransform().LocalRotation(), 0);
    EXPECT_TRUE(thrust->ActiveSelf());
    EXPECT_GT(chair->GetTransform().LocalPosition().y, restY + 1);
    Shot("hotseat_ejecting_seat.png");
    // The lobby follows when the animation is over. The client, still in the state while the seat
    // went up, must by then be gone from both the state and the lobby list.
    ASSERT_TRUE(app.RunUntil([&] { return IsCurrent<QOVA::LobbySubSceneRoot>(); }, 600));
    EXPECT_EQ(state->Client(), nullptr);
    EXPECT_TRUE(std::find(state->LobbyList().begin(), state->LobbyList().end(), client) == state->LobbyList().end());
}

TEST_F(HotseatAfterADateTest, TheHostessCanNeverBeEjected) {
    // Unlocked on purpose, so that the missing button cannot be put down to the player's progress.
    state->Progression.CanKickClients = true;
    auto belvy = QOVA::Model::Character::Create(QOVA::Model::Character::BELVY__GAME_CHARACTER_ID);
    // Apart from her ID she is set up like any random character, so it is who she is, and not her
    // looks or traits, that has to rule out the eject.
    QOVA::Model::CharacterCreator::SetupRandomCharacter(*belvy, false);
    belvy->AddGameStateData(true);
    // Replaces the whole list, so the client made in SetUp is no longer in the lobby.
    state->Lobby->LobbyList = {belvy};
    state->SetClient(belvy);
    auto* seat = OpenAtTheBlackBook();
    EXPECT_FALSE(seat->CanEjectClient());
    EXPECT_FALSE(seat->GetParts().kickButton->GetGameObject()->ActiveInHierarchy());
    // The call goes past the hidden button, as the rule has to hold in the method too.
    seat->OpenEjectClient();
    EXPECT_FALSE(seat->GetParts().ejectConfirm->ActiveInHierarchy());
}

TEST_F(HotseatAfterADateTest, InfoModeWalksBothCardsOnThePadAndEndsOnATouch) {
    auto* touch = Engine::InputSystem::AddDevice<Engine::Touchscreen>();
    auto* seat = OpenAtTheBlackBook();
    const auto& parts = seat->GetParts();
    seat->OnBlackBookCharacterSelected(state->CandidatesList().front());
    auto* controller = parts.infoModeController;
    Tap(*pad->Control("select"));
    ASSERT_TRUE(controller->IsInfoModeActive());
    ASSERT_TRUE(parts.infoModeLabel->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(parts.infoModeLabel->Text().find("Done looking"), std::string::npos) << parts.infoModeLabel->Text();
    // While the info mode lasts, cancel belongs to it. A working back button could let one press
    // end both the mode and the comparison.
    EXPECT_FALSE(parts.comparisonBackButton->Button()->Interactable());
    // The shoulder buttons walk the items, from the client's card on to the candidate's, without turning pages.
    const int page = parts.clientBio->PageIndex();
    // The walk starts at the client's item 0. With 4 items, for example, three presses reach items
    // 1 to 3 and the fourth crosses to the candidate's item 0, so as many presses as items end on
    // the other card.
    const int items = parts.clientBio->GetCurrentInfoProvider()->InfoButtonCount();
    for (int i = 0; i < items; ++i) {
        Tap(*pad->Control("rightShoulder"));
        app.RunFrames(2);
    }
    EXPECT_TRUE(controller->OnCandidateSide());
    EXPECT_EQ(controller->CurrentIndex(), 0);
    EXPECT_EQ(parts.clientBio->PageIndex(), page);
    Shot("hotseat_info_mode.png");
    // The pause button ends the info mode; the pad's select starts it again.
    top->GetInputReader()->OnPause.Invoke();
    EXPECT_FALSE(controller->IsInfoModeActive());
    // The pause input may also have opened the pause menu. It is closed here because the presses
    // that follow are meant for the comparison.
    if (top->IsPauseMenuOpen()) top->TogglePauseMenu();
    app.RunFrames(5);
    Tap(*pad->Control("select"));
    ASSERT_TRUE(controller->IsInfoModeActive());
    // The pad's cancel ends the info mode only; the comparison stays.
    Tap(*pad->Control("buttonEast"));
    EXPECT_FALSE(controller->IsInfoModeActive());
    EXPECT_TRUE(seat->IsComparing());
    Tap(*pad->Control("select"));
    ASSERT_TRUE(controller->IsInfoModeActive());
    // A touch on the screen: the pad's info mode ends.
    Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
    app.RunFrame();
    // Touch and release are queued in separate frames, so that each is seen as a change of its
    // own.
    Engine::InputSystem::QueueTouch(*touch, 0, false, {5, 5});
    app.RunFrame();
    // The input type is checked first, because the change from pad to touch is what should end the
    // mode.
    ASSERT_EQ(top->GetInputManager()->CurrentInputType(), QOVA::InputType::Touch);
    EXPECT_FALSE(controller->IsInfoModeActive());
    EXPECT_TRUE(parts.comparisonBackButton->Button()->Interactable());
}

TEST_F(HotseatAfterADateTest, AFriendCalledInIsComparedOutsideTheOnlineListAndJoinsTheBookOnTheDate) {
    state->Progression.OnlineUnlocked = true;
    state->Online.ID = "me";
    QOVA::TestOnlineManager online;
    // The call is static, so the friends it clears are not tied to one scene. It runs before and
    // after the test, so that neither this test nor a later one meets friends loaded by another.
    QOVA::UIBlackBook::ForgetOnlineFriends();
    auto* seat = OpenAtTheBlackBook();
    const auto& parts = seat->GetParts();
    // Both the book and the menu get the test's manager before the online tab is clicked, because
    // the click starts the loading of the friends.
    parts.blackBook->SetOnlineManager(&online);
    parts.phoneAFriendMenu->SetOnlineManager(&online);
    parts.blackBook->OnlineTabButtonClicked();
    ASSERT_TRUE(app.RunUntil([&] { return parts.blackBook->FriendsLoaded(); }, 600));
    // Noted here because the label must keep it as its total. The friend called in is not on the
    // list, so with 5 on offer the label reads 0/5.
    const std::size_t offered = parts.blackBook->OnlineCandidates().size();
    parts.blackBook->PhoneAFriendButtonClicked();
    EXPECT_TRUE(parts.phoneAFriendMenu->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.clientBio->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.blackBook->GetGameObject()->ActiveInHierarchy());
    // The menu hands back a friend's character that suits the client.
    const auto like = state->CandidatesList().front();
    auto friendCopy = MakeCharacter(false);
    // Gender and attraction are copied from a candidate picked for this client, which makes the
    // friend suit them too; the random values might not.
    friendCopy->Gender = like->Gender;
    friendCopy->AttractedTo = like->AttractedTo;
    friendCopy->AddOnlineStateData("cd901020", "SuperFriend");
    const std::size_t bookSize = state->CandidatesList().size();
    parts.phoneAFriendMenu->OnCharacterChosen.Invoke(friendCopy);
    ASSERT_TRUE(seat->IsComparing());
    EXPECT_EQ(state->Candidate(), friendCopy);
    EXPECT_TRUE(parts.clientBio->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.phoneAFriendMenu->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(parts.comparisonListIndexLabel->Text(), "0/" + std::to_string(offered));
    EXPECT_FALSE(parts.comparisonPinButton->GetGameObject()->ActiveInHierarchy()) << "friends are not pinned";
    Shot("hotseat_friend_compared.png");
    // The friend's name fades out and back in, over and over.
    auto* group = parts.candidateBio->GetParts().onlineFriendGroup;
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Compares with limits near 0 and 1, as the alpha changes frame by frame and need not hit the
    // exact ends. Going below the one and then above the other shows a full fade out and in.
    ASSERT_TRUE(app.RunUntil([&] { return group->alpha < 0.01f; }, 240));
    ASSERT_TRUE(app.RunUntil([&] { return group->alpha > 0.99f; }, 240));
    seat->DateButtonClicked();
    ASSERT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
    // The friend joins the black book in place of an ordinary candidate.
    const auto& book = state->CandidatesList();
    EXPECT_NE(std::find(book.begin(), book.end(), friendCopy), book.end());
    EXPECT_EQ(book.size(), bookSize);
    QOVA::UIBlackBook::ForgetOnlineFriends();
}

TEST_F(HotseatAfterADateTest, PinningUnlocksAtTheBookAfterItsTutorialAndThePinMovesTheCandidateUp) {
    // This message and the level are set before the seat opens, as the unlock depends on them. The
    // unlock itself comes some frames later, hence the wait, and leaves its own message marked as
    // seen.
    state->Tutorial.SetMessageSeen("#tutorial12");
    state->Player.Level = 2;
    auto* seat = OpenAtTheBlackBook();
    ASSERT_TRUE(app.RunUntil([&] { return state->Progression.CanPinCandidates; }, 120));
    EXPECT_TRUE(state->Tutorial.HasSeenMessage("#tutorial48"));
    const auto& parts = seat->GetParts();
    // Keeps a copy, because the book's order changes after the pin and the test still needs the
    // old one.
    const auto sorted = parts.blackBook->SortedCandidates();
    // With at least three, the last is neither first nor second, so its move to the front is real.
    // Index 1 of the new order then holds the old first, which makes the candidate tried at the
    // end a different person.
    ASSERT_GE(sorted.size(), 3u);
    for (auto* button : parts.blackBook->GetParts().candidateButtons)
        EXPECT_TRUE(button->GetParts().pinButton->GetGameObject()->ActiveInHierarchy());
    // The last on the page is compared and pinned with the pad's north button.
    const auto last = sorted.back();
    seat->OnBlackBookCharacterSelected(last);
    ASSERT_TRUE(parts.comparisonPinButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(parts.comparisonUnpinnedVisuals->ActiveSelf());
    Tap(*pad->Control("buttonNorth"));
    EXPECT_TRUE(last->CandidateState()->IsPinned);
    EXPECT_TRUE(parts.comparisonPinnedVisuals->ActiveSelf());
    EXPECT_FALSE(parts.comparisonUnpinnedVisuals->ActiveSelf());
    seat->ComparisonBackButtonClicked();
    EXPECT_EQ(parts.blackBook->SortedCandidates().front(), last);
    // Without pinning unlocked, nobody is pinned from the comparison.
    state->Progression.CanPinCandidates = false;
    const auto other = parts.blackBook->SortedCandidates()[1];
    seat->OnBlackBookCharacterSelected(other);
    EXPECT_FALSE(parts.comparisonPinButton->GetGameObject()->ActiveInHierarchy());
    // The pad's button is tried although the one on the screen is hidden, so the action has to
    // check the progress for itself.
    Tap(*pad->Control("buttonNorth"));
    EXPECT_FALSE(other->CandidateState()->IsPinned);
}

TEST_F(HotseatTest, TheFirstClientsIntroIsSpokenThenOnlyThePreparedCandidateGoesOnTheDate) {
    // Two pages are needed for this test: the pointing hand has to have a page on which the
    // prepared candidate is not shown.
    state->Progression.NumBlackBookPages = 2;
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    Lobby()->CharacterButtonClicked(0);
    Lobby()->ContinueButtonClicked();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    auto* seat = Sub<HotseatSubSceneRoot>();
    const auto client = state->Client();
    // The client introduces themselves in a speech bubble, by name; a tap goes on to the next line.
    ASSERT_TRUE(app.RunUntil([&] { return !ClientLine(*seat).empty(); }, 300));
    EXPECT_NE(ClientLine(*seat).find(client->FirstName()), std::string::npos) << ClientLine(*seat);
    // "@" starts a placeholder in the story text, as in "@ClientPers2". One left in the line would
    // mean that it was not filled in.
    EXPECT_EQ(ClientLine(*seat).find('@'), std::string::npos) << ClientLine(*seat);
    EXPECT_TRUE(seat->GetParts().skipButton->GetGameObject()->ActiveInHierarchy());
    app.RunFrames(30);
    Shot("hotseat_intro.png");
    const std::string first = ClientLine(*seat);
    PressEnter();
    // Waits for text that is both present and different, so that the gap between two bubbles is
    // not taken for the next line.
    ASSERT_TRUE(app.RunUntil([&] { return !ClientLine(*seat).empty() && ClientLine(*seat) != first; }, 300));
    // Skipping ends the introduction for good.
    seat->SkipClientIntroButtonClicked();
    // The flag is what stops the introduction from being told again. The wait allows for frames
    // between the skip and the moment it is set.
    ASSERT_TRUE(app.RunUntil([&] { return client->ClientState()->HasDoneIntro; }, 300));
    ASSERT_TRUE(FinishHotseatStory());
    EXPECT_TRUE(ClientLine(*seat).empty());

    // The prepared candidate stands first in the state's list, but the book has its own sorted
    // order, so their page is worked out below and not assumed.
    const auto prepared = seat->PerfectCandidateForFirstClient();
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared, state->CandidatesList().front());
    auto* book = seat->GetParts().blackBook;
    // The hostess's hand points at the prepared candidate's button, on whichever page it is.
    ASSERT_TRUE(app.RunUntil([&] { return seat->GetParts().tutorialPointer->ActiveSelf(); }, 120));
    Platform::Vector3 at;
    ASSERT_TRUE(book->GetPositionOfCandidateButton(*prepared, at));
    EXPECT_NEAR(seat->GetParts().tutorialPointer->GetTransform().Position().x, at.x, 0.01f);
    Shot("hotseat_first_client_book.png");
    // On the other page the hand hides, and comes back with the prepared candidate's page.
    const auto& sorted = book->SortedCandidates();
    const auto where = std::find(sorted.begin(), sorted.end(), prepared) - sorted.begin();
    // The place in the sorted book gives the page: with 6 buttons to a page, index 4 lies on the
    // first and index 7 on the second. The cast keeps the comparison between signed numbers, as a
    // size is unsigned.
    const bool onFirstPage = where < static_cast<long>(book->GetParts().candidateButtons.size());
    // The d-pad crosses the page's row first, then turns the page at its edge.
    const auto turn = [&](const char* control, int page) {
        // Two presses are enough: the first may just reach the edge of the row and the second then
        // turns the page. The page is tested before each press, so the loop ends as soon as the
        // turn has come.
        for (int press = 0; press < 2 && book->PageIndex() != page; ++press) {
            Tap(*pad->Control(control));
            app.RunFrames(30); // past the d-pad's repeat
        }
    };
    // Goes to the page without the prepared candidate. If that is page 0 and the book already
    // stands there, the loop presses nothing. The second turn below goes back the opposite way.
    turn(onFirstPage ? "dpad/right" : "dpad/left", onFirstPage ? 1 : 0);
    EXPECT_EQ(book->PageIndex(), onFirstPage ? 1 : 0);
    EXPECT_FALSE(seat->GetParts().tutorialPointer->ActiveSelf());
    app.RunFrames(20);
    turn(onFirstPage ? "dpad/left" : "dpad/right", onFirstPage ? 0 : 1);
    EXPECT_EQ(book->PageIndex(), onFirstPage ? 0 : 1);
    EXPECT_TRUE(seat->GetParts().tutorialPointer->ActiveSelf());
    std::shared_ptr<QOVA::Model::Character> other;
    // Ends with the last candidate in the book who is not the prepared one; which of them it is
    // makes no difference to the reminder.
    for (const auto& c : book->SortedCandidates())
        if (c != prepared) other = c;
    ASSERT_NE(other, nullptr);
    seat->OnBlackBookCharacterSelected(other);
    seat->DateButtonClicked();
    EXPECT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    auto* speech = seat->GetParts().belvySpeech;
    ASSERT_TRUE(speech->GetGameObject()->ActiveInHierarchy());
    bool named = false;
    // The name may stand in any label of the speech, hidden children aside, so one hit among them
    // is enough.
    for (auto* label : speech->GetGameObject()->GetComponentsInChildren<Engine::UI::Label>())
        named = named || label->Text().find(prepared->DisplayName()) != std::string::npos;
    EXPECT_TRUE(named) << "the reminder names the prepared candidate";
    app.RunFrames(30);
    Shot("hotseat_first_client_reminder.png");
    // The full-screen button comes in later than the speech itself, so the test waits for it
    // before it presses the reminder away.
    ASSERT_TRUE(app.RunUntil([&] { return speech->FullscreenButton()->GetGameObject()->ActiveInHierarchy(); }, 120));
    speech->FullscreenButton()->Button()->Press();
    app.RunFrames(30);
    seat->ComparisonBackButtonClicked();
    seat->OnBlackBookCharacterSelected(prepared);
    seat->DateButtonClicked();
    EXPECT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
    EXPECT_EQ(state->Candidate(), prepared);
}

TEST_F(HotseatAfterADateTest, CancellingTheDateConfirmationTellsTheReturnStory) {
    // The pointer stays good through the confirmation, because the hot seat is switched off and
    // not destroyed while another screen is current.
    auto* seat = OpenAtTheBlackBook();
    DateWith(state->CandidatesList().front());
    ASSERT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
    Sub<QOVA::HotseatDateConfirmSubSceneRoot>()->CancelClicked();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    // This state comes from the way back to the seat and not from the dates: the history is empty
    // here and would give the generic lines.
    EXPECT_EQ(seat->CurrentBetweenDatesStoryState(), State::ReturnsToHotSeat);
    ASSERT_TRUE(FinishHotseatStory());
    EXPECT_FALSE(seat->IsComparing());
}

// Plays one prototype node through the hot seat and says which output the story took.
std::string Answer(HotseatSubSceneRoot& seat, const std::string& name, const std::vector<std::string>& outputs,
                   OrvaData::Json obj = OrvaData::Json::object()) {
    using OrvaData::Json;
    // Builds a small story in which the start leads to the node under test and each output leads
    // to a resting node called "out " plus the output's name. Where the story comes to rest then
    // tells the output taken: ending at "out 2" means "2".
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
    // Shared by all calls, and the flag keeps Init from running a second time. The context gets a
    // pointer to it, so it has to outlive each run, which a static does.
    static OrvaData::StoryManager manager;
    static bool initialised = false;
    if (!initialised) manager.Init();
    initialised = true;
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->SetStoryManager(&manager);
    // Handed over by address, so the document has to stay alive while the context runs; it is a
    // local of the same call.
    context->ReadStoryDocument(&document);
    context->RegisterNodeHandler("prototype", [&seat](OrvaData::StoryContext& c) {
        const auto* value = c.GetValueFromCurrentNodeOrInputs("nodeName", true);
        // A missing name or one that is not a string becomes an empty string, which goes on to the
        // seat like any other name.
        const std::string n = value && value->is_string() ? value->get<std::string>() : std::string();
        // A "Stop" node is left without an answer on purpose: the story takes no output there and
        // stays, which marks the end of the run.
        if (n != "Stop") seat.HandlePrototype(c, n);
    });
    context->Start();
    const std::string at = context->CurrentNode().ID();
    // rfind from position 0 tests for the prefix, and the 4 characters cut off are its length. If
    // the seat takes no output, the story is still at "ask" and the result says that it stalled
    // there.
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
    // Offers every number from 0 to 5 as an output, so that a wrong count in this range shows up
    // as a wrong answer and not as a stall.
    const std::vector<std::string> counts{"0", "1", "2", "3", "4", "5"};
    using QOVA::Model::ConversationType;
    state->Progression.ConversationsUnlocked = {ConversationType::Interests};
    EXPECT_EQ(Answer(*seat, "Personality Traits Unlocked", counts), "0");
    // Interests alone gave 0, while Activity and Romance give 2. What counts is the unlocked
    // conversations that bring out a personality trait, not how many are unlocked.
    state->Progression.ConversationsUnlocked = {ConversationType::Activity, ConversationType::Romance};
    EXPECT_EQ(Answer(*seat, "Personality Traits Unlocked", counts), "2");
    std::string romance = QOVA::Model::PersonalityTraitHelper::GetDisplayStringByTraitIndex(
        4, client->Personality->Traits[4], client->Gender);
    // The story text uses the trait in lower case. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values, which a char of non-ASCII text can have.
    for (char& c : romance) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The 2 in the symbol picks the second unlocked trait, Romance here, and not the trait with
    // index 2; Romance itself has index 4.
    EXPECT_EQ(QOVA::Model::GameText::ReplaceSymbols("so @ClientPers2"), "so " + romance);

    EXPECT_EQ(Answer(*seat, "Juicy Secrets Unlocked", {"True", "False"}), "False");
    state->Progression.ConversationsUnlocked.push_back(ConversationType::JuicySecrets);
    EXPECT_EQ(Answer(*seat, "Juicy Secrets Unlocked", {"True", "False"}), "True");

    auto* bio = seat->GetParts().clientBio;
    bio->ShowPage(0);
    // A tab of -1 leaves the page alone but still takes the default output, so the story goes on.
    // A tab of 1 turns to page 1.
    EXPECT_EQ(Answer(*seat, "Change Bio Tab", {"default"}, {{"tabIndex", -1}}), "default");
    EXPECT_EQ(bio->PageIndex(), 0);
    EXPECT_EQ(Answer(*seat, "Change Bio Tab", {"default"}, {{"tabIndex", 1}}), "default");
    EXPECT_EQ(bio->PageIndex(), 1);
    // Outside the between-dates story the condition takes the default output.
    EXPECT_EQ(Answer(*seat, "Last Date Conditions", {"Generic lines", "default"}), "default");
    // Three secrets told, then the next begin starts the count again.
    const std::vector<std::string> finished{"False", "Last Secret", "True"};
    const std::vector<std::string> topics{"family", "habits", "love", "past", "work", "default"};
    EXPECT_EQ(Answer(*seat, "Juicy Secrets Finished?", finished), "False");
    // Which topic comes out does not matter, as long as some output is taken. The count is kept by
    // the seat and not by the story: each call builds a new context, and still the question after
    // the loop sees three told.
    for (int i = 0; i < 3; ++i) EXPECT_NE(Answer(*seat, "Next Juicy Secret", topics), "(stalled at ask)");
    EXPECT_EQ(Answer(*seat, "Juicy Secrets Finished?", finished), "True");
    seat->SceneBegin();
    EXPECT_EQ(Answer(*seat, "Juicy Secrets Finished?", finished), "False");
    QOVATest::LogCapture log;
    // A name the seat does not know takes no output, even though one is offered, so the story
    // stays at the node instead of going down a wrong branch.
    EXPECT_EQ(Answer(*seat, "Tea Time", {"default"}), "(stalled at ask)");
}

} // namespace HotseatTests
} // namespace AgencyTest
