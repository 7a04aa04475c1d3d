/*
 * Plays the find-in-picture game frame by frame through its own buttons and simulated devices,
 * then checks the verdict, the coins and the date's record. The fixture's callback appends each
 * result to a list, so a test sees both what was reported and how often. A test normally calls
 * Prepare, which loads the crowd and waits for the button that shows the picture, and then Open,
 * which starts the clock; aiming, hints and presses follow. A derived fixture runs the same path
 * with generated people and a real rig in the seats.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/CharacterIdling.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "input/InputGameFixture.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/ShippedPeople.h"
#include "minigames/prizes/FindInPictureChairCharacter.h"
#include "minigames/prizes/FindInPictureExtraCoin.h"
#include "minigames/prizes/FindInPictureMiniGame.h"
#include "minigames/prizes/FindInPictureMiniGameSubScene.h"
#include "ui/BelvyMessageTitle.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/dates/Date.h"
#include "platform/ContentIndex.h"
#include "shell/achievements/ExtraCoinAnimation.h"

namespace MiniGameTest {
namespace FindInPictureMiniGameTests {

using QOVA::FindInPictureMiniGame;
using Result = QOVA::FindInPictureMiniGameResult;
using QOVA::Model::Difficulty;

class FindInPictureMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 640; }
    // The input system is reset and attached to the app before devices are added, and the input
    // root is created after them. The date and the candidate come after the game is built, which
    // is early enough because Setup runs later, in the test itself.
    void SetUp() override {
        MiniGameFixture::SetUp();
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        QOVATest::InputRootParts parts = QOVATest::CreateInputRoot();
        manager = parts.manager;
        reader = parts.reader;
        root = parts.root;
        Platform::ContentIndex::Rescan();
        // Rig is virtual and is called here rather than in a constructor, so the override of a
        // derived fixture is the one that runs.
        game = QOVA::FindInPictureMiniGameSubScene::BuildGame(canvas->GetGameObject(), Rig());
        // Appending instead of storing one value lets a test tell a single report from a repeated
        // one: two reports would give a list of two.
        game->OnComplete = [this](Result r) { results.push_back(r); };
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The game's key is set as the end-of-date dilemma, so a win shows in
        // EndDateMinigameSuccess, which the tests read back afterwards.
        state->Date->EndDateDilemma = FindInPictureMiniGame::SuccessKey;
        candidate = QOVA::Model::Character::Create(7);
        app.RunFrame();
        UseMouse();
    }
    // Input is reset first, while the app it was attached to still stands, and the base fixture is
    // torn down after that.
    void TearDown() override {
        Engine::InputSystem::Reset();
        MiniGameFixture::TearDown();
    }
    // The rig that draws the people; none leaves the seats empty.
    virtual QOVA::SceneCharacter* Rig() { return nullptr; }
    // Press and release each get a frame of their own. With both in one frame, code that looks at
    // the control once per frame could miss the press.
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    // The pointer goes to (2, 2), close to a corner, before the click, so switching to the mouse
    // does not press something in the middle of the screen.
    void UseMouse() {
        Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{2, 2});
        app.RunFrame();
        Tap(mouse->LeftButton());
    }
    void UsePad() { Tap(pad->ButtonEast()); }
    // Set-up, the crowd made, the phone shown and the crowd placed.
    void Prepare(Difficulty difficulty = Difficulty::Easy) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character = candidate;
        bool loaded = false;
        // Subscribed before Setup, so a load that finished within Setup itself would still be
        // noticed.
        auto subscription = game->OnCharactersLoaded.Subscribe([&] { loaded = true; });
        game->Setup(params);
        app.RunUntil([&] { return loaded; }, 200);
        ASSERT_TRUE(loaded);
        game->Show(false);
        // The button becoming active in the hierarchy marks the end of the introduction. The
        // assertion after it confirms that the seats are filled, which AimAtCandidate and the hint
        // tests depend on.
        app.RunUntil([&] { return game->GetParts().showPictureButton->GetGameObject()->ActiveInHierarchy(); }, 400);
        ASSERT_TRUE(game->AreUICharactersSetup());
    }
    // Goes through the button's own click event, so the handler that starts the clock is tested
    // along with the rest. Prepare must have run first.
    void Open() {
        game->GetParts().showPictureButton->onClick.Invoke();
        ASSERT_TRUE(game->MinigameStarted());
    }
    std::string Timer() { return game->GetParts().timerLabel->Text(); }
    Platform::Color TimerColour() { return game->GetParts().timerLabel->GetColor(); }
    void Shot(const std::string& name) {
        // The hostess's banner bounces away as the picture opens; the shot shows what it leaves.
        if (auto* banner = game->GetParts().belvyMessageTitle) Engine::Tweens::Kill(banner->GetGameObject(), true);
        // The banner's tween has just been ended, and this frame lets the result reach the screen
        // before the picture is saved.
        app.RunFrame();
        SaveScreenshot(name);
    }
    // Pans the picture so that the view's centre sits the aim height above the candidate.
    void AimAtCandidate() {
        // Unclamped, so that a candidate near the picture's edge can be brought to the centre too.
        game->GetParts().uiCharactersScrollRect->SetEnabled(false);
        auto* view = game->GetParts().scrollViewRect;
        auto* content = game->GetParts().uiCharactersContainer;
        auto* person = game->GetParts().uiCharacters[static_cast<std::size_t>(game->CandidatePlace())];
        // The candidate's position is taken in the view's own space, where it is the offset from
        // the view's origin that the pan has to cancel.
        Platform::Vector3 local = view->GetTransform().InverseTransformPoint(
            person->GetGameObject()->GetTransform().Position());
        Platform::Vector2 at = content->AnchoredPosition();
        // Moving the content moves the person by the same amount. With the person at (120, -40)
        // and an aim height h, the content shifts by (-120, 40 - h), which leaves the person at
        // (0, -h), that is h below the centre.
        content->SetAnchoredPosition({at.x - local.x, at.y - local.y - FindInPictureMiniGame::AimAboveCandidate});
        app.RunFrame();
    }

    Engine::Mouse* mouse = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    QOVATest::TestRoot* root = nullptr;
    FindInPictureMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> candidate;
    std::vector<Result> results;
};

TEST_F(FindInPictureMiniGameTest, TheCrowdFillsTheGridOnHardAndStaysUnderTheBoundsOtherwise) {
    for (Difficulty difficulty : {Difficulty::Hard, Difficulty::Easy, Difficulty::Medium, Difficulty::Unknown}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        // The crowd size can differ from one Setup to the next, so three rounds per difficulty
        // give a wrong bound more chances to show. The same game object is set up again without
        // being shown.
        for (int round = 0; round < 3; ++round) {
            QOVA::CharacterMiniGameParams params;
            params.Difficulty = difficulty;
            params.Character = candidate;
            int loaded = 0;
            auto subscription = game->OnCharactersLoaded.Subscribe([&] { ++loaded; });
            game->Setup(params);
            app.RunUntil([&] { return loaded > 0; }, 200);
            EXPECT_EQ(loaded, 1);
            const int size = game->CharactersToCreate();
            EXPECT_EQ(static_cast<int>(game->Crowd().size()), size);
            const auto& t = game->Tuning();
            if (difficulty == Difficulty::Hard) {
                EXPECT_EQ(size, 80);
            } else if (difficulty == Difficulty::Medium) {
                // The upper bound is exclusive: a crowd equal to mediumMaxCharacters fails. Easy
                // and Unknown share the branch below, with the easy bounds treated the same way.
                EXPECT_TRUE(size >= t.mediumMinCharacters && size < t.mediumMaxCharacters) << size;
            } else {
                EXPECT_TRUE(size >= t.easyMinCharacters && size < t.easyMaxCharacters) << size;
            }
        }
    }
}

TEST_F(FindInPictureMiniGameTest, TheCandidateNeverSitsOnTheBorderNorUnderTheHeader) {
    struct Case {
        int row, column;
        bool allowed;
    };
    // Places are numbered row by row, ten to a row, so row 5 and column 2 give place 52. Rows 0
    // and 7 and columns 0 and 9 form the border; the cases (1, 3) and (5, 7) lie inside it and are
    // refused as well.
    for (Case c : {Case{0, 1, false}, Case{7, 1, false}, Case{3, 0, false}, Case{3, 9, false}, Case{1, 3, false},
                   Case{5, 7, false}, Case{1, 1, true}, Case{5, 2, true}, Case{2, 8, true}, Case{6, 5, true},
                   Case{6, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        EXPECT_EQ(game->IsCandidatePlaceAllowed(c.row * 10 + c.column), c.allowed);
    }
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The object is switched on before each round because one game is played six times over.
        // Even rounds are Easy and odd ones Hard, so both a partly filled and a full grid are
        // tried.
        game->GetGameObject()->SetActive(true);
        Prepare(round % 2 ? Difficulty::Hard : Difficulty::Easy);
        ASSERT_GE(game->CandidatePlace(), 0);
        EXPECT_TRUE(game->IsCandidatePlaceAllowed(game->CandidatePlace()));
        auto* trigger = game->GetParts().correctCharacterTrigger->GetGameObject();
        // The trigger is compared by its parent transform, which ties the click area to the seat
        // with the candidate's index and not merely to a nearby position.
        EXPECT_EQ(trigger->GetTransform().Parent(),
                  &game->GetParts()
                       .chairCharacters[static_cast<std::size_t>(game->CandidatePlace())]
                       ->GetGameObject()
                       ->GetTransform())
            << "the click area sits on the candidate's seat";
    }
}

TEST_F(FindInPictureMiniGameTest, TheClockOnlyRunsWhileThePictureIsOpenAndChangesColour) {
    const Platform::Color white{1, 1, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1};
    Prepare();
    // Three seconds pass with the picture still closed. A clock started by Show would read less
    // than 20 here.
    RunSeconds(3);
    EXPECT_EQ(Timer(), "20") << "the countdown waits for the picture";
    Open();
    Shot("minigame_find_picture_open.png");
    struct Step {
        double run;
        const char* shown;
        Platform::Color colour;
        Platform::Color battery;
    };
    const Platform::Color alert = {0.96862745f, 0.3882353f, 0.3882353f, 1};
    // The label rounds up: 20 - 10.5 leaves 9.5 and shows 10, one second more leaves 8.5 and shows
    // 9, four more leave 4.5 and show 5, and 0.6 more leaves 3.9 and shows 4. Yellow therefore
    // begins below 10, and the alert colour below 5.
    for (Step s : {Step{10.5, "10", white, white}, Step{1, "9", yellow, yellow}, Step{4, "5", yellow, yellow},
                   Step{0.6, "4", alert, {1, 0, 0, 1}}}) {
        SCOPED_TRACE(s.shown);
        RunSeconds(s.run);
        EXPECT_EQ(Timer(), s.shown);
        // Green and blue are enough to tell the three label colours apart. For the battery green
        // alone does it: 1 for white, about 0.92 for yellow and 0 for red.
        EXPECT_NEAR(TimerColour().g, s.colour.g, 0.01f);
        EXPECT_NEAR(TimerColour().b, s.colour.b, 0.01f);
        EXPECT_NEAR(game->GetParts().batteryBar->GetColor().g, s.battery.g, 0.01f);
        // The bar follows the whole seconds shown on the label, not the exact time left: a label
        // of 9 means a fill of 9 / 60 = 0.15.
        EXPECT_FLOAT_EQ(game->GetParts().batteryBar->FillAmount(), std::stof(s.shown) / 60.0f);
    }
    RunSeconds(4.5);
    EXPECT_TRUE(game->GameFinished());
    EXPECT_EQ(game->Result(), Result::NotFound);
    // The verdict is reached before it is reported. These two seconds cover the delay, and would
    // also reveal a second report.
    RunSeconds(2);
    EXPECT_EQ(results, std::vector<Result>{Result::NotFound});
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
}

TEST_F(FindInPictureMiniGameTest, TheCoinPaysFiveThroughItsFlightAndLeavesNothingBehind) {
    Prepare();
    Open();
    auto* coin = game->GetParts().extraCoin->GetGameObject();
    ASSERT_TRUE(coin->ActiveSelf());
    coin->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    EXPECT_FALSE(coin->ActiveSelf());
    // The coins are credited when the flight ends, not at the click, so the purse is still empty
    // at this point and holds 5 after the wait.
    EXPECT_EQ(Player().Coins(), 0);
    RunSeconds(2.5);
    EXPECT_EQ(Player().Coins(), 5);
    EXPECT_TRUE(canvas->GetGameObject()->GetComponentsInChildren<QOVA::ExtraCoinAnimation>(true).empty())
        << "the flight's widget is removed when it has landed";
    EXPECT_FALSE(game->GameFinished());
}

TEST_F(FindInPictureMiniGameTest, AGamepadPressTakesTheCoinBeforeTheCandidate) {
    Prepare();
    UsePad();
    Open();
    EXPECT_TRUE(game->GetParts().focusMarker->ActiveSelf());
    AimAtCandidate();
    // The squared distance is compared with a tolerance of 1, which also means at most one unit of
    // plain distance from the aim point.
    EXPECT_NEAR(game->SqrDistanceToCenter(), 0, 1);
    // The coin lies right under the aim point too.
    auto* coin = game->GetParts().extraCoin->GetGameObject();
    auto* view = game->GetParts().scrollViewRect;
    // With the coin moved to the view's centre, both targets are within reach of one press, and
    // the order in which the game tests them decides the outcome.
    coin->GetTransform().SetPosition(view->GetTransform().Position());
    EXPECT_TRUE(game->IsCoinInAllowedDistance());
    Tap(pad->ButtonSouth());
    EXPECT_FALSE(coin->ActiveSelf()) << "the coin first";
    EXPECT_FALSE(game->GameFinished());
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(game->GameFinished());
    EXPECT_EQ(game->Result(), Result::Found);
    // One wait covers both delayed effects: the coin's flight, which pays 5, and the report of the
    // verdict.
    RunSeconds(2.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Found});
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_EQ(Player().Coins(), 5);
}

TEST_F(FindInPictureMiniGameTest, AGamepadPressFarFromTheCandidateOnlyLogsTheDistance) {
    Prepare();
    UsePad();
    Open();
    AimAtCandidate();
    auto* content = game->GetParts().uiCharactersContainer;
    // Shifting the content by 500 sideways undoes the exact aim, so the press lands well away from
    // the candidate.
    content->SetAnchoredPosition(content->AnchoredPosition() + Platform::Vector2{500, 0});
    // The coin is hidden because it is tested before the candidate; within reach, it would use up
    // the press and no distance would be logged.
    game->GetParts().extraCoin->GetGameObject()->SetActive(false);
    QOVATest::LogCapture log;
    Tap(pad->ButtonSouth());
    EXPECT_FALSE(game->GameFinished());
    EXPECT_TRUE(log.Contains("Distance: "));
}

TEST_F(FindInPictureMiniGameTest, ATapOnTheCandidateFindsThemOnceAndTheHintMarksTheRegion) {
    game->SetTimesCanCheat(1);
    Player().AddCoins(50);
    Prepare();
    EXPECT_FALSE(game->CanCheat()) << "no hint before the picture opens";
    Open();
    game->OnCheat();
    auto* hint = game->GetParts().hintSquare->GetGameObject();
    EXPECT_TRUE(hint->ActiveSelf());
    auto* chair = game->GetParts().chairCharacters[static_cast<std::size_t>(game->CandidatePlace())];
    EXPECT_EQ(hint->GetTransform().Parent(), &chair->GetGameObject()->GetTransform());
    Shot("minigame_find_picture_hint.png");
    game->GetParts().correctCharacterTrigger->onClick.Invoke();
    // The second click arrives before the delayed report, and the single entry in the results
    // shows that it changed nothing.
    game->GetParts().correctCharacterTrigger->onClick.Invoke();
    EXPECT_EQ(game->Result(), Result::Found);
    EXPECT_FALSE(hint->ActiveSelf());
    RunSeconds(2.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Found});
}

TEST_F(FindInPictureMiniGameTest, ASwitchToTheGamepadDuringLoadingShowsTheMarkerOnceThePictureOpens) {
    QOVA::CharacterMiniGameParams params;
    params.Difficulty = Difficulty::Easy;
    params.Character = candidate;
    game->Setup(params);
    // Prepare is not used here, because the switch of device has to fall between Show and the
    // appearance of the button. This second stands in for its wait on the load event.
    RunSeconds(1);
    game->Show(false);
    UsePad();
    app.RunUntil([&] { return game->GetParts().showPictureButton->GetGameObject()->ActiveInHierarchy(); }, 400);
    // The device is already the gamepad, yet the marker stays hidden until the picture is open.
    // After that it follows each change of device at once.
    EXPECT_FALSE(game->GetParts().focusMarker->ActiveSelf());
    Open();
    EXPECT_TRUE(game->GetParts().focusMarker->ActiveSelf());
    UseMouse();
    EXPECT_FALSE(game->GetParts().focusMarker->ActiveSelf());
}

// The whole picture with people generated from the shipped tables and drawn by the shipped rig.
class FindInPictureCrowdTest : public FindInPictureMiniGameTest {
protected:
    static void SetUpTestSuite() { ShippedPeople::Load(); }
    static void TearDownTestSuite() { ShippedPeople::Unload(); }
    void SetUp() override {
        // The people tables are selected before the base SetUp, which builds the rig and the
        // candidate. The random look comes last, as the candidate does not exist until the base
        // SetUp has run.
        ASSERT_TRUE(ShippedPeople::loaded);
        ShippedPeople::Use();
        FindInPictureMiniGameTest::SetUp();
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*candidate, true);
    }
    void TearDown() override {
        FindInPictureMiniGameTest::TearDown();
        ShippedPeople::Forget();
    }
    QOVA::SceneCharacter* Rig() override {
        auto* rig = QOVA::SceneCharacterBuilder::Create(nullptr, "CrowdRig");
        // The rig is placed 500 units to the side, and its idling is stopped so that its pose does
        // not shift while people are drawn from it.
        rig->GetTransform().SetPosition({500, 0, 0});
        if (auto* idling = rig->GetComponent<QOVA::CharacterIdling>()) idling->StopIdling();
        return rig;
    }
};

TEST_F(FindInPictureCrowdTest, TheCrowdIsDrawnOnePersonPerSeatWithTheCandidateAmongThem) {
    Prepare();
    Open();
    AimAtCandidate();
    Player().AddCoins(20);
    game->OnCheat();
    EXPECT_TRUE(game->GetParts().hintSquare->GetGameObject()->ActiveSelf());
    int seated = 0;
    // ActiveSelf is a bool and adds 0 or 1, so the sum is the number of occupied seats.
    for (auto* person : game->GetParts().uiCharacters) seated += person->GetGameObject()->ActiveSelf();
    EXPECT_EQ(seated, game->CharactersToCreate());
    EXPECT_FALSE(game->GetParts().sceneCharacter->GetGameObject()->ActiveSelf()) << "the rig is put away";
    Shot("minigame_find_picture_crowd.png");
}

// The hostess's banner names the person to find, and the name is lent to that line only.
TEST_F(FindInPictureMiniGameTest, TheBannerNamesTheCandidateToFind) {
    Prepare();
    auto* banner = game->GetParts().belvyMessageTitle;
    ASSERT_NE(banner, nullptr);
    const std::string text = banner->CurrentTitleText();
    EXPECT_NE(text.find(candidate->FirstName()), std::string::npos) << text;
    // Finding the name is not enough: the raw symbol must also be gone from the line, and its
    // processor must be unregistered once the line has been made.
    EXPECT_EQ(text.find("candidateName"), std::string::npos) << text;
    EXPECT_FALSE(QOVA::Model::GameText::HasSymbolProcessor("@candidateName"));
}

} // namespace FindInPictureMiniGameTests
} // namespace MiniGameTest
