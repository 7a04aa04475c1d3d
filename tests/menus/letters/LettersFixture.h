/*
 * Sets up the running mailbox scene that the letter tests share and builds the letters they put in
 * it. SetUp prepares a temporary save folder, shipped tables and texts, a game state with a player
 * called Ada, and then loads the scene and swaps in a recording backend. A test normally adds
 * letters, calls Open() and then works through `inbox` and `letter`. TearDown undoes the global
 * settings so that the next test starts fresh.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "menus/MenuScenes.h"
#include "menus/MenuScreenSupport.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/letters/UIGiftLetterScreen.h"
#include "menus/letters/UILetter.h"
#include "menus/letters/UILetterButton.h"
#include "model/characters/Character.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "model/state/SaveHelper.h"
#include <filesystem>
#include "model/text/GameText.h"
#include "online/TestOnlineManager.h"
#include "platform/DataFolder.h"
#include "shell/Top.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "support/TableGuard.h"
#include "ui/UIButton.h"
#include "ui/WidgetFixture.h"
#include "engine/ui/Button.h"

namespace LettersTest {

// Remembers the reputation changes the letters send to the backend.
class RecordingOnline : public QOVA::TestOnlineManager {
public:
    // Stores the value and never calls the callback, so a sender that waits for the answer will
    // not get one here.
    void SendReputationScoreUpdate(std::int32_t reputation, BoolCallback) override { sent.push_back(reputation); }
    std::vector<int> sent;
};

// The mailbox's scene over a fresh save folder, with the shipped letter and gift tables and texts.
class LettersFixture : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return Photographed() ? 960 : 320; }
    // A derived fixture can return true to get a 960 wide screen instead of 320.
    virtual bool Photographed() const { return false; }

    // The order matters: folder, tables, texts and game state are in place before the scene is
    // loaded. If an ASSERT fails here, the test body is skipped but TearDown still runs.
    void SetUp() override {
        WidgetFixture::SetUp();
        // Kept before it is replaced, so TearDown can put it back.
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        MenuTest::UseShippedTables(tables, {"letter_thresholds", "gifts", "belvy_tutorials", "letter_friends_weekly",
                                            "letter_friends_daily_same", "letter_friends_daily_changed"});
        QOVATest::UseShippedTexts();
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        state->Player.Avatar = QOVA::Model::Character::Create(state->GenerateID());
        state->Player.Avatar->SetFirstName("Ada");
        canvas->GetGameObject()->SetActive(false);
        // The scene has to be registered before it can be loaded by name.
        QOVA::MenuScenes::Register();
        Engine::SceneManager::LoadSceneAsync(QOVA::LettersSceneRoot::SceneName);
        // Loading is asynchronous, so frames are run until the scene's root object can be found,
        // with a limit that turns a failed load into a test failure instead of a hang.
        ASSERT_TRUE(app.RunUntil([&] { return Engine::GameObject::Find(QOVA::LettersSceneRoot::SceneName); }, 30));
        inbox = Engine::GameObject::Find(QOVA::LettersSceneRoot::SceneName)->GetComponent<QOVA::LettersSceneRoot>();
        ASSERT_NE(inbox, nullptr);
        letter = inbox->GetParts().uiLetter;
        ASSERT_NE(letter, nullptr);
        // Done before a letter is opened, so reputation updates reach the recorder from the first
        // one.
        letter->SetOnlineManager(&online);
        closed = inbox->OnClosed.Subscribe([this] { ++closes; });
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GameText::Reset();
        WidgetFixture::TearDown();
        // Restored last, so anything saved during the steps above still lands in the temporary
        // folder.
        Platform::DataFolder::SetPersistentPath(_previousFolder);
    }

    // What the main menu does when the mailbox button is pressed.
    void Open() {
        // The scene is activated before Setup builds the entries from the game's letters; the
        // frame afterwards lets the layout and the focus settle. Letters added later need another
        // inbox->Setup() to be listed.
        inbox->SceneLoaded(0);
        inbox->GetGameObject()->SetActive(true);
        inbox->Setup();
        app.RunFrame();
    }

    static Platform::DateTime Now() { return QOVA::Model::ProgressionClock::UtcNow(); }
    // Fractions are allowed. The clock is read on each call, so two calls with the same number can
    // differ slightly; store one result when letters need the same time.
    static Platform::DateTime HoursAgo(double hours) { return Now().AddHours(-hours); }

    // The fixed last name is why inbox entries read "Client0 Test". The ID comes from `state`, so
    // this works from SetUp onwards.
    std::shared_ptr<QOVA::Model::Character> Person(const std::string& first, QOVA::Model::Gender gender) {
        auto person = QOVA::Model::Character::Create(state->GenerateID());
        person->SetFirstName(first);
        person->SetLastName("Test");
        person->Gender = gender;
        return person;
    }
    // A couple's letter: both partners at `level`, happy above 0.
    std::shared_ptr<QOVA::Model::LetterMatchedCouple> CoupleLetter(const std::string& client, int level,
                                                                    Platform::DateTime sent, int gift = -1) {
        // A gift of -1 stands for no gift. The text is the same for every level, so a letter at -5
        // still says that things are going well.
        auto couple = std::make_shared<QOVA::Model::MatchedCouple>();
        couple->Client = Person(client, QOVA::Model::Gender::Female);
        couple->Candidate = Person("Bo", QOVA::Model::Gender::Male);
        couple->ClientRelationshipLevel = couple->CandidateRelationshipLevel = level;
        // Level 0 counts as not happy: 1 gives Positive, while 0 and -1 give BothNegative.
        couple->RelationshipStatus = level > 0 ? QOVA::Model::CoupleRelationshipStatus::Positive
                                               : QOVA::Model::CoupleRelationshipStatus::BothNegative;
        auto letter = std::make_shared<QOVA::Model::LetterMatchedCouple>();
        letter->MatchedCouple = couple;
        letter->LetterSendDateTime = sent;
        letter->GiftID = gift;
        letter->PhotoBackgroundIndex = 2;
        letter->LetterStyleIndex = 3;
        letter->Text = "Dear Ada, things with Bo are going well. We went to the seaside and ate far too much ice "
                       "cream. Thank you for everything! Love, " + client;
        return letter;
    }
    std::shared_ptr<QOVA::Model::LetterOnlineAvatar> FriendLetter(Platform::DateTime sent) {
        auto letter = std::make_shared<QOVA::Model::LetterOnlineAvatar>();
        letter->LetterSendDateTime = sent;
        letter->Friend = "Pat";
        letter->Text = "Your friend Pat's character went on a date in the agency.";
        return letter;
    }
    std::shared_ptr<QOVA::Model::LetterFriendsLeaderboard> BoardLetter(bool endOfWeek, std::vector<int> pearls) {
        auto letter = std::make_shared<QOVA::Model::LetterFriendsLeaderboard>(HoursAgo(2), endOfWeek, 3);
        // One entry per amount: {20, 30} makes two entries of one reward each, and an empty list
        // makes a letter without standings.
        for (int amount : pearls) {
            QOVA::Model::LetterFriendsLeaderboard::LeaderboardInfo info("#onlineTableMatchesMade", 1, 2, 4, "", "Pat");
            info.AddReward({QOVA::Model::LeaderboardRewardType::Pearls, amount});
            letter->LeaderboardInfoList.push_back(info);
        }
        letter->Text = "This week's standings are in.";
        return letter;
    }
    // Returns the same pointer with its own type, so a test can create, add and keep a letter in
    // one line. It appends to the game's list and leaves an inbox that is already open unchanged.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> letter) {
        state->Letters.push_back(letter);
        return letter;
    }
    // Compares pointers, not contents, so two letters with equal text are told apart. Entries
    // hidden by a tab are still found; nullptr means the letter is not listed.
    QOVA::UILetterButton* EntryOf(const std::shared_ptr<QOVA::Model::LetterInformationBase>& l) const {
        for (auto* entry : inbox->Entries())
            if (entry->LetterData() == l) return entry;
        return nullptr;
    }
    // The "Temp" name is also the one the inbox tests pass to LoadGame.
    std::string SavePath() const {
        return QOVA::Model::SaveHelper::GetFullPath("Temp", QOVA::Model::SaveHelper::SlotExtension);
    }
    // Tells just that a file exists, not when it was written, so call ForgetSave() before the
    // action being tested.
    bool Saved() const { return std::filesystem::exists(SavePath()); }
    // Removing a file that does not exist is no error, so this can be called before the first
    // save.
    void ForgetSave() const { std::filesystem::remove(SavePath()); }
    // Clicks on through the letter until it offers its close button.
    void ReadToTheEnd(int maxClicks = 12) {
        // Runs at most 12 rounds of 230 frames, each with one click or gift screen close if
        // something can take it, else just waiting. It gives up silently, so callers check
        // IsDone() themselves.
        for (int i = 0; i < maxClicks && !letter->IsDone(); ++i) {
            app.RunFrames(30);
            if (auto* full = letter->FullscreenButton(); full && full->GetGameObject()->ActiveInHierarchy())
                full->Button()->onClick.Invoke();
            else if (auto* gift = letter->GiftScreen(); gift && gift->GetGameObject()->ActiveSelf() && gift->CanClose())
                gift->Close();
            // Gives the stamp, reputation, pearl and gift animations time to move on before the
            // next round looks again.
            app.RunFrames(200);
        }
    }

    QOVATest::TempDir _folder;
    std::string _previousFolder;
    QOVATest::TableGuard tables;
    QOVA::Top* top = nullptr;
    std::shared_ptr<QOVA::Model::GameState> state;
    // Both pointers belong to the loaded scene, not to the fixture, and stay null if SetUp stops
    // early.
    QOVA::LettersSceneRoot* inbox = nullptr;
    QOVA::UILetter* letter = nullptr;
    RecordingOnline online;
    int closes = 0;
    // Its callback uses `this` to count in `closes`. Being declared last, it is destroyed first,
    // while the counter still exists.
    Platform::Subscription closed;
};

} // namespace LettersTest
