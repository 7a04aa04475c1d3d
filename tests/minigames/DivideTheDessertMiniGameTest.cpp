/*
 * Follows the dessert-cutting game from a drawn line through preview, hint and redo to the
 * confirmed cut, the tally and the graded result. The fixture swaps the tuned shapes for a 4 x 4
 * square and a 0.8 x 0.8 fruit, so shares can be worked out by hand. Most tests open a round with
 * Play and then either call Cut with world points or feed mouse, pad and keyboard events through
 * the input system. Input devices and texts are reached through globals, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/Touchscreen.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/slicing/SliceableShape.h"
#include "engine/slicing/Slicer2D.h"
#include "engine/ui/Label.h"
#include "input/Controls.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/slicing/Dessert.h"
#include "minigames/slicing/DivideTheDessertCircleSelector.h"
#include "minigames/slicing/DivideTheDessertMiniGame.h"
#include "minigames/slicing/DivideTheDessertMiniGameSubScene.h"
#include "minigames/slicing/LineCutController.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "support/PlayerInput.h"
#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"

namespace MiniGameTest {
namespace DivideTheDessertMiniGameTests {

using Engine::GameObject;
using Engine::Vector2;
using QOVA::DivideTheDessertMiniGame;
using QOVA::LineCutController;
using Result = QOVA::DivideTheDessertMiniGameResult;
using Quality = DivideTheDessertMiniGame::PercentageQuality;

// Stands in for the root object: only the input reader and manager.
class InputOnlyRoot : public Engine::Component, public QOVA::InputRoot {
public:
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    void Register() { SetCurrent(this); }
    // Steps down only if it is still the current root, so destroying an old one can't unregister
    // one that took its place.
    ~InputOnlyRoot() override {
        if (Current() == this) SetCurrent(nullptr);
    }
    QOVA::InputManager* GetInputManager() const override { return manager; }
    QOVA::InputReader* GetInputReader() const override { return reader; }
    bool IsPauseMenuOpen() const override { return false; }
};

// A 4 x 4 square dessert and a small square fruit: areas are easy to read off.
QOVA::DessertShapeTuning Square(const char* name, float half, Engine::Color colour) {
    // half is half the side: 2 gives a square of area 16 and 0.4 one of area 0.64. The corners run
    // counter-clockwise.
    QOVA::DessertShapeTuning shape;
    shape.name = name;
    shape.outline = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    shape.color = colour;
    shape.mass = 100;
    return shape;
}

class DivideTheDessertTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        // Input state outlives a test, so it is cleared before the devices are added.
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        Engine::InputSystem::AddDevice<Engine::Keyboard>();
        Engine::InputSystem::AddDevice<Engine::Touchscreen>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        GameObject* go = GameObject::Create("Root");
        // The object stays inactive while its parts are added and joined up, so nothing on it
        // starts before the manager has its PlayerInput and the root is registered.
        go->SetActive(false);
        auto* player = go->AddComponent<Engine::PlayerInput>();
        player->SetActions(Engine::InputActionAsset::FromJson(QOVA::Controls::DefinitionJson));
        root = go->AddComponent<InputOnlyRoot>();
        root->manager = go->AddComponent<QOVA::InputManager>();
        root->manager->SetPlayerInput(player);
        root->reader = go->AddComponent<QOVA::InputReader>();
        root->Register();
        go->SetActive(true);
        // A pad is plugged in, but the player starts on the mouse.
        Engine::InputSystem::QueueValue(mouse->Position(), {12, 12});
        // The queued mouse position is taken in by this frame, which makes the mouse the device in
        // use.
        app.RunFrame();

        camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        // Half the view's height in world units, so the view is 10.8 units high; the plate test
        // works out its pixels per unit from that.
        camera->orthographicSize = 5.4f;
        camera->backgroundColor = {0.42f, 0.26f, 0.22f, 1};
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetMain(true);

        strings = QOVATest::ShippedStrings();
        // The messages get fixed wording, because the tests tell one refusal from another by the
        // text on the display.
        strings->AddString("#belvydividedessert01", "You missed the dessert!");
        strings->AddString("#belvydividedessert02", "Cut through the fruit too!");
        strings->AddString("#belvydividedessert03", "Draw one line through the dessert and the fruit");
        strings->AddString("#perfumeGame01", "Perfect!");
        strings->AddString("#minigameResultGood", "Good!");
        strings->AddString("#minigameResultTerrible", "Terrible!");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();

        game = QOVA::DivideTheDessertMiniGameSubScene::BuildGame(nullptr);
        // Messages go to the fixture's display, where a test can count them, read them and close
        // them itself.
        game->SetMessageDisplay(&display);
        // Every difficulty gets the same two shapes, so what still sets them apart is the allowed
        // difference: 10, 5 or 3 points away from an even split.
        QOVA::DivideTheDessertTuning tuning = game->Tuning();
        for (auto* list : {&tuning.easyDesserts, &tuning.mediumDesserts, &tuning.hardDesserts})
            *list = {Square("Square Cake", 2, {0.95f, 0.8f, 0.55f, 1})};
        for (auto* list : {&tuning.easyFruits, &tuning.mediumFruits, &tuning.hardFruits})
            *list = {Square("Cherry", 0.4f, {0.8f, 0.1f, 0.2f, 1})};
        tuning.easyMaximumAllowedDifference = 10;
        tuning.mediumMaximumAllowedDifference = 5;
        tuning.hardMaximumAllowedDifference = 3;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        // The outcome of a round is also written to the date, and the tests read
        // EndDateMinigameSuccess from there.
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->EndDateDilemma = "#divideDessert";
        // Tutorials are for players, not for these tests.
        state->Tutorial.SetMessageSeen(DivideTheDessertMiniGame::TutorialKey);
    }
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        Engine::InputSystem::Reset();
        MiniGameFixture::TearDown();
    }

    LineCutController* Controller() { return game->GetParts().slicerController; }
    QOVA::DivideTheDessertCircleSelector* Selector() { return game->GetParts().circleSelector; }
    // A key touched, so the keyboard is the device in use.
    Engine::Keyboard* UseTheKeyboard() {
        // Press and release fall in separate frames, so the input code sees the key go down and
        // come up. The result is nullptr without a keyboard, which callers check.
        Engine::Keyboard* keyboard = Engine::Keyboard::Current();
        if (!keyboard) return nullptr;
        Engine::InputSystem::Press(*keyboard->Key("leftShift"));
        app.RunFrame();
        Engine::InputSystem::Release(*keyboard->Key("leftShift"));
        app.RunFrame();
        return keyboard;
    }

    // Set up with the dessert square to the axes and the fruit at `fruitAt`, then shown and ready to draw.
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy, Vector2 fruitAt = {0, 0},
              bool animate = false) {
        // A finished round leaves the game object off, so it is switched on before Setup.
        game->GetGameObject()->SetActive(true);
        QOVA::MiniGameParams params;
        params.Difficulty = difficulty;
        game->Setup(params);
        // The expected shares hold for a square level with the axes; the same line across a turned
        // one would cut off another share. The shadow is put back to its offset to match.
        game->ClientDessert()->GetTransform().SetLocalRotation(0);
        if (Engine::Transform* shadow = game->ClientDessert()->GetTransform().Find("Shadow"))
            shadow->SetLocalPosition({QOVA::Dessert::ShadowOffsetX, QOVA::Dessert::ShadowOffsetY, 0});
        // Placed on the dessert, wherever the serving plate still is.
        const Engine::Vector3 dessertAt = game->ClientDessert()->GetTransform().Position();
        game->Fruit()->GetTransform().SetPosition({dessertAt.x + fruitAt.x, dessertAt.y + fruitAt.y, 0});
        game->Show(animate);
        // With the animation the dessert needs time to arrive before drawing opens; without it a
        // few frames will do.
        RunSeconds(animate ? 1.5 : 0.1);
        // A failure here ends Play but not the calling test, which goes on with its next line.
        ASSERT_TRUE(Controller()->CanDraw());
    }
    // Enters the line the way the circle selector does, as two finished world points, so no
    // pointer or drag is involved.
    void Cut(Vector2 a, Vector2 b) { Controller()->SetPairFromCircle(a, b); }
    // Mouse events carry screen positions while the tests think in world units, so points go
    // through the camera first.
    Vector2 ToScreen(Vector2 world) {
        auto p = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    void Shot(const std::string& name) {
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }
    static float AreaOf(GameObject* object) {
        // The outline is taken to world space before it is measured, so the object's scale counts
        // and the result compares directly with 16 or 0.64.
        return Engine::Slicer2D::PolygonArea(
            Engine::Slicer2D::ToWorld(Engine::Slicer2D::FirstPolygon(object), object->GetTransform()));
    }

    // The pointers are filled in by SetUp, serve a single test and are not deleted here.
    InputOnlyRoot* root = nullptr;
    Engine::Mouse* mouse = nullptr;
    Engine::Gamepad* pad = nullptr;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    DivideTheDessertMiniGame* game = nullptr;
    std::vector<Result> results;
};

TEST(DivideTheDessertRules, SharesRoundHalfToEvenAndALevelCutGivesTheTopToTheClient) {
    struct Share {
        float client, candidate;
        int percent;
    };
    // The inputs are areas, not percentages, so 1 and 3 give 25. Exact halves go to the even
    // neighbour: 12.5 becomes 12 and 13.5 becomes 14, while 0.5 becomes 0.
    for (Share s : {Share{12.5f, 87.5f, 12}, Share{13.5f, 86.5f, 14}, Share{1, 1, 50}, Share{1, 3, 25},
                    Share{0.5f, 99.5f, 0}, Share{2.5f, 97.5f, 2}, Share{3.5f, 96.5f, 4}}) {
        SCOPED_TRACE(s.client);
        EXPECT_EQ(LineCutController::ClientPercentage(s.client, s.candidate), s.percent);
    }
    struct Push {
        Vector2 direction;
        bool client;
    };
    // A piece pushed left is the client's. When the sideways part is no more than 0.01 either way
    // the cut counts as level and the upward piece is the client's instead: {0.01, 1} is still
    // level and goes to the client, {0.011, 1} is a push to the right and does not.
    for (Push p :
         {Push{{-1, 0}, true}, Push{{1, 0}, false}, Push{{-0.2f, -0.98f}, true}, Push{{0.2f, 0.98f}, false},
          Push{{0.01f, 1}, true}, Push{{-0.01f, -1}, false}, Push{{0.0f, 1}, true}, Push{{0.011f, 1}, false}}) {
        SCOPED_TRACE(p.direction.x);
        EXPECT_EQ(LineCutController::IsClientSide(p.direction), p.client);
    }
}

TEST(DivideTheDessertRules, GradingFollowsTheAllowedDeviation) {
    struct Case {
        int deviation, client;
        Result result;
        Quality look;
    };
    // Perfect takes exactly 50, and the allowed deviation itself still succeeds: with 5, both 45
    // and 55 pass while 44 and 56 fail. A failure is named after the side that got too much. With
    // 0 allowed, nothing but 50 passes.
    const Case cases[] = {
        {5, 50, Result::Perfect, Quality::Good},
        {5, 55, Result::Success, Quality::Medium},
        {5, 45, Result::Success, Quality::Medium},
        {5, 53, Result::Success, Quality::Good},
        {5, 56, Result::TooMuchClient, Quality::Failed},
        {5, 44, Result::TooMuchCandidate, Quality::Failed},
        {0, 50, Result::Perfect, Quality::Good},
        {0, 51, Result::TooMuchClient, Quality::Failed},
        {0, 49, Result::TooMuchCandidate, Quality::Failed},
        {10, 57, Result::Success, Quality::Good},
        {10, 58, Result::Success, Quality::Medium},
        {10, 60, Result::Success, Quality::Medium},
        {10, 40, Result::Success, Quality::Medium},
        {10, 61, Result::TooMuchClient, Quality::Failed},
        {3, 50, Result::Perfect, Quality::Good},
        {50, 0, Result::Success, Quality::Medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deviation) + " / " + std::to_string(c.client));
        EXPECT_EQ(DivideTheDessertMiniGame::ResultFor(c.client, c.deviation), c.result);
        // The look depends on the gap between the shares against twice the deviation. With 10
        // allowed, 57 to 43 is a gap of 14 out of 20 and looks Good, 58 to 42 is 16 out of 20 and
        // looks Medium, and 61 to 39 is 22 and has Failed. With 0 allowed an even split is 0 out
        // of 0 and must still look Good.
        EXPECT_EQ(DivideTheDessertMiniGame::QualityFor(c.client, c.deviation), c.look);
        // The look of the other share is the same: the gap is the same.
        EXPECT_EQ(DivideTheDessertMiniGame::QualityFor(100 - c.client, c.deviation), c.look);
    }
}

TEST_F(DivideTheDessertTest, LinesThatMissGetTheHostessLineAndCutNothing) {
    // The fruit covers 0.6 to 1.4 on both axes, away from the dessert's middle, so a line can
    // cross the dessert and miss it.
    Play(QOVA::Model::Difficulty::Easy, {1, 1});
    struct Case {
        const char* what;
        Vector2 a, b;
        const char* message;
    };
    // A line counts only if it passes right through. The first stays above y = 4 while the dessert
    // ends at y = 2, the fruit-only line begins and ends inside the fruit, and the last enters
    // from the top but stops at y = 0. The line at x = -1 does split the dessert but misses the
    // fruit.
    const Case cases[] = {
        {"nothing", {-5, 4}, {5, 4.5f}, "You missed the dessert!"},
        {"a press and release on one spot", {0.5f, 0.5f}, {0.5f, 0.5f}, "You missed the dessert!"},
        {"the fruit only", {1, 0.8f}, {1.2f, 1.3f}, "You missed the dessert!"},
        {"the dessert only", {-1, -3}, {-1, 3}, "Cut through the fruit too!"},
        {"ends inside the dessert", {-1, 3}, {-1, 0}, "You missed the dessert!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* dessert = game->ClientDessert();
        // The count runs on across the cases, so each one is measured against its own start.
        const int shown = display.shown;
        Cut(c.a, c.b);
        EXPECT_EQ(display.shown, shown + 1);
        EXPECT_EQ(display.text, c.message);
        EXPECT_FALSE(Controller()->CanDraw()) << "no drawing while the hostess speaks";
        EXPECT_FALSE(Controller()->FinishedPair());
        // The refused line is wiped, so nothing of it is left for the next attempt.
        EXPECT_TRUE(Controller()->CurrentPair().IsZero());
        // Drawing comes back through closing the message; no case switches it on by hand.
        display.Close();
        app.RunFrames(2);
        EXPECT_TRUE(Controller()->CanDraw()) << "the player may draw again";
        EXPECT_EQ(game->ClientDessert(), dessert) << "nothing was cut";
        EXPECT_TRUE(dessert->ActiveSelf());
    }
    // After five refused lines there is still no cut to confirm.
    EXPECT_FALSE(game->GetParts().confirmSliceButton->GetGameObject()->ActiveSelf());
}

TEST_F(DivideTheDessertTest, APreviewSplitsByPushSideAndLeavesFreshWholeCopies) {
    Play(QOVA::Model::Difficulty::Easy, {0, 1});
    struct Case {
        const char* what;
        Vector2 a, b;
        int client;
    };
    // Shares follow from the strips cut off. At x = -1 the left strip is 1 x 4 = 4 of 16, so 25
    // percent, and at y = 1 the top strip is the same size. The nearly level line rises 0.04 over
    // 6 units, so its normal leans about 0.007, inside the 0.01 that still counts as level.
    // Drawing a line in the other direction must not swap the sides.
    const Case cases[] = {
        {"down the middle", {0, -3}, {0, 3}, 50},         {"up the middle the other way", {0, 3}, {0, -3}, 50},
        {"a quarter on the left", {-1, -3}, {-1, 3}, 25}, {"level: the top is the client's", {-3, 1}, {3, 1}, 25},
        {"level the other way", {3, 1}, {-3, 1}, 25},     {"nearly level", {-3, 0.98f}, {3, 1.02f}, 25},
    };
    game->GetParts().slicerController->SetCanDraw(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.client != 50 || c.a.y < 0) game->GetParts().slicerController->SetCanDraw(true);
        // The old objects are remembered to show that a preview puts new ones in their place.
        GameObject* oldDessert = game->ClientDessert();
        GameObject* oldFruit = game->Fruit();
        int slices = 0;
        Engine::Subscription count = Controller()->onSlice.Subscribe([&] { ++slices; });
        // The fruit has to lie under the line or the cut is refused. It starts around x = 0, out
        // of reach of the line x = -1, and at y = 0.5 it ends at 0.9, just short of the line y =
        // 1, so it is moved for both.
        if (c.what == std::string("a quarter on the left")) game->Fruit()->GetTransform().SetPosition({-1, 0.5f, 0});
        if (c.what == std::string("level: the top is the client's"))
            game->Fruit()->GetTransform().SetPosition({0.5f, 1, 0});
        Cut(c.a, c.b);
        EXPECT_EQ(slices, 1);
        EXPECT_EQ(game->CurrentClientPercentage(), c.client);
        EXPECT_EQ(game->CurrentCandidatePercentage(), 100 - c.client);
        ASSERT_NE(game->ClientDessert(), nullptr);
        EXPECT_NE(game->ClientDessert(), oldDessert);
        EXPECT_NE(game->Fruit(), oldFruit);
        // The controller must point at the fresh copies too, or the next line would be tested
        // against the shapes that were just replaced.
        EXPECT_EQ(Controller()->Dessert.Get(), game->ClientDessert());
        EXPECT_EQ(Controller()->Fruit.Get(), game->Fruit());
        // The copies need their tags, since the next cut knows the dessert and the fruit by them.
        EXPECT_TRUE(game->ClientDessert()->CompareTag(LineCutController::DessertTag));
        EXPECT_TRUE(game->Fruit()->CompareTag(LineCutController::FruitTag));
        EXPECT_NEAR(AreaOf(game->ClientDessert()), 16.0f, 1e-3f) << "whole again";
        EXPECT_NEAR(AreaOf(game->Fruit()), 0.64f, 1e-3f);
        EXPECT_FALSE(Controller()->CanDraw());
        EXPECT_TRUE(Controller()->FinishedPair());
        // The buttons are checked one frame after the cut, not in the same call.
        app.RunFrame();
        EXPECT_TRUE(game->GetParts().confirmSliceButton->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(game->GetParts().cancelButton->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(game->CanCheat());
        // Only the two whole shapes are left to cut: pieces and old originals are gone.
        EXPECT_EQ(Engine::SliceableShape::All().size(), 2u);
        // Takes the preview back and opens drawing again, so the next case starts from a whole
        // dessert and no line.
        game->CancelSlice();
        EXPECT_FALSE(Controller()->FinishedPair());
        EXPECT_TRUE(Controller()->CanDraw());
    }
}

TEST_F(DivideTheDessertTest, TheCutTellsTheDessertFromTheFruitByTagNotByOrder) {
    Play(QOVA::Model::Difficulty::Easy, {0, 0});
    // The dessert's shape enabled last: the slicer now lists the fruit first.
    auto* shape = game->ClientDessert()->GetComponent<Engine::SliceableShape>();
    // Switching the shape off and on moves it to the end of the slicer's list, which the ASSERT
    // below confirms before the test relies on it.
    shape->SetEnabled(false);
    shape->SetEnabled(true);
    ASSERT_EQ(Engine::SliceableShape::All().front()->GetGameObject(), game->Fruit());
    // Crosses the dessert but not the fruit, which ends at x = 0.4. Code that took the first shape
    // for the dessert would say the dessert was missed.
    Cut({1.5f, -3}, {1.5f, 3});
    EXPECT_EQ(display.text, "Cut through the fruit too!");
    display.Close();
    app.RunFrames(2);

    Cut({-0.2f, -3}, {-0.2f, 3});
    ASSERT_TRUE(Controller()->FinishedPair());
    // The left piece runs from x = -2 to -0.2, so it is 1.8 of 4 wide: 45 percent, and 1.8 x 4 =
    // 7.2 in area as checked further down.
    EXPECT_EQ(game->CurrentClientPercentage(), 45);
    EXPECT_TRUE(game->ClientDessert()->CompareTag(LineCutController::DessertTag));
    app.RunFrame();
    game->ConfirmSlice();
    RunSeconds(1.6);
    ASSERT_EQ(game->LeftSlices().size(), 1u);
    ASSERT_EQ(game->RightSlices().size(), 1u);
    // The real pieces keep the dessert's tag as well, not just the copies made for the preview.
    for (GameObject* piece : {game->LeftSlices()[0], game->RightSlices()[0]})
        EXPECT_TRUE(piece->CompareTag(LineCutController::DessertTag));
    EXPECT_NEAR(AreaOf(game->LeftSlices()[0]), 7.2f, 0.01f);
}

TEST_F(DivideTheDessertTest, SetupAddsEachListenerOnceHoweverOftenItRuns) {
    for (int i = 0; i < 3; ++i) {
        game->GetGameObject()->SetActive(true);
        game->Setup({});
    }
    // These are the counts after a single Setup. Listeners added afresh on every run would stand
    // at 6, 3 and 3 by now.
    EXPECT_EQ(Selector()->onSelectionComplete.SubscriberCount(), 2u);
    EXPECT_EQ(Selector()->onFirstPointSelected.SubscriberCount(), 1u);
    EXPECT_EQ(Selector()->onSelectionCleared.SubscriberCount(), 1u);
    // And the earlier rounds' desserts are cleared off the plate.
    app.RunFrame();
    // Three rounds made six shapes, and just the last dessert and its fruit may remain for the
    // slicer.
    EXPECT_EQ(Engine::SliceableShape::All().size(), 2u);
    EXPECT_EQ(game->GetParts().servingPlate->GetTransform().ChildCount(), 2) << "the dessert and its fruit";
}

TEST_F(DivideTheDessertTest, HardPerfectHalvesWinWithTheAchievementAndTheDilemma) {
    int tableHidden = 0;
    Engine::Subscription hide = game->OnPlatesHideTable.Subscribe([&] { ++tableHidden; });
    Play(QOVA::Model::Difficulty::Hard, {0, 1}, true);
    EXPECT_EQ(game->MaximumAllowedDifference(), 3);
    EXPECT_EQ(game->GetParts().belvyMessageTitle->CurrentTitleText(),
              "Draw one line through the dessert and the fruit");
    Shot("minigame_dessert_setup.png");
    // The line leans by a hair but passes through the centre of the square, so both pieces keep an
    // area of 8 and the split is still 50 to 50.
    Cut({0.001f, -3}, {-0.001f, 3});
    ASSERT_EQ(game->CurrentClientPercentage(), 50);
    app.RunFrame();
    Shot("minigame_dessert_preview.png");
    game->ConfirmSlice();
    // The second confirm must do nothing: one piece per side, one hiding of the table and one
    // result are expected below.
    game->ConfirmSlice();
    // About 1.4 seconds after confirming the knife is still on its way, and by 1.7 it has gone and
    // the two pieces exist.
    RunSeconds(1.4);
    EXPECT_TRUE(game->GetParts().knife->ActiveSelf()) << "the knife runs along the line";
    RunSeconds(0.3);
    EXPECT_FALSE(game->GetParts().knife->ActiveSelf());
    ASSERT_EQ(game->LeftSlices().size(), 1u);
    ASSERT_EQ(game->RightSlices().size(), 1u);
    EXPECT_LT(game->LeftSlices()[0]->GetTransform().Position().x, game->RightSlices()[0]->GetTransform().Position().x);
    // Nearly five seconds after confirming, the pieces have reached their plates and the count has
    // finished, but the round is not over yet.
    RunSeconds(3.2);
    Shot("minigame_dessert_tally.png");
    EXPECT_EQ(game->GetParts().clientPercentageText->Text(), "50%");
    EXPECT_EQ(game->GetParts().candidatePercentageText->Text(), "50%");
    EXPECT_LT(game->LeftSlices()[0]->GetTransform().Position().x, -3.0f) << "on the client's plate";
    EXPECT_GT(game->RightSlices()[0]->GetTransform().Position().x, 3.0f);
    RunSeconds(4);
    EXPECT_EQ(results, (std::vector<Result>{Result::Perfect}));
    EXPECT_EQ(tableHidden, 1);
    // This Perfect on Hard unlocks it; the uneven cut in the next test must leave it locked.
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement19"));
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(DivideTheDessertTest, AnUnevenCutLosesAndTheFruitRidesOnItsSide) {
    // Fruit and line share x = -1, so the fruit is halved while the client gets a strip of 1 x 4,
    // a quarter of the dessert.
    Play(QOVA::Model::Difficulty::Medium, {-1, 1});
    Cut({-1, -3}, {-1, 3});
    ASSERT_EQ(game->CurrentClientPercentage(), 25);
    app.RunFrame();
    game->ConfirmSlice();
    RunSeconds(1.6);
    ASSERT_EQ(game->LeftSlices().size(), 1u);
    GameObject* client = game->LeftSlices()[0];
    GameObject* candidate = game->RightSlices()[0];
    // One half of the fruit on each side, each riding its own piece.
    int onClient = 0, onCandidate = 0;
    // CompareTag gives a bool, so the sum is the number of fruit pieces among the children. The
    // fruit has to be a child of its piece to travel with it to the plate.
    for (int i = 0; i < client->GetTransform().ChildCount(); ++i)
        onClient += client->GetTransform().GetChild(i)->GetGameObject()->CompareTag(LineCutController::FruitTag);
    for (int i = 0; i < candidate->GetTransform().ChildCount(); ++i)
        onCandidate += candidate->GetTransform().GetChild(i)->GetGameObject()->CompareTag(LineCutController::FruitTag);
    EXPECT_EQ(onClient, 1);
    EXPECT_EQ(onCandidate, 1);
    // The cut piece is a new object, so its shadow and the line along the cut have to be made for
    // it again.
    EXPECT_NE(client->GetTransform().Find("Shadow"), nullptr);
    EXPECT_NE(client->GetTransform().Find("Cut Line"), nullptr);
    RunSeconds(8);
    // 25 percent for the client is 25 points off even where Medium allows 5, and the larger share
    // is the candidate's.
    EXPECT_EQ(results, (std::vector<Result>{Result::TooMuchCandidate}));
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement19"));
    EXPECT_EQ(game->LastQuality(game->GetParts().clientPercentageText), Quality::Failed);
}

TEST_F(DivideTheDessertTest, AHintShowsTheSplitUntilARedoAndTheTallyStartsFromIt) {
    Player().AddCoins(100);
    // The fruit spans x from -1.1 to -0.3, so both lines of this test, x = -1 and x = -0.4, pass
    // through it without moving it.
    Play(QOVA::Model::Difficulty::Easy, {-0.7f, 1});
    EXPECT_FALSE(game->CanCheat()) << "no hint before a line";
    game->SetTimesCanCheat(-1);
    Cut({-1, -3}, {-1, 3});
    ASSERT_EQ(game->CurrentClientPercentage(), 25);
    game->OnCheat();
    EXPECT_TRUE(game->IsCheating());
    EXPECT_TRUE(game->GetParts().clientPercentageText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->GetParts().clientPercentageText->Text(), "25%");
    EXPECT_EQ(game->GetParts().candidatePercentageHardDropShadow->Text(), "75%");
    // The split is already on show, so the same preview offers no second hint.
    EXPECT_FALSE(game->CanCheat());
    game->CancelSlice();
    // The redo ends the hint and hides both texts with their shadows; numbers left on screen would
    // belong to a line that is gone.
    EXPECT_FALSE(game->IsCheating());
    EXPECT_FALSE(game->GetParts().clientPercentageText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->GetParts().candidatePercentageSoftShadow->ActiveSelf());
    // At once, in the same frame: the preview's pieces are gone for the slicer already.
    Cut({-0.4f, -3}, {-0.4f, 3});
    // The left piece is 1.6 of 4 wide. The cut is made right after the redo, without a frame
    // between, so leftover preview pieces would be cut along with the dessert.
    ASSERT_EQ(game->CurrentClientPercentage(), 40);
    EXPECT_FALSE(game->GetParts().clientPercentageText->GetGameObject()->ActiveSelf()) << "hidden without a new hint";
    // One hint was paid for; the redo neither refunds it nor charges again.
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
    app.RunFrame();
    game->ConfirmSlice();
    // Without a new hint the tally counts up from nought.
    RunSeconds(1.5 + 2.05);
    EXPECT_TRUE(game->GetParts().clientPercentageText->GetGameObject()->ActiveSelf());
    // Some 3.5 seconds after confirming, the count is still below 20 on its way to 40. With a
    // hint, the next test finds the full share at the same moment.
    EXPECT_LT(std::stoi(game->GetParts().clientPercentageText->Text()), 20);
    RunSeconds(2);
    EXPECT_EQ(game->GetParts().clientPercentageText->Text(), "40%");
    // 60 less 40 is a gap of 20, exactly twice the allowed 10, so it sits on the edge of passing
    // and is not Failed.
    EXPECT_EQ(game->LastQuality(game->GetParts().clientPercentageText), Quality::Medium) << "gap 20 of 2 x 10";
}

TEST_F(DivideTheDessertTest, WithTheHintTheTallyStartsFromTheSplitItShowed) {
    Player().AddCoins(100);
    Play(QOVA::Model::Difficulty::Easy, {-1, 1});
    Cut({-1, -3}, {-1, 3});
    game->OnCheat();
    ASSERT_TRUE(game->IsCheating());
    app.RunFrame();
    game->ConfirmSlice();
    // The same wait as in the test without a hint, but the numbers already stand at their final
    // values because the count doesn't begin at nought.
    RunSeconds(1.5 + 2.05);
    EXPECT_EQ(game->GetParts().clientPercentageText->Text(), "25%");
    EXPECT_EQ(game->GetParts().candidatePercentageText->Text(), "75%");
}

TEST_F(DivideTheDessertTest, TheMouseDrawsTheLineOnlyWhileDrawingIsAllowed) {
    Play(QOVA::Model::Difficulty::Easy, {0, 1});
    // Each move gets a frame of its own, so a drag reaches the game as separate positions and not
    // just the last one.
    auto move = [&](Vector2 world) {
        Engine::InputSystem::QueueValue(mouse->Position(), ToScreen(world));
        app.RunFrame();
    };
    // A whole press, drag and release is made while drawing is off. It must leave the pair as it
    // was and, on release, bring up no message about a missed dessert.
    Controller()->SetCanDraw(false);
    const QOVA::LineSegment before = Controller()->CurrentPair();
    move({-3, 0});
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    move({3, 0.2f});
    EXPECT_EQ(Controller()->CurrentPair().a, before.a) << "drawing is off";
    EXPECT_EQ(Controller()->CurrentPair().b, before.b);
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    EXPECT_EQ(display.shown, 0);

    Controller()->SetCanDraw(true);
    move({-0.05f, -3});
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    // The point has been through screen pixels and back, so it is compared with a small tolerance.
    EXPECT_NEAR(Controller()->CurrentPair().a.y, -3, 0.05f);
    EXPECT_TRUE(Controller()->StartSliceVisual()->ActiveSelf() || Controller()->CurrentPair().HasLength() == false);
    move({0, 0});
    move({0.05f, 3});
    EXPECT_NEAR(Controller()->CurrentPair().a.y, -3, 0.05f) << "the start stays where the press was";
    EXPECT_NEAR(Controller()->CurrentPair().b.y, 3, 0.05f);
    EXPECT_TRUE(Controller()->EndSliceVisual()->ActiveSelf());
    Shot("minigame_dessert_drawing.png");
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    // Letting go of the button ends the line and cuts at once, with no further step from the
    // player.
    ASSERT_TRUE(Controller()->FinishedPair());
    // From (-0.05, -3) to (0.05, 3) the line passes through the centre, so the halves are equal.
    EXPECT_EQ(game->CurrentClientPercentage(), 50);
    EXPECT_EQ(display.shown, 0);
    // The title may be hidden or may still carry words, but an empty banner must not stay on
    // screen.
    EXPECT_FALSE(game->GetParts().belvyMessageTitle->GetGameObject()->ActiveSelf() &&
                 game->GetParts().belvyMessageTitle->CurrentTitleText().empty());
}

TEST_F(DivideTheDessertTest, TheCircleSelectorDrawsTurnsPulsesAndPicksOppositeEnds) {
    auto* selector = Selector();
    game->GetGameObject()->SetActive(true);
    selector->GetGameObject()->SetActive(true);
    Controller()->GetGameObject()->SetActive(true);
    // The selector is set up by hand here instead of through Play, so the objects it needs are
    // switched on first and drawing is allowed afterwards.
    selector->Setup(Controller());
    Controller()->SetCanDraw(true);
    const auto& circle = selector->GetParts().circleRenderer->points;
    // A hundred steps of 3.6 degrees, plus the first point again to close the ring. Point 25 is
    // therefore at 90 degrees, the top of the circle.
    ASSERT_EQ(circle.size(), 101u);
    EXPECT_NEAR(circle.front().x, circle.back().x, 1e-4f);
    EXPECT_NEAR(circle.front().y, circle.back().y, 1e-4f);
    EXPECT_NEAR(circle[25].y, selector->Radius(), 1e-4f);

    EXPECT_TRUE(selector->IsPulsing()) << "Setup starts the pulse";
    selector->HandlePointerPosition({}, {-5, 0}, false);
    EXPECT_FALSE(selector->IsPulsing()) << "a turn stops it";
    // Half a second is too short to bring the pulse back; with the 0.6 below it makes 1.1 seconds
    // without input, and then it returns.
    RunSeconds(0.5);
    EXPECT_FALSE(selector->IsPulsing());
    RunSeconds(0.6);
    EXPECT_TRUE(selector->IsPulsing()) << "a second without input";
    selector->HandlePointerPosition({}, {0.000001f, 0}, false);
    EXPECT_TRUE(selector->IsPulsing()) << "a step this small is no interaction";

    // Turning either way keeps the angle in [0, 360).
    for (int i = 0; i < 200; ++i) {
        // A hundred steps one way and a hundred back. The range is checked after each step, so a
        // single wrong wrap can't be hidden by the next one.
        selector->HandlePointerPosition({}, {i < 100 ? 3.0f : -3.0f, 0}, false);
        ASSERT_GE(selector->Angle(), 0.0f);
        ASSERT_LT(selector->Angle(), 360.0f);
    }
    // Starts just under the wrap point, where a small step could otherwise land on 360 or more.
    selector->SetAngle(359.9f);
    selector->HandlePointerPosition({}, {-1, 0}, false);
    EXPECT_GE(selector->Angle(), 0.0f);
    EXPECT_LT(selector->Angle(), 360.0f);

    selector->SetAngle(30);
    selector->HandlePointerPosition({}, {}, false);
    std::vector<std::pair<Vector2, Vector2>> picked;
    int firsts = 0;
    Engine::Subscription a = selector->onSelectionComplete.Subscribe([&](Vector2 p, Vector2 q) {
        picked.push_back({p, q});
    });
    Engine::Subscription b = selector->onFirstPointSelected.Subscribe([&] { ++firsts; });
    // The first tap fixes the end at 30 degrees and sends the marker to 30 + 180 = 210, so a
    // second tap without turning gives a line through the centre.
    selector->HandlePrimaryTap({});
    EXPECT_EQ(firsts, 1);
    EXPECT_FLOAT_EQ(selector->FixedAngle(), 30);
    EXPECT_FLOAT_EQ(selector->Angle(), 210) << "the second end starts opposite";
    EXPECT_TRUE(selector->GetParts().triangleSelector->GetGameObject()->ActiveSelf());
    selector->HandlePointerPosition({}, {}, false);
    selector->HandlePrimaryTap({});
    ASSERT_EQ(picked.size(), 1u);
    const Vector2 first = picked[0].first, second = picked[0].second;
    // The circle is centred on the origin, so opposite points cancel out when added.
    EXPECT_NEAR((first + second).Length(), 0.0f, 1e-3f) << "opposite ends of the circle";
    EXPECT_NEAR(first.Length(), selector->Radius(), 1e-3f);
    // At 30 degrees x is about 0.866 of the radius, which shows that angles count from the
    // positive x axis.
    EXPECT_NEAR(first.x, selector->Radius() * std::cos(30 * 3.14159265f / 180), 1e-3f);
    RunSeconds(1.5);
    EXPECT_FALSE(selector->IsPulsing()) << "no pulse once both ends are chosen";

    selector->ClearSelection();
    EXPECT_FALSE(selector->FirstPointSelected());
    EXPECT_TRUE(selector->IsPulsing());
    // With drawing off, a tap must not fix an end, although the marker is visible and pulsing.
    Controller()->SetCanDraw(false);
    selector->HandlePrimaryTap({});
    EXPECT_FALSE(selector->FirstPointSelected()) << "taps while drawing is off change nothing";
}

TEST_F(DivideTheDessertTest, UnderTheGamepadTheCircleShowsAndTheUndoButtonOnlyBetweenThePresses) {
    Play(QOVA::Model::Difficulty::Easy, {0, 0});
    auto* selector = Selector();
    auto* undo = game->GetParts().cancelFirstSelectionCircleButton->GetGameObject();
    EXPECT_FALSE(selector->GetGameObject()->ActiveSelf()) << "touch and mouse draw directly";
    // Touching any control of the pad is enough to make it the device in use; this button is
    // pressed before any line exists.
    Engine::InputSystem::Press(pad->ButtonNorth());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonNorth());
    app.RunFrame();
    ASSERT_EQ(root->manager->CurrentInputType(), QOVA::InputType::Gamepad);
    EXPECT_TRUE(selector->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(undo->ActiveSelf());
    Shot("minigame_dessert_gamepad.png");
    // Back on the mouse the circle goes; on the pad again it comes back.
    Engine::InputSystem::QueueValue(mouse->Position(), {40, 40});
    app.RunFrame();
    ASSERT_EQ(root->manager->CurrentInputType(), QOVA::InputType::MouseKeyboard);
    EXPECT_FALSE(selector->GetGameObject()->ActiveSelf());
    Engine::InputSystem::Press(pad->ButtonNorth());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonNorth());
    app.RunFrame();
    EXPECT_TRUE(selector->GetGameObject()->ActiveSelf());

    // 90 degrees is the top of the circle, so the line ends at the bottom and runs through the
    // fruit in the middle.
    selector->SetAngle(90);
    Engine::InputSystem::Press(pad->ButtonSouth());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonSouth());
    app.RunFrame();
    ASSERT_TRUE(selector->FirstPointSelected());
    EXPECT_TRUE(undo->ActiveSelf());
    EXPECT_FALSE(game->GetParts().belvyMessageTitle->GetGameObject()->ActiveSelf() &&
                 game->GetParts().belvyMessageTitle->CurrentTitleText().empty());
    // The first press moved the marker to the opposite end at 270 degrees, so the undo has to turn
    // it back as well as forget the point.
    game->CancelFirstPointSelection();
    EXPECT_FALSE(selector->FirstPointSelected());
    EXPECT_FLOAT_EQ(selector->Angle(), 90) << "back to where the first point was";
    EXPECT_FALSE(undo->ActiveSelf());

    // The first press fixes the top and the second the bottom. Each is released in a frame of its
    // own, or the second would not count as a new press.
    for (int press = 0; press < 2; ++press) {
        Engine::InputSystem::Press(pad->ButtonSouth());
        app.RunFrame();
        Engine::InputSystem::Release(pad->ButtonSouth());
        app.RunFrame();
    }
    // With both ends fixed there is no single point left to undo; the preview has its own redo.
    EXPECT_FALSE(undo->ActiveSelf());
    ASSERT_TRUE(Controller()->FinishedPair()) << "a line from top to bottom through the fruit";
    EXPECT_EQ(game->CurrentClientPercentage(), 50);
    EXPECT_TRUE(selector->SecondPointSelected());
    EXPECT_TRUE(selector->GetGameObject()->ActiveSelf()) << "both ends stay shown while the preview waits";
}

// A player with only a keyboard has no pointer to draw with: the pad's circle comes up and takes the keys,
// the arrows turn its marker, Return or Space fixes each end and the keys go on to the confirmation.
TEST_F(DivideTheDessertTest, AtTheKeyboardTheArrowsTurnTheCircleAndReturnFixesBothEnds) {
    // The keyboard is touched before the round begins, so the circle is up and holds the focus as
    // soon as the round is shown.
    Engine::Keyboard* keyboard = UseTheKeyboard();
    ASSERT_NE(keyboard, nullptr);
    Play(QOVA::Model::Difficulty::Easy, {0, 1});
    auto* selector = Selector();
    GameObject* circle = selector->GetGameObject();
    ASSERT_TRUE(circle->ActiveSelf()) << "the keyboard draws on the circle";
    ASSERT_EQ(events->CurrentSelectedGameObject(), circle);

    selector->SetAngle(80);
    // The key is held for a quarter of a second, not tapped: the marker turns for as long as it is
    // down. Angles grow counter-clockwise, so clockwise means a value below 80.
    Engine::InputSystem::Press(*keyboard->Key("rightArrow"));
    RunSeconds(0.25);
    Engine::InputSystem::Release(*keyboard->Key("rightArrow"));
    app.RunFrame();
    const float turned = selector->Angle();
    EXPECT_LT(turned, 75.0f) << "the right arrow turns clockwise";
    EXPECT_GT(turned, 0.0f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(selector->Angle(), turned) << "let go, the marker stays";

    selector->SetAngle(90);
    app.RunFrame();
    // An arrow key would normally move the selection to another button, so the circle has to keep
    // it for itself.
    events->KeyDown(SDLK_DOWN);
    EXPECT_EQ(events->CurrentSelectedGameObject(), circle) << "the arrows move no focus off the circle";
    events->KeyDown(SDLK_RETURN);
    ASSERT_TRUE(selector->FirstPointSelected());
    app.RunFrame(); // the second marker takes its place opposite
    events->KeyDown(SDLK_SPACE);
    ASSERT_TRUE(Controller()->FinishedPair()) << "top to bottom through the fruit";
    EXPECT_EQ(game->CurrentClientPercentage(), 50);
    EXPECT_EQ(display.shown, 0);
    // The confirm button appears and takes the focus over the next frames, not within the key
    // press.
    app.RunFrames(2);
    GameObject* confirm = game->GetParts().confirmSliceButton->GetGameObject();
    ASSERT_TRUE(confirm->ActiveSelf());
    ASSERT_EQ(events->CurrentSelectedGameObject(), confirm) << "the keys go on to the confirmation";
    Shot("minigame_dessert_keyboard.png");
    RunSeconds(1);
    EXPECT_FALSE(game->GetParts().belvyMessageTitle->GetGameObject()->ActiveInHierarchy())
        << "the banner asking for a line has bowed out";

    // A click of the mouse hands the cut back to the pointer.
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    // The preview is still waiting, yet the circle goes, because the device in use decides whether
    // it shows.
    EXPECT_FALSE(circle->ActiveSelf());
}

TEST_F(DivideTheDessertTest, TheStandAloneSceneServesAnEasyDessertOnItsPlate) {
    GameObject* sceneRoot = GameObject::Create("DessertScene");
    // Kept inactive until the game is built and the scene component added, so the component finds
    // its game when it wakes.
    sceneRoot->SetActive(false);
    DivideTheDessertMiniGame* own = QOVA::DivideTheDessertMiniGameSubScene::BuildGame(&sceneRoot->GetTransform());
    auto* scene = sceneRoot->AddComponent<QOVA::DivideTheDessertMiniGameSubScene>();
    // The fixture's own game is switched off, so two games don't answer the same input or share
    // the picture.
    game->GetGameObject()->SetActive(false);
    sceneRoot->SetActive(true);
    ASSERT_EQ(scene->Game(), own);
    own->SetMessageDisplay(&display);
    scene->SceneLoaded(0);
    EXPECT_EQ(own->GetDifficulty(), QOVA::Model::Difficulty::Easy);
    // This game was built without the fixture's squares, so the limit is compared with its own
    // tuning and not with a fixed number.
    EXPECT_EQ(own->MaximumAllowedDifference(), own->Tuning().easyMaximumAllowedDifference);
    ASSERT_NE(own->ClientDessert(), nullptr);
    const Vector2 fruit{own->Fruit()->GetTransform().Position().x, own->Fruit()->GetTransform().Position().y};
    // The shapes here are the tuned ones, possibly turned, so the test asks whether the outline
    // contains the fruit's centre instead of comparing coordinates.
    EXPECT_TRUE(Engine::Polygon2D::Contains(
        own->ClientDessert()->GetComponent<Engine::PolygonCollider2D>()->WorldPoints(), fruit))
        << "the fruit sits on the dessert";
    RunSeconds(1.6);
    EXPECT_TRUE(own->GetParts().slicerController->CanDraw());
    // By now the plate has come to rest with the dessert at mid height.
    EXPECT_NEAR(own->ClientDessert()->GetTransform().Position().y, 0, 0.01f);
    Shot("minigame_dessert_standalone.png");
}

TEST_F(DivideTheDessertTest, EachPlateIsOnePictureOfItsRimDishAndWell) {
    const auto parts = game->GetParts();
    for (GameObject* plate : {parts.servingPlate, parts.leftPlate, parts.rightPlate}) {
        ASSERT_NE(plate, nullptr);
        // A plate put together from meshes would have this component; here one sprite has to carry
        // the whole look.
        EXPECT_EQ(plate->GetComponent<Engine::MeshRenderer>(), nullptr) << plate->Name();
        auto* look = plate->GetComponent<Engine::SpriteRenderer>();
        ASSERT_NE(look, nullptr) << plate->Name();
        ASSERT_TRUE(look->GetSprite() && look->GetSprite()->GetTexture()) << plate->Name();
        SDL_Surface* picture = look->GetSprite()->GetTexture()->Surface();
        // The pixel reads below rely on four bytes per pixel in the order red, green, blue, alpha.
        ASSERT_EQ(picture->format->format, SDL_PIXELFORMAT_RGBA32);
        // Rows are stepped by pitch, which is in bytes and may be longer than the width times 4.
        auto at = [&](int x, int y) {
            return static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        };
        const int w = picture->w, h = picture->h;
        EXPECT_EQ(at(0, 0)[3], 0) << plate->Name() << ": a round plate leaves its corners clear";
        EXPECT_EQ(at(w / 2, h / 2)[3], 255) << plate->Name();
        // The rim's grey blue at the edge, and the well a shade darker than the dish.
        const Uint8* rim = at(3, h / 2);
        EXPECT_EQ(rim[3], 255);
        EXPECT_EQ(rim[0], 140);
        EXPECT_EQ(rim[2], 179);
        // Samples 43 percent of the height above the centre, between the well and the rim: in a
        // picture 300 pixels high that is 129 pixels up, at row 21.
        const Uint8* dish = at(w / 2, h / 2 - static_cast<int>(h * 0.43f));
        const Uint8* well = at(w / 2, h / 2);
        EXPECT_LT(well[0], dish[0]) << plate->Name();
        // Shown one pixel per pixel under the game's camera at 720 pixels high.
        EXPECT_NEAR(look->GetSprite()->PixelsPerUnit(), 720.0f / 10.8f, 1e-3f);
    }
}

TEST_F(DivideTheDessertTest, TheShippedTuningStaysInRange) {
    // Capturing starts before the load, because missing or out-of-range values show up as warnings
    // or errors in the log.
    QOVATest::LogCapture log;
    QOVA::DivideTheDessertTuning tuning = QOVA::DivideTheDessertTuning::Load();
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty() && log.Texts(Platform::LogLevel::Error).empty())
        << "the shipped file holds every value, each of its kind and within its range";
    for (auto* list : {&tuning.easyDesserts, &tuning.mediumDesserts, &tuning.hardDesserts, &tuning.easyFruits,
                       &tuning.mediumFruits, &tuning.hardFruits}) {
        ASSERT_FALSE(list->empty());
        // The area check catches outlines that are empty or collapsed to a line, which couldn't be
        // cut into shares.
        for (const auto& shape : *list) EXPECT_GT(Engine::Polygon2D::Area(shape.outline), 0.1f) << shape.name;
    }
    EXPECT_GT(tuning.hardDesserts[0].outline.size(), 4u) << "the hard desserts are not simple squares";
}

// At the keyboard the hint, offered once a line is drawn, is a Tab away from the confirmation.
TEST_F(DivideTheDessertTest, AtTheKeyboardTabReachesTheHintOnceALineIsDrawn) {
    Player().AddCoins(100);
    ASSERT_NE(UseTheKeyboard(), nullptr);
    Play(QOVA::Model::Difficulty::Easy, {0, 1});
    game->SetTimesCanCheat(-1);
    Selector()->SetAngle(90);
    app.RunFrame();
    events->KeyDown(SDLK_RETURN);
    // The frame between the two presses lets the marker settle at the opposite end before it is
    // fixed.
    app.RunFrame();
    events->KeyDown(SDLK_RETURN);
    app.RunFrames(2);
    ASSERT_TRUE(game->CanCheat());
    Engine::GameObject* hint = game->CheatButton()->GetGameObject();
    // Stops after six tabs, so a focus order that misses the hint ends in the failed ASSERT below
    // and not in an endless loop.
    for (int tab = 0; tab < 6 && events->CurrentSelectedGameObject() != hint; ++tab) {
        events->KeyDown(SDLK_TAB);
        app.RunFrame();
    }
    ASSERT_EQ(events->CurrentSelectedGameObject(), hint) << "Tab reaches the hint";
    // The hint is bought through the focused button with Return, the same key that fixed the ends
    // of the line.
    events->KeyDown(SDLK_RETURN);
    app.RunFrames(2);
    EXPECT_TRUE(game->IsCheating());
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
}

// At the keyboard the hint has its own key, shown on the hint button, and the keys stay where they were.
TEST_F(DivideTheDessertTest, AtTheKeyboardTheHintKeyShownOnTheButtonBuysTheHint) {
    Player().AddCoins(100);
    ASSERT_NE(UseTheKeyboard(), nullptr);
    Play(QOVA::Model::Difficulty::Easy, {0, 1});
    game->SetTimesCanCheat(-1);
    GameObject* circle = Selector()->GetGameObject();
    ASSERT_EQ(events->CurrentSelectedGameObject(), circle);
    // Pressed before any line is drawn, the key has nothing to buy and must take neither coins nor
    // focus.
    QOVATest::TapControl(app, *Engine::Keyboard::Current()->Key("h"));
    EXPECT_FALSE(game->IsCheating()) << "no line yet, no hint to buy";
    EXPECT_EQ(Player().Coins(), 100);
    EXPECT_EQ(events->CurrentSelectedGameObject(), circle) << "the key moves no focus off the circle";

    Selector()->SetAngle(90);
    app.RunFrame();
    QOVATest::PressKey(app, SDLK_RETURN);
    QOVATest::PressKey(app, SDLK_RETURN);
    app.RunFrames(2);
    ASSERT_TRUE(game->CanCheat());
    GameObject* confirm = game->GetParts().confirmSliceButton->GetGameObject();
    ASSERT_EQ(events->CurrentSelectedGameObject(), confirm);
    // The label is fetched once and read again after each change of device, since it is the text
    // that changes and not the object.
    Engine::UI::Label* caption = game->CheatButton()->UIButton()->Label();
    EXPECT_NE(caption->Text().find("Key_H"), std::string::npos) << caption->Text();
    EXPECT_NE(caption->Text().find("Hint"), std::string::npos) << caption->Text();
    Shot("minigame_dessert_hint_key.png");

    // The pad shows its own button for the same hint, and the keys theirs again once touched.
    Engine::InputSystem::Press(pad->ButtonNorth());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonNorth());
    app.RunFrame();
    ASSERT_EQ(root->manager->CurrentInputType(), QOVA::InputType::Gamepad);
    EXPECT_NE(caption->Text().find("Xbox_X"), std::string::npos) << caption->Text();
    ASSERT_NE(UseTheKeyboard(), nullptr);
    EXPECT_NE(caption->Text().find("Key_H"), std::string::npos) << caption->Text();
    // The focus is set by hand after the trip to the pad and back, so the last check starts from a
    // known place.
    events->SetSelectedGameObject(confirm);

    // The same key that did nothing earlier now buys the hint, because a line is waiting to be
    // confirmed.
    QOVATest::TapControl(app, *Engine::Keyboard::Current()->Key("h"));
    EXPECT_TRUE(game->IsCheating());
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
    EXPECT_EQ(events->CurrentSelectedGameObject(), confirm) << "the keys stay on the confirmation";
}

} // namespace DivideTheDessertMiniGameTests
} // namespace MiniGameTest
