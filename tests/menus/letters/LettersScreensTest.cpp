/*
 * Walks a booted game from the main menu into the mailbox, through one letter and one deletion,
 * back out, and then into the daily challenges to claim one. The single test shares one game
 * state, so its stages build on each other: the unread letter has to be read before the
 * new-letters label can vanish, and the mailbox closed before the menu returns. Input goes in as
 * SDL key events or gamepad presses. Progress is checked through the focused object, the active
 * objects and the model, with screenshots saved along the way.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "agency/flow/AgencyScenes.h"
#include "characters/CustomizationCatalogue.h"
#include "core/toolbox/DeviceLanguage.h"
#include "date/flow/DateScenes.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/EventSystem.h"
#include "menus/BootedGameFixture.h"
#include "menus/MenuScenes.h"
#include "menus/MenuScreenshot.h"
#include "menus/challenges/DailyChallengeListItem.h"
#include "menus/challenges/DailyChallengesList.h"
#include "menus/challenges/DailyChallengesSubSceneRoot.h"
#include "menus/challenges/UIDailyChallengesButton.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/letters/UIDeleteLetterScreen.h"
#include "menus/letters/UIGiftLetterScreen.h"
#include "menus/letters/UILetter.h"
#include "menus/letters/UILetterButton.h"
#include "menus/main_menu/MainMenuRules.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "minigames/frame/MiniGameScenes.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationScenes.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"

using namespace QOVA;

namespace LettersScreensTests {

// The whole game over a fresh data folder, started into the main menu of a game that has letters
// waiting and the day's challenges, and driven with the keyboard and a gamepad.
class LettersScreensTest : public MenusTest::BootedGameFixture {
protected:
    void SetUp() override {
        BootedGameFixture::SetUp();
        // The pointer is null until here, so pad buttons can be tapped once SetUp has run.
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    }
    MainMenuSceneRoot* Menu() const {
        // Stays null while Top is missing, is between scenes or holds another scene, which makes
        // the method usable as the condition RunUntil polls after ChangeScene.
        MainMenuSceneRoot* menu = nullptr;
        Top* top = Top::Instance();
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(menu, false) ? menu : nullptr;
    }
    // Sends a key-down with no key-up straight to the current EventSystem, then runs one frame so
    // the effect can be checked on the next line. It needs an EventSystem to be current.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Engine::UI::EventSystem::Current()->HandleSdlEvent(e);
        app.RunFrame();
    }
    // Press and release fall in separate frames, so one whole frame sees the control held down. A
    // tap therefore takes two frames where Key takes one.
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    Engine::GameObject* Selected() const { return Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(); }
    // Arrow presses until the target has the focus; false when it was never reached.
    bool MoveTo(Engine::GameObject* target, SDL_Keycode key, int presses = 6) {
        // The focus is tested before each press, so a target that already has it costs no key, and
        // the walk stops as soon as it is reached.
        for (int i = 0; i < presses && Selected() != target; ++i) Key(key);
        return Selected() == target;
    }

    // A game past its creation, with nothing left to show on entering the menu.
    void MakeGame() {
        Top* top = Top::Instance();
        top->LoadSaveData(nullptr, "Letters");
        // Taken after LoadSaveData so that it refers to the game just set up, not to one that was
        // current before.
        state = Model::GameState::Current();
        auto avatar = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*avatar, false);
        avatar->SetFirstName("Ada");
        state->Player.FirstName = "Ada";
        state->Player.Avatar = avatar;
        state->Player.HasCreatedCharacter = true;
        state->Player.SetReputationPoints(42);
        state->Progression.CheckProgression(state->Player);
        state->Player.CheckDailyReward();
        for (const char* seen : {MainMenuRules::WelcomeTutorial, "#tutorial08", "#tutorial09"})
            state->Tutorial.SetMessageSeen(seen);
        // The menu's challenges button depends on online play being unlocked. Its tutorial is
        // marked as seen too, since a message popping up could take the focus from the key
        // presses.
        state->Progression.OnlineUnlocked = true;
        state->Tutorial.SetMessageSeen(MainMenuRules::OnlineUnlockTutorial);
        state->Online.ID = "player-1";

        // One reading of the clock dates the letters and the challenges, so their order is fixed:
        // 2 hours, 25 hours and 3 days ago.
        const auto now = Model::ProgressionClock::UtcNow();
        auto wedding = Model::LetterMatchedCouple::GenerateRandomLetter(state.get(), true);
        ASSERT_NE(wedding, nullptr);
        wedding->MatchedCouple->ClientRelationshipLevel = wedding->MatchedCouple->CandidateRelationshipLevel = 4;
        wedding->MatchedCouple->RelationshipStatus = Model::CoupleRelationshipStatus::Positive;
        wedding->MatchedCouple->Client->Gender = Model::Gender::Female;
        wedding->MatchedCouple->Candidate->Gender = Model::Gender::Male;
        wedding->Text.clear();
        wedding->GiftID = 1;
        // The one unread letter of the three. It lights the new-letters label, and reading it must
        // be enough to put the label out.
        wedding->Read = false;
        wedding->LetterSendDateTime = now.AddHours(-2);
        couple = wedding;
        auto older = Model::LetterMatchedCouple::GenerateRandomLetter(state.get(), false);
        ASSERT_NE(older, nullptr);
        older->LetterSendDateTime = now.AddDays(-3);
        older->Read = true;
        auto weekly = Model::LetterFriendsLeaderboard::GenerateRandomWeeklyLetter();
        ASSERT_NE(weekly, nullptr);
        weekly->LetterSendDateTime = now.AddDays(-1).AddHours(-1);
        weekly->Read = true;
        // Stored oldest first, the reverse of what the mailbox must show. An inbox that kept the
        // stored order would put the three-day-old letter on top and fail the test.
        state->Letters = {older, weekly, wedding};

        auto& challenges = state->Player.DailyChallenges;
        const char* keys[] = {"#challenge001", "#challenge007", "#challenge011"};
        const Model::DailyChallengeState states[] = {Model::DailyChallengeState::Claimed,
                                                     Model::DailyChallengeState::Completed,
                                                     Model::DailyChallengeState::InProgress};
        // Makes one challenge of each state, with targets 3, 4 and 5 and rewards 15, 20 and 25.
        // Progress equals the target for the first two and is 1 of 5 for the last. The middle one,
        // #challenge007, is finished but not yet collected, so it is the one that pays 20 pearls
        // later.
        for (int i = 0; i < 3; ++i) {
            Model::DailyChallengeData data(keys[i], "", 3 + i, 0, 15 + 5 * i, false, 0, 0);
            data.State = states[i];
            data.EventProgress = i == 2 ? 1 : 3 + i;
            challenges._challenges[keys[i]] = data;
        }
        // Dated today, so that the set stands as the current day's challenges.
        challenges.Date = now.Date();
    }

    Engine::Gamepad* pad = nullptr;
    std::shared_ptr<Model::GameState> state;
    std::shared_ptr<Model::LetterMatchedCouple> couple;
};

TEST_F(LettersScreensTest, TheMailboxALetterItsPhotoAndTheChallengesAreReachedFromTheMenuByKeysAndPad) {
    ASSERT_TRUE(Boot());
    MakeGame();
    // An ASSERT that fails inside MakeGame returns from that method alone, so the test looks for
    // the failure itself before it uses a half-built game.
    ASSERT_FALSE(HasFatalFailure());
    Top* top = Top::Instance();
    // The scene is entered after the game is filled in, so the menu comes up with the letters,
    // unlocks and challenges already there.
    top->ChangeScene(PlayableSceneData::Find(ShellScenes::MainMenuSet));
    ASSERT_TRUE(app.RunUntil([&] { return Menu() != nullptr; }, 900));
    MainMenuSceneRoot* menu = Menu();
    app.RunFrames(30);
    ASSERT_TRUE(menu->GetParts().mainUI->ActiveSelf());
    const auto& parts = menu->GetParts();
    ASSERT_NE(parts.lettersButton, nullptr);
    EXPECT_TRUE(parts.newLettersLabel->ActiveSelf()) << "an unread letter has arrived";
    ASSERT_TRUE(parts.dailyChallengesButton->GetGameObject()->ActiveSelf()) << "online play is open";
    MenuTest::SaveScreenshot("letters_00_menu.png");

    // Up from Play through the challenges to the mailbox, opened with the keyboard.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(parts.playButton->GetGameObject());
    ASSERT_TRUE(MoveTo(parts.lettersButton->GetGameObject(), SDLK_UP));
    Key(SDLK_RETURN);
    LettersSceneRoot* inbox = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(inbox, false));
    ASSERT_TRUE(inbox->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.rootUI->ActiveSelf());
    ASSERT_EQ(inbox->Entries().size(), 3u);
    EXPECT_EQ(inbox->Entries()[0]->LetterData(), couple) << "the newest first";
    // The first row must already have the focus, because the pad tap below acts on whatever is
    // selected.
    EXPECT_EQ(Selected(), inbox->Entries()[0]->LetterButton()->GetGameObject());
    app.RunFrames(10);
    MenuTest::SaveScreenshot("letters_01_inbox.png");

    // The wedding letter, opened with the pad; the reveal is skipped and the rewards stepped through.
    Tap(pad->ButtonSouth());
    UILetter* letter = inbox->GetParts().uiLetter;
    ASSERT_TRUE(letter->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(couple->Read);
    // The focus may reach the fullscreen button some frames after the letter opens. A Return sent
    // sooner could land elsewhere.
    ASSERT_TRUE(app.RunUntil([&] { return Selected() == letter->FullscreenButton()->GetGameObject(); }, 120));
    app.RunFrames(20);
    MenuTest::SaveScreenshot("letters_02_letter_typing.png");
    // This Return cuts the reveal short. The next one, sent once IsRevealing is false, moves on
    // from the finished letter to its rewards.
    Key(SDLK_RETURN);
    ASSERT_TRUE(app.RunUntil([&] { return !letter->IsRevealing(); }, 120));
    app.RunFrames(5);
    MenuTest::SaveScreenshot("letters_03_letter_photo.png");
    Key(SDLK_RETURN);
    app.RunFrames(75);
    MenuTest::SaveScreenshot("letters_04_letter_reputation.png");
    UIGiftLetterScreen* gift = letter->GiftScreen();
    // Being visible is not enough: the gift screen must also say it can close before the Return
    // that has to finish the letter.
    ASSERT_TRUE(app.RunUntil([&] { return gift->GetGameObject()->ActiveSelf() && gift->CanClose(); }, 900));
    MenuTest::SaveScreenshot("letters_05_gift.png");
    Key(SDLK_RETURN);
    ASSERT_TRUE(letter->IsDone());
    EXPECT_EQ(Selected(), letter->CloseButton()->GetGameObject());
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(letter->GetGameObject()->ActiveSelf()) << "Cancel closes the letter";
    EXPECT_TRUE(inbox->Entries()[0]->ShowsDeleteButton());

    // The oldest letter, read long ago, is thrown away with the keyboard after the question.
    UILetterButton* oldest = inbox->Entries()[2];
    // Copied out before the deletion, so the search of state->Letters below does not lean on a row
    // that may be gone by then.
    const auto thrownAway = oldest->LetterData();
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(oldest->LetterButton()->GetGameObject());
    // One press is allowed, so the delete button has to be the direct neighbour on the right.
    ASSERT_TRUE(MoveTo(oldest->DeleteButton()->GetGameObject(), SDLK_RIGHT, 1));
    Key(SDLK_RETURN);
    UIDeleteLetterScreen* question = inbox->GetParts().deleteLetterScreen;
    ASSERT_TRUE(question->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Selected(), question->CancelButton()->GetGameObject()) << "keeping is the answer under the focus";
    app.RunFrames(5);
    MenuTest::SaveScreenshot("letters_06_delete_question.png");
    ASSERT_TRUE(MoveTo(question->ConfirmButton()->GetGameObject(), SDLK_LEFT, 2));
    Key(SDLK_RETURN);
    // The letter must leave both the list on screen and the game state; of three rows, two remain.
    EXPECT_EQ(inbox->Entries().size(), 2u);
    EXPECT_EQ(std::count(state->Letters.begin(), state->Letters.end(), thrownAway), 0);

    // Cancel on the list closes the mailbox and the menu comes back.
    ASSERT_NE(Selected(), nullptr);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(inbox->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(parts.mainUI->ActiveSelf());
    // The other two letters were marked as read from the start, so nothing is left to announce.
    EXPECT_FALSE(parts.newLettersLabel->ActiveSelf());

    // The challenges, one press down from the mailbox, opened with the pad.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(parts.lettersButton->GetGameObject());
    Engine::GameObject* challengesButton = parts.dailyChallengesButton->GetGameObject();
    ASSERT_TRUE(MoveTo(challengesButton, SDLK_DOWN));
    app.RunFrames(5);
    MenuTest::SaveScreenshot("letters_07_menu_challenges_button.png");
    Tap(pad->ButtonSouth());
    DailyChallengesSubSceneRoot* challenges = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(challenges, false));
    ASSERT_TRUE(challenges->GetGameObject()->ActiveSelf());
    ASSERT_EQ(challenges->List()->Items().size(), 3u);
    EXPECT_EQ(Selected(), challenges->List()->Items()[0]->Button()->GetGameObject()) << "the focus starts on the list";
    app.RunFrames(30);
    MenuTest::SaveScreenshot("letters_08_challenges.png");
    DailyChallengeListItem* ready = challenges->List()->Item("#challenge007");
    ASSERT_TRUE(MoveTo(ready->Button()->GetGameObject(), SDLK_DOWN));
    const int pearls = state->Player.Pearls();
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(state->Player.DailyChallenges.IsClaimed("#challenge007"));
    EXPECT_TRUE(ready->ShowsCollected());
    app.RunFrames(20);
    MenuTest::SaveScreenshot("letters_09_challenge_claimed.png");
    // The claim is recorded at once, but the pearls may take longer to arrive, so the wait is for
    // exactly 20 more than before the tap. The 60 frames after it leave time for a second payment
    // to show, which would make it 40.
    ASSERT_TRUE(app.RunUntil([&] { return state->Player.Pearls() == pearls + 20; }, 600));
    app.RunFrames(60);
    EXPECT_EQ(state->Player.Pearls(), pearls + 20) << "paid once";
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(challenges->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.mainUI->ActiveSelf());
}

} // namespace LettersScreensTests
