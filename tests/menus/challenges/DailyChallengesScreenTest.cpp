/*
 * Checks the daily challenges from the text rules up to the screen and the menu button. The
 * fixture starts a fresh game in a temporary data folder, loads the challenges sub-scene and hides
 * the widget canvas until a button is built on it. Tests write challenges straight into the game
 * state with AddChallenge, then call Open for the list or activate a button from MakeButton, and
 * read back labels, marks and the pearl balance. Text, game state and data path are global, so
 * TearDown resets them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "menus/MenuScenes.h"
#include "menus/MenuScreenSupport.h"
#include "menus/challenges/DailyChallengeListItem.h"
#include "menus/challenges/DailyChallengesList.h"
#include "menus/challenges/DailyChallengesRules.h"
#include "menus/challenges/DailyChallengesSubSceneRoot.h"
#include "menus/challenges/UIDailyChallengesButton.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/DataFolder.h"
#include "shell/Top.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "ui/UIButton.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;
using Model::DailyChallengeData;
using Model::DailyChallengeState;
using Platform::DateTime;

namespace DailyChallengesScreenTests {

TEST(DailyChallengesRulesTest, TheCountdownRunsToTheNextUtcMidnight) {
    const DateTime day(2026, 3, 14, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
    EXPECT_EQ(DailyChallengesRules::TimeLeftText(day.AddSeconds(23 * 3600 + 59 * 60 + 59)), "00:00:01");
    // Midnight itself belongs to the day that starts, so a full day is left and the text reads
    // 24:00:00, not 00:00:00. At 09:30 the remainder is 14:30:00.
    EXPECT_EQ(DailyChallengesRules::TimeLeftText(day), "24:00:00");
    EXPECT_EQ(DailyChallengesRules::TimeLeftText(day.AddSeconds(9 * 3600 + 30 * 60)), "14:30:00");
    EXPECT_EQ(DailyChallengesRules::ProgressText(3, 5), "3/5");
}

TEST(DailyChallengesRulesTest, TheRewardLabelComesFromTheLanguageFile) {
    auto strings = std::make_shared<Model::GameTextStrings>();
    // The @pearls placeholder is replaced by the amount, so 15 gives "15 perles". The made-up
    // wording shows that the text comes from the strings set here and is not fixed in the code.
    strings->AddString("#dailyChallengeReward", "@pearls perles");
    Model::GameText::SetStrings(strings);
    EXPECT_EQ(DailyChallengesRules::RewardText(15), "15 perles");
    // The strings are global, so they are dropped again before another test reads texts.
    Model::GameText::Reset();
}

// The challenges sub-scene and a menu button over a fresh game of the root, with the shipped texts.
class DailyChallengesScreenTest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Saved before the path is redirected and before the first ASSERT here. gtest calls
        // TearDown even when SetUp fails, and TearDown puts this value back.
        _previousFolder = Platform::DataFolder::PersistentPath();
        // Redirected before Top is created and the game loaded, so that what they keep on disk
        // goes to the temporary folder.
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        QOVATest::UseShippedTexts();
        top = Top::Create();
        ASSERT_NE(top, nullptr);
        top->LoadSaveData(nullptr, "Challenges");
        state = Model::GameState::Current();
        ASSERT_NE(state, nullptr);
        // Hidden while the sub-scene is tested; MakeButton turns it on again for the button.
        canvas->GetGameObject()->SetActive(false);
        MenuScenes::Register();
        Engine::SceneManager::LoadSceneAsync(DailyChallengesSubSceneRoot::SceneName);
        // The load is asynchronous, so the app has to run until the root object can be found. The
        // limit turns a load that never finishes into a failed test instead of a hang.
        ASSERT_TRUE(app.RunUntil([&] { return Engine::GameObject::Find(DailyChallengesSubSceneRoot::SceneName); }, 30));
        screen = Engine::GameObject::Find(DailyChallengesSubSceneRoot::SceneName)
                     ->GetComponent<DailyChallengesSubSceneRoot>();
        ASSERT_NE(screen, nullptr);
        list = screen->List();
        // The subscription is held in a member so that it lasts through the whole test, and each
        // close of the screen adds one to closes.
        closed = screen->OnClosed.Subscribe([this] { ++closes; });
    }
    void TearDown() override {
        Model::GameState::Set(nullptr);
        Model::GameText::Reset();
        WidgetFixture::TearDown();
        // Put back last, so the base teardown still works on the temporary folder. The folder
        // object itself lives until the fixture is destroyed, which is after this.
        Platform::DataFolder::SetPersistentPath(_previousFolder);
    }
    // Returns a reference into the live game state, so edits made through it are what the screen
    // and the button read.
    Model::DailyChallenges& Challenges() { return state->Player.DailyChallenges; }
    // Writes the entry directly into the map, without the model's own events, so a key used twice
    // replaces the first entry. Call it before Open or before activating the button, since neither
    // is told of the addition.
    void AddChallenge(const std::string& key, DailyChallengeState st, int reward, int progress = 1, int target = 3) {
        DailyChallengeData data(key, "", target, 0, reward, false, 0, 0);
        data.State = st;
        data.EventProgress = progress;
        Challenges()._challenges[key] = data;
        // Dates the set as today's, so it does not count as expired. A test that wants an old set
        // has to change Date after its last AddChallenge.
        Challenges().Date = Model::ProgressionClock::UtcNow().Date();
    }
    // Setup fills the list from the challenges present at that moment; the frame afterwards lets
    // the new entries settle.
    void Open() {
        screen->GetGameObject()->SetActive(true);
        screen->Setup();
        app.RunFrame();
    }
    // Builds a button with three mark boxes and hands it back inactive. The caller activates it
    // when the challenges, and a clock if needed, are in place.
    UIDailyChallengesButton* MakeButton() {
        canvas->GetGameObject()->SetActive(true);
        auto* object = MiniGameUi::Rect(canvas->GetGameObject(), "ChallengesButton", {0, 0}, {300, 130})->GetGameObject();
        // Switched off before the component is added, so the button does not start up until
        // SetParts has given it its parts.
        object->SetActive(false);
        UIDailyChallengesButton::Parts parts;
        parts.checkboxesContainer = MiniGameUi::Rect(object, "Marks", {0, 0}, {150, 50})->GetGameObject();
        for (int i = 0; i < 3; ++i)
            parts.checkmarks.push_back(
                MiniGameUi::Panel(parts.checkboxesContainer, "Mark" + std::to_string(i), {0, 0}, {40, 40}, {1, 1, 1, 1}));
        parts.checkmark = MiniGameUi::RoundSprite("Test/Tick", "OK", {0, 1, 0, 1}, {1, 1, 1, 1});
        parts.exclamation = MiniGameUi::RoundSprite("Test/Ready", "!", {1, 0.5f, 0, 1}, {1, 1, 1, 1});
        parts.countdownLabel = MiniGameUi::Text(object, "Countdown", {0, 0}, {150, 50}, 28, MiniGameUi::Ink);
        parts.noDataIndicator = MiniGameUi::Rect(object, "NoData", {0, 0}, {150, 50})->GetGameObject();
        auto* button = object->AddComponent<UIDailyChallengesButton>();
        button->SetParts(parts);
        return button;
    }

    QOVATest::TempDir _folder;
    std::string _previousFolder;
    Top* top = nullptr;
    std::shared_ptr<Model::GameState> state;
    DailyChallengesSubSceneRoot* screen = nullptr;
    DailyChallengesList* list = nullptr;
    int closes = 0;
    Platform::Subscription closed;
};

// The marks follow state, not key order. Challenge 001 is claimed and takes the first box, 003 is
// ready and takes the second, and 002, still in progress, leaves the third empty.
TEST_F(DailyChallengesScreenTest, TheButtonMarksClaimedThenReadyThenOpenChallenges) {
    AddChallenge("#challenge001", DailyChallengeState::Claimed, 10);
    AddChallenge("#challenge002", DailyChallengeState::InProgress, 10);
    AddChallenge("#challenge003", DailyChallengeState::Completed, 10);
    UIDailyChallengesButton* button = MakeButton();
    button->GetGameObject()->SetActive(true);
    // Gives the pulse time to move the scale away from 1.
    app.RunFrames(30);
    const auto& marks = button->GetParts().checkmarks;
    EXPECT_TRUE(marks[0]->Enabled());
    EXPECT_EQ(marks[0]->sprite, button->GetParts().checkmark);
    EXPECT_TRUE(marks[1]->Enabled());
    EXPECT_EQ(marks[1]->sprite, button->GetParts().exclamation);
    EXPECT_NE(marks[1]->GetGameObject()->GetTransform().LocalScale().x, 1) << "the ready mark pulses";
    EXPECT_FALSE(marks[2]->Enabled()) << "an empty box";
    EXPECT_FALSE(button->GetParts().noDataIndicator->ActiveSelf());
    EXPECT_TRUE(button->GetParts().countdownLabel->GetGameObject()->ActiveSelf());
    // Eight characters are the length of HH:MM:SS. The value depends on the real time of day, so
    // only the length is checked.
    EXPECT_EQ(button->GetParts().countdownLabel->Text().size(), 8u);

    // Claiming refreshes the marks at once.
    Challenges().ClaimChallenge("#challenge003");
    // No frame has run since the claim. Two challenges are claimed now, so the second box changes
    // from the ready mark to the tick, and its scale must be back at exactly 1, not wherever the
    // pulse left it.
    EXPECT_EQ(marks[1]->sprite, button->GetParts().checkmark);
    EXPECT_EQ(marks[1]->GetGameObject()->GetTransform().LocalScale().x, 1);
}

TEST_F(DailyChallengesScreenTest, WithoutChallengesTheListShowsItsMessageAndTheButtonItsIndicator) {
    Open();
    EXPECT_TRUE(list->ShowsError());
    EXPECT_TRUE(list->Items().empty());
    UIDailyChallengesButton* button = MakeButton();
    button->GetGameObject()->SetActive(true);
    EXPECT_TRUE(button->GetParts().noDataIndicator->ActiveSelf());
    EXPECT_FALSE(button->GetParts().countdownLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->GetParts().checkboxesContainer->ActiveSelf());
}

TEST_F(DailyChallengesScreenTest, AtTheEndOfTheDayTheCountdownTurnsOverAndYesterdaysChallengesGo) {
    // Yesterday's challenges, seen in yesterday's last second.
    AddChallenge("#challenge001", DailyChallengeState::InProgress, 10);
    const DateTime today = Model::ProgressionClock::UtcNow().Date();
    // AddChallenge has just dated the set today, so the date is moved back afterwards.
    Challenges().Date = today.AddDays(-1);
    const DateTime lastSecond = today.AddSeconds(-1);
    DateTime now = lastSecond;
    UIDailyChallengesButton* button = MakeButton();
    // The lambda captures now by reference, so assigning to now moves the button's clock. It is
    // set before activation because the first countdown text is made then.
    button->SetClock([&] { return now; });
    button->GetGameObject()->SetActive(true);
    EXPECT_EQ(button->GetParts().countdownLabel->Text(), "00:00:01");
    EXPECT_FALSE(button->GetParts().noDataIndicator->ActiveSelf());
    // A new day: the manager is asked for its challenges; offline it has none, so the old ones are cleared.
    now = lastSecond.AddSeconds(1);
    // Ticked by hand, so the button sees the new day at once. The injected clock then stands
    // still, and the countdown reads 24:00:00 even after five more frames.
    button->Tick();
    app.RunFrames(5);
    EXPECT_EQ(button->GetParts().countdownLabel->Text(), "24:00:00");
    EXPECT_TRUE(Challenges().GetChallenges().empty());
    EXPECT_TRUE(button->GetParts().noDataIndicator->ActiveSelf());
}

TEST_F(DailyChallengesScreenTest, EachChallengeShowsItsProgressRewardAndStateAndTheFirstHoldsTheFocusMarker) {
    AddChallenge("#challenge001", DailyChallengeState::InProgress, 15, 1, 3);
    AddChallenge("#challenge002", DailyChallengeState::Completed, 25, 2, 2);
    AddChallenge("#challenge003", DailyChallengeState::Claimed, 5, 4, 4);
    Open();
    ASSERT_FALSE(list->ShowsError());
    ASSERT_EQ(list->Items().size(), 3u);
    DailyChallengeListItem* open = list->Item("#challenge001");
    EXPECT_EQ(open->ProgressLabel()->Text(), "1/3");
    EXPECT_EQ(open->RewardLabel()->Text(), "15 Pearls");
    EXPECT_EQ(open->DescriptionLabel()->Text(), "Complete 3 dates.");
    EXPECT_TRUE(open->ShowsProgress());
    EXPECT_FALSE(open->ShowsClaim());
    DailyChallengeListItem* ready = list->Item("#challenge002");
    // A completed challenge shows its claim button together with its progress; once claimed, only
    // the collected state is left.
    EXPECT_TRUE(ready->ShowsClaim());
    EXPECT_TRUE(ready->ShowsProgress());
    DailyChallengeListItem* done = list->Item("#challenge003");
    EXPECT_TRUE(done->ShowsCollected());
    EXPECT_FALSE(done->ShowsProgress());
    EXPECT_NE(open->Button()->GetGameObject()->GetComponent<UISelectableCandidate>(), nullptr);

    // Progress reported by the model updates the entry while the screen is open.
    Challenges()._challenges["#challenge001"].EventProgress = 2;
    list->OnChallengeUpdated("#challenge001", 2, 3);
    EXPECT_EQ(open->ProgressLabel()->Text(), "2/3");

    screen->BackButton()->Button()->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
}

TEST_F(DailyChallengesScreenTest, ClaimingPaysThePearlsWhenTheFlightArrivesAndOnlyOnce) {
    AddChallenge("#challenge002", DailyChallengeState::Completed, 25, 2, 2);
    Open();
    DailyChallengeListItem* item = list->Item("#challenge002");
    ASSERT_NE(item, nullptr);
    const int before = state->Player.Pearls();
    item->ClaimButton()->Button()->onClick.Invoke();
    // The claim is recorded on the click, while the balance changes only when the pearls land.
    EXPECT_TRUE(Challenges().IsClaimed("#challenge002"));
    EXPECT_TRUE(item->ShowsCollected());
    EXPECT_FALSE(item->ShowsClaim());
    EXPECT_EQ(state->Player.Pearls(), before) << "the pearls fly first";
    ASSERT_TRUE(app.RunUntil([&] { return state->Player.Pearls() == before + 25; }, 600));
    // The claim button is hidden by now, so the handler is called directly. The 200 frames leave
    // time for a second flight to arrive, and the balance has to stay at 25 above the start.
    item->OnClaimClicked();
    app.RunFrames(200);
    EXPECT_EQ(state->Player.Pearls(), before + 25);
}

TEST_F(DailyChallengesScreenTest, ThePadsCollectClaimsOnlyTheFocusedChallenge) {
    AddChallenge("#challenge001", DailyChallengeState::Completed, 10, 3, 3);
    AddChallenge("#challenge002", DailyChallengeState::Completed, 20, 2, 2);
    Open();
    DailyChallengeListItem* first = list->Item("#challenge001");
    DailyChallengeListItem* second = list->Item("#challenge002");
    auto* events = Engine::UI::EventSystem::Current();
    // Selecting an entry makes it listen for the pad's collect action, and moving the selection
    // away ends that. OnCollectChallenge is one event shared by the whole list, so without this a
    // single press would claim both challenges.
    events->SetSelectedGameObject(second->Button()->GetGameObject());
    EXPECT_TRUE(second->ListensForCollect());
    EXPECT_FALSE(first->ListensForCollect());
    top->GetInputReader()->OnCollectChallenge.Invoke();
    EXPECT_TRUE(Challenges().IsClaimed("#challenge002"));
    EXPECT_FALSE(Challenges().IsClaimed("#challenge001"));
    events->SetSelectedGameObject(screen->BackButton()->GetGameObject());
    EXPECT_FALSE(second->ListensForCollect()) << "focus moved away";
    top->GetInputReader()->OnCollectChallenge.Invoke();
    EXPECT_FALSE(Challenges().IsClaimed("#challenge001"));
}

} // namespace DailyChallengesScreenTests
