/*
 * Tests the food-flinging game with real physics, from the draw of obstacle and target to the
 * verdict. The main fixture writes small food tables into its own database, builds the game under
 * a root object and plays by mouse, gamepad or keyboard. A round goes from waiting for input
 * through aiming and, except on the gamepad, a wait for the fire button, to the flight, and ends
 * when the food rests or meets a deciding area. Most tests throw for real and then set the food
 * down at the spot they want to judge. A second fixture runs the stand-alone scene over the
 * shipped tables.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/AspectRatioRenderTextureCamera.h"
#include "core/helpers/ISceneLoadedCallback.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "minigames/PhysicsWorldFixture.h"
#include "minigames/SoundLog.h"
#include "minigames/physics/FlingFoodCameraManager.h"
#include "minigames/physics/FlingFoodMiniGame.h"
#include "minigames/physics/FlingFoodMiniGameFoodSplat.h"
#include "minigames/physics/FlingFoodMiniGameProjectile.h"
#include "minigames/physics/FlingFoodMiniGameSubScene.h"
#include "minigames/physics/Projectile.h"
#include "minigames/physics/TrajectoryAim.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "shell/audio/OneShotAudio.h"
#include "support/LogCapture.h"
#include "support/PlayerInput.h"
#include "support/ShippedPack.h"
#include "ui/UIResultLabel.h"
#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace MiniGameTest {
namespace FlingFoodMiniGameTests {

using Platform::Vector2;
using QOVA::FlingFoodMiniGame;
using QOVA::FlingFoodObstacle;
using Result = QOVA::FlingFoodMiniGameResult;
using State = QOVA::FlingFoodInputState;
using Trigger = QOVA::FlingFoodMiniGameTriggerType;
using QOVA::Model::DateVenue;
using QOVA::Model::Difficulty;

// The names in this row are the columns of a food sheet. Each row made by Dish must have the same
// twelve cells in the same order, or values would land under the wrong heading.
const std::vector<std::string> Header{"key",   "Food Type",  "English Translation", "Asset Name",
                                      "hot",   "red meat",   "white meat",          "fish",
                                      "fussy", "vegetarian", "main/dessert",        "bowl/plate"};

// The six zeros fill the columns from "hot" to "vegetarian". The tests vary the key, the sprite
// name that leads to the colour, and the crockery that selects plate or bowl.
std::vector<std::string> Dish(const std::string& key, const std::string& sprite, const std::string& crockery) {
    return {key, "Type", key, sprite, "0", "0", "0", "0", "0", "0", "main", crockery};
}

class FlingFoodMiniGameTest : public PhysicsWorldFixture {
protected:
    void SetUp() override {
        PhysicsWorldFixture::SetUp();
        camera->GetGameObject()->SetActive(false); // the game brings its own camera
        // GenerationTable is pointed at the fixture's own database, so the sheets registered next
        // are the ones the game reads. TearDown must undo this before the member is destroyed.
        QOVA::Model::GenerationTable::UseDatabase(&db);
        Sheet("british_food",
              {Dish("#food_british_01", "fish_and_chips", "plate"), Dish("#food_british_02", "soup", "bowl"),
               Dish("#food_british_03", "odd", ""), Dish("#food_british_04", "pudding", "plate")});
        Sheet("japanese_food", {Dish("#food_japanese_01", "ramen", "bowl")});
        // The colours are keyed by sprite name, not by food key. "odd" has no row here and
        // "pudding" has text that is no colour, which gives the two ways of ending up with the
        // grey fallback.
        Table("food_colors", {{"sprite", "color"},
                              {"fish_and_chips", "#E0B040"},
                              {"soup", "#C05020"},
                              {"pudding", "not a colour"},
                              {"ramen", "#F0E0C0"}});
        strings = QOVATest::ShippedStrings();
        strings->AddString(FlingFoodMiniGame::InstructionKey, "Pull back the fork and let go!");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        root = Engine::GameObject::Create("FlingScene");
        game = QOVA::FlingFoodMiniGameSubScene::BuildGame(root);
        // No scene is loaded, so the callbacks are run by hand. Passing true takes in components
        // on inactive objects, which would otherwise miss their set-up.
        for (auto* callback : root->GetComponentsInChildren<QOVA::ISceneLoadedCallback>(true))
            callback->OnSceneLoaded();
        game->OnComplete = [this](Result r) { results.push_back(r); };
        food = game->GetParts().flingFoodProjectile;
        state->Player.AddCoins(100);
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->Venue = DateVenue::British;
        state->Date->ChosenFoodKey = "#food_british_01";
        UseMouse();
    }
    // The strings, the table database and the catalogue are shared beyond this fixture. They are
    // released before the base is torn down, so that the next test does not read this one's data.
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        QOVA::CustomizationCatalogue::Instance().Forget();
        PhysicsWorldFixture::TearDown();
    }
    void Table(const std::string& name, std::vector<std::vector<std::string>> rows) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        table->name = name;
        table->arrayData = std::move(rows);
        db.RegisterTable(table);
    }
    void Sheet(const std::string& name, std::vector<std::vector<std::string>> dishes) {
        // The heading goes in as the first row, ahead of the dishes, so callers pass dishes alone.
        // Table takes the rows as they are, which is why food_colors brings a heading of its own.
        dishes.insert(dishes.begin(), Header);
        Table(name, std::move(dishes));
    }
    void SetUpGame(Difficulty difficulty = Difficulty::Easy) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = difficulty;
        // A finished game switches its object off, so it is switched on again before each Setup to
        // let one test play several times.
        game->GetGameObject()->SetActive(true);
        game->Setup(params);
    }
    // Up to the first round waiting for the pull.
    void Play(Difficulty difficulty = Difficulty::Easy) {
        SetUpGame(difficulty);
        game->Show(true);
        WaitForRound();
    }
    void WaitForRound() {
        // Both conditions are needed: the state says that the round has begun, and CanShoot says
        // that the projectile will accept a pull.
        ASSERT_TRUE(app.RunUntil(
            [&] { return game->InputState() == State::WaitingForInput && game->GetProjectile()->CanShoot(); }, 400));
    }
    Vector2 ToScreenPoint(Vector2 world) const {
        Engine::Camera* c = game->GetParts().followCamera->GetCamera();
        // Viewport coordinates run from 0 to 1, so they are scaled by the screen size: (0.5, 0.25)
        // on a screen of 1280 by 540 becomes the point (640, 135).
        Platform::Vector3 v = c->WorldToViewportPoint({world.x, world.y, 0});
        return {v.x * static_cast<float>(Engine::Screen::Width()), v.y * static_cast<float>(Engine::Screen::Height())};
    }
    Vector2 FoodAt() const {
        Platform::Vector3 p = food->GetTransform().Position();
        return {p.x, p.y};
    }
    // Pulls back from the food by the world offset and lets go.
    void Pull(Vector2 offset) {
        // The start is read once, before the press, and the end point is worked out from it, so
        // the food's own movement during the pull does not change the length of the drag.
        const Vector2 at = FoodAt();
        MoveMouse(ToScreenPoint(at));
        Engine::InputSystem::Press(mouse->LeftButton());
        app.RunFrame();
        // The shot goes opposite to the pull: an offset of (-0.9, -0.9), down and to the left,
        // sends the food up and to the right at 45 degrees.
        MoveMouse(ToScreenPoint(at + offset));
        Engine::InputSystem::Release(mouse->LeftButton());
        app.RunFrame();
    }
    // A short throw: its look-ahead meets the table, not the candidate, so nobody ducks.
    void Throw() {
        Pull({-0.9f, -0.9f});
        // Under mouse control a release does not throw. It leads to a state in which the fire
        // button has to be pressed, and a pull that failed to register would stop here.
        ASSERT_EQ(game->InputState(), State::AwaitingFire);
        game->GetParts().fireButton->Button()->onClick.Invoke();
        ASSERT_TRUE(app.RunUntil([&] { return game->InputState() == State::Fired; }, 60));
        // Waiting until the food counts as moved means that callers can set it down elsewhere
        // straight away and still have it treated as a throw in progress.
        ASSERT_TRUE(app.RunUntil([&] { return food->HasMoved(); }, 10));
    }
    // Puts the flying food down where it will come to rest.
    void DropFoodAt(Vector2 world) {
        Engine::Rigidbody2D* body = food->Body();
        food->GetTransform().SetPosition({world.x, world.y, 0});
        // The speed is cleared so that the food drops from the chosen point under gravity instead
        // of flying on. A test that wants a push must set its velocity after this call.
        body->SetVelocity({});
    }
    // The first active object of that name below the scene (the meal's own dish for the plate area).
    static Engine::GameObject* Find(Engine::Transform& at, const std::string& name) {
        for (int i = 0; i < at.ChildCount(); ++i) {
            Engine::GameObject* child = at.GetChild(i)->GetGameObject();
            // An inactive child is skipped together with everything below it, so of two objects
            // with the same name under plate and bowl, the one belonging to the dish in use is
            // found. The search goes depth first and returns null when nothing matches.
            if (!child->ActiveSelf()) continue;
            if (child->Name() == name) return child;
            if (Engine::GameObject* found = Find(child->GetTransform(), name)) return found;
        }
        return nullptr;
    }
    Engine::GameObject* Named(const std::string& name) {
        Engine::GameObject* found = Find(root->GetTransform(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    Vector2 WorldOf(const std::string& name) {
        Platform::Vector3 p = Named(name)->GetTransform().Position();
        return {p.x, p.y};
    }
    void Shot(const std::string& name) {
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }

    QOVA::SpreadsheetDatabase db;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    Engine::GameObject* root = nullptr;
    FlingFoodMiniGame* game = nullptr;
    QOVA::FlingFoodMiniGameProjectile* food = nullptr;
    std::vector<Result> results;
};

TEST(FlingFoodObstacles, EachVenueOffersSaltPepperAndItsOwnCondiments) {
    using O = FlingFoodObstacle;
    struct Case {
        DateVenue venue;
        std::vector<O> offered;
    };
    // The expected lists are compared in order as well as content. Unknown and South African share
    // the British set, and Swedish has nothing beyond salt and pepper.
    for (const Case& c :
         {Case{DateVenue::British, {O::Salt, O::Pepper, O::Ketchup, O::Mustard}},
          Case{DateVenue::Unknown, {O::Salt, O::Pepper, O::Ketchup, O::Mustard}},
          Case{DateVenue::SouthAfrican, {O::Salt, O::Pepper, O::Ketchup, O::Mustard}},
          Case{DateVenue::Greek, {O::Salt, O::Pepper, O::OliveOil}},
          Case{DateVenue::Thai, {O::Salt, O::Pepper, O::SoySauce}},
          Case{DateVenue::Indian, {O::Salt, O::Pepper, O::HotSauce}}, Case{DateVenue::Swedish, {O::Salt, O::Pepper}}}) {
        SCOPED_TRACE(static_cast<int>(c.venue));
        EXPECT_EQ(FlingFoodMiniGame::OfferedObstacles(c.venue), c.offered);
    }
}

TEST_F(FlingFoodMiniGameTest, TheObstacleFollowsTheVenueAndTheTargetStandsBeyondIt) {
    struct Case {
        DateVenue venue;
        const char* key;
    };
    for (Case c : {Case{DateVenue::British, "#food_british_01"}, Case{DateVenue::Japanese, "#food_japanese_01"}}) {
        SCOPED_TRACE(static_cast<int>(c.venue));
        state->Date->Venue = c.venue;
        state->Date->ChosenFoodKey = c.key;
        std::set<FlingFoodObstacle> seen;
        // Obstacle and positions are drawn anew in each Setup. Twelve plays give the range checks
        // a fair sample and make it very unlikely that one and the same obstacle comes up
        // throughout.
        for (int play = 0; play < 12; ++play) {
            SetUpGame();
            const auto offered = FlingFoodMiniGame::OfferedObstacles(c.venue);
            EXPECT_NE(std::find(offered.begin(), offered.end(), game->ObstacleKind()), offered.end());
            seen.insert(game->ObstacleKind());
            ASSERT_NE(game->Obstacle(), nullptr);
            EXPECT_EQ(game->Obstacle()->GetTransform().Parent(), &game->GetParts().obstaclesParentGO->GetTransform());
            const float x = game->Obstacle()->GetTransform().LocalPosition().x;
            const QOVA::FlingFoodTuning& t = game->Tuning();
            EXPECT_GE(x, t.obstacleLocalPosMinMaxX.x);
            EXPECT_LE(x, t.obstacleLocalPosMinMaxX.y);
            const float targetX = game->Target()->GetTransform().LocalPosition().x;
            // The distance rule applies as long as the target is not held back by its limit. If
            // the limit were 5, the obstacle at 3 and the drawn distance 3, the target would stop
            // at 5 instead of 6, and its distance of 2 could lie below the minimum.
            if (targetX < t.maxTargetPositionX - 1e-4f) {
                EXPECT_GE(targetX - x, t.minMaxTargetDistanceFromObstacle.x - 1e-4f);
                EXPECT_LE(targetX - x, t.minMaxTargetDistanceFromObstacle.y + 1e-4f);
            }
            EXPECT_LE(targetX, t.maxTargetPositionX + 1e-4f);
            app.RunFrame();
        }
        EXPECT_GE(seen.size(), 2u) << "the draw varies between plays";
    }
    Shot("minigame_flingfood_setup.png");
}

TEST_F(FlingFoodMiniGameTest, TheMealDecidesPlateOrBowlColourAndTheScaleFollowsTheDifficulty) {
    struct Case {
        const char* key;
        int difficulty;
        bool bowl;
        std::size_t scale;
        Platform::Color colour;
    };
    const Platform::Color grey{0.5f, 0.5f, 0.5f, 1};
    // Difficulty 2 takes the second scale and 3 the third, while 0, 1 and the out-of-range 9 fall
    // back to the first. A key missing from the sheet, such as the one ending in 99, gives a plate
    // and grey food.
    for (Case c : {Case{"#food_british_01", 0, false, 0, {0xE0 / 255.0f, 0xB0 / 255.0f, 0x40 / 255.0f, 1}},
                   Case{"#food_british_02", 3, true, 2, {0xC0 / 255.0f, 0x50 / 255.0f, 0x20 / 255.0f, 1}},
                   Case{"#food_british_02", 2, true, 1, {0xC0 / 255.0f, 0x50 / 255.0f, 0x20 / 255.0f, 1}},
                   Case{"#food_british_03", 1, false, 0, grey}, Case{"#food_british_99", 9, false, 0, grey},
                   Case{"", 3, false, 2, grey}}) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.difficulty);
        state->Date->ChosenFoodKey = c.key;
        SetUpGame(static_cast<Difficulty>(c.difficulty));
        EXPECT_EQ(game->IsBowlMeal(), c.bowl);
        // Plate and bowl exclude each other, and the spoon goes with the bowl.
        EXPECT_EQ(game->GetParts().bowlGO->ActiveSelf(), c.bowl);
        EXPECT_EQ(game->GetParts().plateGO->ActiveSelf(), !c.bowl);
        EXPECT_EQ(game->GetParts().spoonSpriteRenderer->GetGameObject()->ActiveSelf(), c.bowl);
        // Plates and bowls have scale lists of their own, so the index from the case is looked up
        // in the list that fits the meal.
        const auto& scales = c.bowl ? game->Tuning().bowlScaleForDifficultyLevels
                                    : game->Tuning().plateScaleForDifficultyLevels;
        const Platform::Vector3 scale = game->Target()->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scales[c.scale].x);
        EXPECT_FLOAT_EQ(scale.y, scales[c.scale].y);
        EXPECT_NEAR(game->FoodColor().r, c.colour.r, 1e-3f);
        EXPECT_NEAR(game->FoodColor().g, c.colour.g, 1e-3f);
        EXPECT_EQ(game->GetParts().forkFoodSpriteRenderer->color, game->FoodColor());
        EXPECT_EQ(game->GetParts().backgroundFoodSpriteRenderers[1]->color, game->FoodColor());
    }
    // The capture is opened before Setup, because the colour is parsed there and the message would
    // otherwise be missed. The log names the bad text, the food key and the sprite, and the colour
    // still ends as the grey fallback.
    QOVATest::LogCapture log;
    state->Date->ChosenFoodKey = "#food_british_04";
    SetUpGame();
    EXPECT_TRUE(log.Contains("Failed to parse color not a colour for food #food_british_04 (pudding)"));
    EXPECT_EQ(game->FoodColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(FlingFoodMiniGameTest, TheFlightEndsAfterEightStillChecksAndMovementRestartsTheCount) {
    SetUpGame();
    food->GetGameObject()->SetActive(true);
    // The food is used without a throw here, so it is activated and reset by hand before a
    // velocity is given to it.
    food->ResetForNextTurn();
    std::vector<Trigger> finished;
    auto sub = food->OnFinishedMoving.Subscribe([&](Trigger t) { finished.push_back(t); });
    // A body drifting slower than the still speed, with nothing to stop it.
    food->GetTransform().SetPosition({-8, 6, 0});
    food->Body()->SetVelocity({0.05f, 0});
    app.RunFrame();
    ASSERT_TRUE(food->HasMoved());
    // One check every tenth of a second.
    ASSERT_TRUE(app.RunUntil([&] { return food->StillChecks() == 4; }, 40));
    // A speed of 0.5 counts as movement and 0.05 does not. After four still checks the faster
    // speed brings the counter back to 0, so still moments have to follow one another to end the
    // flight.
    food->Body()->SetVelocity({0.5f, 0});
    ASSERT_TRUE(app.RunUntil([&] { return food->StillChecks() == 0; }, 10)) << "moving again starts the count over";
    food->Body()->SetVelocity({0.05f, 0});
    // Seven still checks must not end the flight; the eighth does. The empty list after this wait
    // fixes the limit from below, and the wait that follows fixes it from above.
    ASSERT_TRUE(app.RunUntil([&] { return food->StillChecks() == 7; }, 70));
    EXPECT_TRUE(finished.empty());
    ASSERT_TRUE(app.RunUntil([&] { return !finished.empty(); }, 10));
    // The food touched no area on its way, so the end is reported with Unknown, and the component
    // switches itself off.
    EXPECT_EQ(finished, (std::vector<Trigger>{Trigger::Unknown}));
    EXPECT_TRUE(food->HasFinished());
    EXPECT_FALSE(food->Enabled());
}

TEST_F(FlingFoodMiniGameTest, APullAimsTheForkAndAReleaseWaitsForFire) {
    Play();
    EXPECT_EQ(game->GetParts().belvyMessageTitle->CurrentTitleText(), "Pull back the fork and let go!");
    EXPECT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    const Vector2 at = FoodAt();
    MoveMouse(ToScreenPoint(at));
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    MoveMouse(ToScreenPoint(at + Vector2{-1.5f, -1.5f}));
    EXPECT_EQ(game->InputState(), State::Aiming);
    // The fork's rotation must exceed its starting value by more than one degree, so a slight
    // drift would not pass for aiming.
    EXPECT_GT(game->GetParts().forkTransform->LocalRotation(), game->Tuning().forkStartRotation + 1);
    EXPECT_FALSE(game->GetParts().pullIndicator->GetGameObject()->ActiveSelf());
    RunSeconds(0.5); // the banner bows out while the player aims
    Shot("minigame_flingfood_aiming.png");
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    EXPECT_EQ(game->InputState(), State::AwaitingFire);
    EXPECT_TRUE(game->GetParts().fireButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(game->GetParts().nudgeLeftButton->GetGameObject()->ActiveSelf());
    const float before = QOVA::Projectile::SignedAngle(game->GetProjectile()->shotVelocity);
    game->GetParts().nudgeLeftButton->Button()->onClick.Invoke();
    // One press on the left nudge turns the prepared shot by 2 degrees, for example from 45 to 47.
    // It changes the stored velocity without throwing.
    EXPECT_NEAR(QOVA::Projectile::SignedAngle(game->GetProjectile()->shotVelocity), before + 2, 0.01f);
    game->GetParts().cancelButton->Button()->onClick.Invoke();
    // Cancelling returns to the waiting state with the pull indicator shown again, and Shot stays
    // false, so the round can be aimed afresh.
    EXPECT_EQ(game->InputState(), State::WaitingForInput);
    EXPECT_FALSE(game->GetParts().fireButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(game->GetParts().pullIndicator->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->GetProjectile()->Shot());
}

TEST_F(FlingFoodMiniGameTest, LandingOnThePlateAndRollingOffFailsAndTheThirdFailureEnds) {
    Play();
    QOVATest::LogCapture log;
    // First throw: it touches the plate's area, then rolls off onto the table.
    Throw();
    std::vector<Trigger> changes;
    // Subscribed after the throw, so that the list starts with what happens once the food has been
    // set down.
    auto sub = food->OnTriggerChanged.Subscribe([&](Trigger t) { changes.push_back(t); });
    const Vector2 plate = WorldOf("PlateArea");
    DropFoodAt(plate);
    // A hop over the lip: the plate keeps food that only rolls.
    food->Body()->SetVelocity({-3, 3.5f});
    ASSERT_TRUE(app.RunUntil([&] { return food->HasFinished(); }, 400));
    EXPECT_EQ(changes, (std::vector<Trigger>{Trigger::Plate, Trigger::Unknown}));
    EXPECT_TRUE(log.Contains("Entered Trigger PlateArea"));
    EXPECT_TRUE(log.Contains("Exited Trigger PlateArea"));
    // The failure is counted with a delay after the food has come to rest, and this wait covers
    // it. One failure alone must not yet produce a result.
    RunSeconds(1.1);
    EXPECT_EQ(game->NumFailures(), 1);
    EXPECT_TRUE(results.empty());
    // Two more on the table.
    for (int failure = 2; failure <= 3; ++failure) {
        WaitForRound();
        EXPECT_TRUE(game->PreviousTrajectoryAim() != nullptr) << "the last arc stays as a guide";
        Throw();
        // This point lies over the table, away from plate and candidate, so the round ends as a
        // plain miss.
        DropFoodAt({-1, -1.8f});
        ASSERT_TRUE(app.RunUntil([&] { return food->HasFinished(); }, 400));
        RunSeconds(1.1);
        EXPECT_EQ(game->NumFailures(), failure);
    }
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 400));
    EXPECT_EQ(results, (std::vector<Result>{Result::DroppedOnTable}));
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    // Three more seconds pass so that a further round or a repeated report would show up as a
    // second entry.
    RunSeconds(3);
    EXPECT_EQ(results.size(), 1u) << "no fourth throw";
}

TEST_F(FlingFoodMiniGameTest, TwoFailuresThenThePlateWinsAndReportsTheDilemma) {
    Play();
    for (int failure = 1; failure <= 2; ++failure) {
        Throw();
        DropFoodAt({-1, -1.8f});
        // Waiting for the failure count before the next round keeps the throws apart. WaitForRound
        // alone would not show that the miss had been counted.
        ASSERT_TRUE(app.RunUntil([&] { return game->NumFailures() == failure; }, 400));
        WaitForRound();
    }
    // The portions in the background shrink as throws are used. After two misses the one at index
    // 1 has practically no width left.
    EXPECT_FALSE(game->GetParts().backgroundFoodSpriteRenderers[1]->GetTransform().LocalScale().x > 0.01f)
        << "both portions are used up";
    QOVATest::LogCapture log;
    Throw();
    DropFoodAt(WorldOf("PlateArea"));
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 600));
    EXPECT_EQ(results, (std::vector<Result>{Result::OnPlate}));
    // The log is the evidence that the win reached the dilemma, which is named by this key.
    EXPECT_TRUE(log.Contains("#shareMeal"));
}

TEST_F(FlingFoodMiniGameTest, TheMouthWinsAndUnlocksItsAchievement) {
    Play();
    Throw();
    DropFoodAt(WorldOf("CandidateMouthArea"));
    // The limit here is far below the 400 allowed for food that has to lie still on the table,
    // since food in the mouth ends its flight without that wait.
    ASSERT_TRUE(app.RunUntil([&] { return food->HasFinished(); }, 30));
    EXPECT_FALSE(food->GetGameObject()->ActiveSelf()) << "eaten";
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 400));
    EXPECT_EQ(results, (std::vector<Result>{Result::InMouth}));
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked(FlingFoodMiniGame::MouthAchievement));
}

TEST_F(FlingFoodMiniGameTest, HittingTheCandidateLeavesASplatInTheFoodsColour) {
    Play();
    Throw();
    DropFoodAt(WorldOf("CandidateBodyArea"));
    ASSERT_TRUE(app.RunUntil([&] { return food->HasFinished(); }, 30));
    QOVA::FlingFoodMiniGameFoodSplat* splat = game->GetParts().foodSplat;
    EXPECT_TRUE(splat->GetGameObject()->ActiveSelf());
    // The splat takes its colour from the meal, so it is compared with the game's own food colour
    // and not with a fixed value.
    EXPECT_EQ(splat->SpriteRenderer()->color, game->FoodColor());
    const Platform::Vector3 local = splat->GetTransform().LocalPosition();
    // The splat's position is drawn within limits, so the test checks it against the lower limit
    // for y and the upper limit for x.
    EXPECT_GE(local.y, splat->MinMaxLocalPosY().x);
    EXPECT_LE(local.x, splat->MinMaxLocalPosX().y);
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 400));
    EXPECT_EQ(results, (std::vector<Result>{Result::HitCandidate}));
}

// Each case pairs the place where a throw ends with the verdict and the one sound that belongs to
// it.
struct VerdictSoundCase {
    const char* area; // where the throw ends; none for three throws onto the table
    Result result;
    const char* sound;
};

class FlingFoodVerdictSoundTest : public FlingFoodMiniGameTest,
                                  public ::testing::WithParamInterface<VerdictSoundCase> {};

// The result label sounds the verdict as it moves in; the game adds no second one, right or wrong.
TEST_P(FlingFoodVerdictSoundTest, TheVerdictSoundPlaysOnce) {
    const VerdictSoundCase& c = GetParam();
    // The audio events are bound before play begins, while the sound log is opened after it, so
    // sounds from the set-up and the intro are not counted.
    QOVA::OneShotAudio::BindEvents();
    Play();
    SoundLog sounds;
    if (c.area) {
        Throw();
        DropFoodAt(WorldOf(c.area));
    } else {
        // The failed rounds have their own sound; only the last one gives the Wrong verdict.
        for (int failure = 1; failure <= 3; ++failure) {
            // Play has already waited for the first round, so the wait is needed from the second
            // throw on.
            if (failure > 1) WaitForRound();
            Throw();
            DropFoodAt({-1, -1.8f});
            ASSERT_TRUE(app.RunUntil([&] { return game->NumFailures() == failure; }, 400));
        }
        // Three misses give the round sound twice, for the first and the second. The third ends
        // the game and has the negative verdict instead.
        EXPECT_EQ(sounds.Count("FlingFoodFailRoundSFX"), 2);
    }
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 600));
    EXPECT_EQ(results, std::vector<Result>{c.result});
    // The log is narrowed to the two verdict sounds and compared with a list of one, so a repeat
    // fails as surely as the wrong sound.
    EXPECT_EQ(sounds.Only({"PositiveResultSFX", "NegativeResultSFX"}), std::vector<std::string>{c.sound});
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FlingFoodVerdictSoundTest,
    ::testing::Values(VerdictSoundCase{"PlateArea", Result::OnPlate, "PositiveResultSFX"},
                      VerdictSoundCase{"CandidateMouthArea", Result::InMouth, "PositiveResultSFX"},
                      VerdictSoundCase{"CandidateBodyArea", Result::HitCandidate, "NegativeResultSFX"},
                      VerdictSoundCase{"OverHead", Result::ThrownOverCandidate, "NegativeResultSFX"},
                      VerdictSoundCase{nullptr, Result::DroppedOnTable, "NegativeResultSFX"}),
    [](const ::testing::TestParamInfo<VerdictSoundCase>& info) {
        // A null area cannot be made into a string, so that case gets a name of its own.
        // GoogleTest needs names that are unique and free of spaces and punctuation.
        return std::string(info.param.area ? info.param.area : "ThreeThrowsOntoTheTable");
    });

// Food thrown at the middle of the candidate's plate along the ballistic arc for the launch angle
// (the condiment taken away, so only the plate decides) lands there and stays.
class FlingFoodAimedThrowTest : public FlingFoodMiniGameTest, public ::testing::WithParamInterface<float> {};

TEST_P(FlingFoodAimedThrowTest, AnAimedThrowLandsOnThePlateAndStays) {
    const float degrees = GetParam();
    Play();
    // The whole group of obstacles is switched off after Play, since Setup has placed one by then.
    game->GetParts().obstaclesParentGO->SetActive(false);
    // This pull serves to reach the state in which firing is possible; its velocity is replaced
    // below.
    Pull({-0.9f, -0.9f});
    ASSERT_EQ(game->InputState(), State::AwaitingFire);
    // Aimed from where the food leaves the fork at the top of the plate's floor.
    const Vector2 from = FoodAt();
    const Platform::Vector3 dish = Named("CandidatePlate")->GetTransform().Position();
    const Vector2 to{dish.x, dish.y + 0.12f + 0.15f};
    // Gravity points down and is negative, so the sign is turned to give the positive g of the
    // formula, scaled by the food's own gravity factor.
    const float g = -Engine::Physics2D::Gravity().y * food->Body()->GravityScale();
    const float angle = degrees * 3.14159265f / 180, dx = to.x - from.x, dy = to.y - from.y;
    // Solves y = x tan(a) - g x^2 / (2 v^2 cos^2(a)) for the speed v that passes through the
    // target. For 45 degrees, g = 9.81, dx = 4 and dy = 0, v^2 is 9.81 * 16 / 4 = 39.24 and v is
    // about 6.26. The target must lie below the launch line, so dx tan(a) has to exceed dy, or
    // there is no real root.
    const float speed = std::sqrt(g * dx * dx / (2 * std::cos(angle) * std::cos(angle) * (dx * std::tan(angle) - dy)));
    game->GetProjectile()->shotVelocity = {speed * std::cos(angle), speed * std::sin(angle)};
    std::vector<Trigger> ends;
    // The trigger reported at the end is recorded separately from the verdict, so a failure shows
    // whether the landing or its evaluation went wrong.
    auto sub = food->OnFinishedMoving.Subscribe([&](Trigger t) { ends.push_back(t); });
    game->GetParts().fireButton->Button()->onClick.Invoke();
    ASSERT_TRUE(app.RunUntil([&] { return food->HasFinished(); }, 900));
    EXPECT_EQ(ends, std::vector<Trigger>{Trigger::Plate}) << "came to rest at " << FoodAt().x << ", " << FoodAt().y;
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 600));
    EXPECT_EQ(results, std::vector<Result>{Result::OnPlate});
}

INSTANTIATE_TEST_SUITE_P(LaunchAngles, FlingFoodAimedThrowTest,
                         ::testing::Values(20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // The angle is cut to a whole number because std::to_string on a
                             // float would add a decimal point, which a test name may not contain.
                             // 20.0 becomes "20Degrees".
                             return std::to_string(static_cast<int>(info.param)) + "Degrees";
                         });

TEST_F(FlingFoodMiniGameTest, AHintInTheFirstRoundKeepsTheLongerArcAndIsNotOfferedAgain) {
    Play();
    game->OnCheat();
    // The hint costs 20 of the 100 coins given in SetUp.
    EXPECT_EQ(state->Player.Coins(), 80);
    EXPECT_EQ(game->GetParts().trajectoryAim->Dots(), game->Tuning().cheatTrajectoryNumDots);
    EXPECT_FLOAT_EQ(game->GetParts().trajectoryAim->DotSpread(), game->Tuning().cheatTrajectoryDotSpread);
    Throw();
    DropFoodAt({-1, -1.8f});
    ASSERT_TRUE(app.RunUntil([&] { return game->NumFailures() == 1; }, 400));
    WaitForRound();
    // After a missed round the hint must still be in force: the longer dotted arc stays and the
    // button that sells it is gone.
    EXPECT_TRUE(game->UsedCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->GetParts().trajectoryAim->Dots(), game->Tuning().cheatTrajectoryNumDots);
    Pull({-1.5f, -1.5f});
    int shown = 0;
    // Dots are counted by whether they are really visible during a pull, since the configured
    // number alone does not prove that more of the arc is drawn.
    for (const auto& dot : game->GetParts().trajectoryAim->DotList()) shown += dot.gameObject->ActiveInHierarchy();
    EXPECT_GT(shown, game->Tuning().dots) << "the longer preview";
    Shot("minigame_flingfood_hint.png");
}

TEST_F(FlingFoodMiniGameTest, AGamepadReleaseFiresWithoutTheButtons) {
    Play();
    UsePad();
    // The projectile's own handlers are called directly in place of a stick, so the test covers
    // what the game does with a pull and a release once the gamepad is the device in use.
    game->GetProjectile()->OnPointerMoved({-0.6f, -0.6f});
    ASSERT_EQ(game->InputState(), State::Aiming);
    game->GetProjectile()->OnDragEnd();
    // With the gamepad the state for the fire button is passed over, and the throw follows without
    // another press.
    EXPECT_NE(game->InputState(), State::AwaitingFire);
    EXPECT_FALSE(game->GetParts().fireButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(app.RunUntil([&] { return game->InputState() == State::Fired; }, 60));
}

// A player with only a keyboard: the fork takes the keys, the held arrows pull it back, Return lets go and
// the fire button takes the keys from there.
TEST_F(FlingFoodMiniGameTest, AtTheKeyboardTheArrowsPullTheForkAndReturnLetsGo) {
    // A tap on a key before play makes the keyboard the device in use, so the fork is already
    // selected when the round begins.
    Tap(*keyboard->Key("leftShift"));
    Play();
    Engine::GameObject* fork = food->GetGameObject();
    ASSERT_EQ(events->CurrentSelectedGameObject(), fork) << "the fork holds the keys";
    // Two routes are used in this test: KeyDown sends single key events to the selected object,
    // while Press and Release on the keyboard hold a key down over several frames.
    events->KeyDown(SDLK_RETURN);
    events->KeyDown(SDLK_UP);
    EXPECT_EQ(game->InputState(), State::WaitingForInput) << "nothing pulled, nothing to let go";
    EXPECT_EQ(events->CurrentSelectedGameObject(), fork) << "the arrows move no focus off the fork";

    Engine::InputSystem::Press(*keyboard->Key("leftArrow"));
    Engine::InputSystem::Press(*keyboard->Key("downArrow"));
    RunSeconds(0.4);
    ASSERT_EQ(game->InputState(), State::Aiming);
    EXPECT_GT(game->GetParts().forkTransform->LocalRotation(), game->Tuning().forkStartRotation + 1);
    Engine::InputSystem::Release(*keyboard->Key("leftArrow"));
    Engine::InputSystem::Release(*keyboard->Key("downArrow"));
    // Two frames let the release take effect before the rotation is read, so that the later
    // comparison starts from a settled value.
    app.RunFrames(2);
    const float pulled = game->GetParts().forkTransform->LocalRotation();
    RunSeconds(0.3);
    EXPECT_EQ(game->InputState(), State::Aiming) << "the pull stays where the keys left it";
    EXPECT_FLOAT_EQ(game->GetParts().forkTransform->LocalRotation(), pulled);
    const float angle = QOVA::Projectile::SignedAngle(game->GetProjectile()->shotVelocity);
    // Both arrows were held for the same time, so the pull has equal parts down and left, and the
    // opposite direction is 45 degrees.
    EXPECT_NEAR(angle, 45, 0.5f) << "pulled down and left, it flies up and right";

    events->KeyDown(SDLK_RETURN);
    ASSERT_EQ(game->InputState(), State::AwaitingFire);
    // Return does two different things in a row: on the fork it lets go, and that moves the
    // selection to the fire button, where the next Return throws.
    ASSERT_EQ(events->CurrentSelectedGameObject(), game->GetParts().fireButton->GetGameObject());
    events->KeyDown(SDLK_RETURN);
    ASSERT_TRUE(app.RunUntil([&] { return game->InputState() == State::Fired; }, 60));
}

TEST_F(FlingFoodMiniGameTest, TheIntroShowsTheWholeTableThenReturnsToTheFork) {
    SetUpGame();
    game->Show(true);
    app.RunFrame();
    QOVA::FlingFoodMiniGameFollowCamera* follow = game->GetParts().followCamera;
    const QOVA::FlingFoodTuning& t = game->Tuning();
    // In the first frame the camera is at its widest and stands in the corner xMax, yMin of the
    // bounds for that size. By the time a round waits for input it has come in to the smallest
    // size and the left edge of the other bounds.
    EXPECT_FLOAT_EQ(follow->GetCamera()->orthographicSize, t.maxOrthoSize);
    EXPECT_FLOAT_EQ(follow->GetTransform().LocalPosition().x, t.boundsMaxOrtho.xMax);
    EXPECT_FLOAT_EQ(follow->GetTransform().LocalPosition().y, t.boundsMaxOrtho.yMin);
    Shot("minigame_flingfood_intro.png");
    WaitForRound();
    EXPECT_NEAR(follow->GetCamera()->orthographicSize, t.minOrthoSize, 1e-3f);
    EXPECT_NEAR(follow->GetTransform().LocalPosition().x, t.boundsMinOrtho.xMin, 1e-3f);
    RunSeconds(0.8); // the banner's bounce-in
    Shot("minigame_flingfood_round.png");
}

TEST(FlingFoodCameras, AWideScreenTakesTheWideFrame) {
    using A = QOVA::FlingFoodCameraManager::AspectRatio;
    struct Case {
        int width, height;
        A aspect;
        float backgroundWidth;
    };
    // The wide frame starts at a ratio of exactly 2: 2000 / 1000 takes it, while 1999 / 1000 =
    // 1.999 stays with 16:9. A height of 0 has no ratio and gets the 16:9 frame.
    for (Case c : {Case{2560, 1080, A::Aspect21_9, 2520}, Case{1920, 1080, A::Aspect16_9, 1920},
                   Case{2000, 1000, A::Aspect21_9, 2520}, Case{1999, 1000, A::Aspect16_9, 1920},
                   Case{800, 0, A::Aspect16_9, 1920}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(QOVA::FlingFoodCameraManager::AspectFor(c.width, c.height), c.aspect);
        EXPECT_FLOAT_EQ(QOVA::FlingFoodCameraManager::BackgroundSizeFor(c.width, c.height).x, c.backgroundWidth);
    }
}

TEST_F(FlingFoodMiniGameTest, TheBackgroundFollowsTheScreensShape) {
    auto* manager = root->GetComponentInChildren<QOVA::FlingFoodCameraManager>(true);
    SetUpGame();
    game->Show(false);
    app.RunFrame();
    auto* rawImage = game->GetParts().backgroundRawImage;
    EXPECT_EQ(game->GetParts().renderTextureCamera->GetAspectRatio(),
              QOVA::AspectRatioRenderTextureCamera::AspectRatio::Aspect16_9);
    // 1280 / 540 is about 2.37 and so above 2. The change comes while the game is showing, which
    // tests the switch during play and not just the first choice.
    Engine::Screen::SetResolution(1280, 540, false);
    app.RunFrames(2);
    EXPECT_EQ(game->GetParts().renderTextureCamera->GetAspectRatio(),
              QOVA::AspectRatioRenderTextureCamera::AspectRatio::Aspect21_9);
    EXPECT_FLOAT_EQ(rawImage->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta().x, 2520);
    // The new shape comes with the camera's current render texture, and the image has to point to
    // that one; holding on to the old one would leave it without updates.
    EXPECT_EQ(rawImage->renderTexture, game->GetParts().renderTextureCamera->RenderTexture())
        << "the picture follows the new texture";
    (void)manager;
}

// While the fork holds the keys, the hint's own key, shown on its button, buys it; the fork keeps the keys.
TEST_F(FlingFoodMiniGameTest, AtTheKeyboardTheHintKeyShownOnTheButtonBuysTheHintFromTheFork) {
    Tap(*keyboard->Key("leftShift"));
    Play();
    Engine::GameObject* fork = food->GetGameObject();
    ASSERT_EQ(events->CurrentSelectedGameObject(), fork);
    Engine::UI::Label* caption = game->CheatButton()->UIButton()->Label();
    EXPECT_NE(caption->Text().find("Key_H"), std::string::npos) << caption->Text();
    Shot("minigame_flingfood_hint_key.png");
    // The key goes in through the input system and not as an event to the selected object, which
    // is why the fork can keep the selection while the hint is bought.
    QOVATest::TapControl(app, *keyboard->Key("h"));
    EXPECT_TRUE(game->UsedCheat());
    EXPECT_EQ(state->Player.Coins(), 80);
    EXPECT_EQ(events->CurrentSelectedGameObject(), fork) << "the keys stay on the fork";
    QOVATest::TapControl(app, *keyboard->Key("h"));
    // The second tap changes nothing: 100 - 20 = 80 coins remain, where another purchase would
    // leave 60.
    EXPECT_EQ(state->Player.Coins(), 80) << "one hint a game";
}

} // namespace FlingFoodMiniGameTests
} // namespace MiniGameTest

namespace MiniGameTest {
namespace FlingFoodMiniGameTests {

// The stand-alone scene over the shipped pack: a real candidate behind the table.
class FlingFoodShippedSceneTest : public PhysicsWorldFixture {
protected:
    void SetUp() override {
        PhysicsWorldFixture::SetUp();
        camera->GetGameObject()->SetActive(false);
        // If the tables cannot be loaded, the fatal assertion ends SetUp and GoogleTest skips the
        // test body, though TearDown still runs.
        ASSERT_TRUE(QOVATest::LoadShippedPack(pack));
        QOVA::Model::GenerationTable::UseDatabase(&pack);
        // The catalogue and the colours are shared state that may stem from an earlier test. They
        // are emptied after the database has been switched, and the colours are set up again with
        // the shipped tables in place.
        QOVA::CustomizationCatalogue::Instance().Forget();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        QOVATest::UseShippedTexts();
    }
    void TearDown() override {
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        QOVA::CustomizationCatalogue::Instance().Forget();
        QOVA::ColorData::Clear();
        PhysicsWorldFixture::TearDown();
    }
    void Shot(const std::string& name) {
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }
    // The tables are used through a pointer to this member, so TearDown detaches it before the
    // fixture goes away.
    QOVA::SpreadsheetDatabase pack;
};

TEST_F(FlingFoodShippedSceneTest, TheStandAloneSceneSetsUpADateAndPlaysAgainAfterEachPlay) {
    Engine::GameObject* root = Engine::GameObject::Create("Standalone");
    // The root stays inactive while the game and the scene component are added, so the scene wakes
    // up with its game already below it and can find it.
    root->SetActive(false);
    FlingFoodMiniGame* game = QOVA::FlingFoodMiniGameSubScene::BuildGame(root);
    auto* scene = root->AddComponent<QOVA::FlingFoodMiniGameSubScene>();
    root->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    scene->CreateTestData();
    ASSERT_TRUE(state->Date);
    EXPECT_EQ(state->Date->Venue, DateVenue::British);
    ASSERT_TRUE(state->Candidate());
    // The dish is fixed between the test data and the start of the scene, so the colour check
    // below does not depend on which meal the test data chose.
    state->Date->ChosenFoodKey = "#food_british_01";
    scene->SceneLoaded(0);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
    EXPECT_NE(game->FoodColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1})) << "the shipped colour of the dish";
    RunSeconds(0.6);
    Shot("minigame_flingfood_standalone.png");
    ASSERT_TRUE(app.RunUntil([&] { return game->GetProjectile()->CanShoot(); }, 400));
    // The food put straight into the candidate's mouth ends the play, and the scene starts the next.
    auto* food = game->GetParts().flingFoodProjectile;
    // There is no throw in this test, so the body is made dynamic by hand before the food is put
    // in the mouth.
    food->Body()->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    Engine::GameObject* mouth = nullptr;
    // The mouth is looked up by its trigger type and not by object name, and inactive objects are
    // included in the search.
    for (auto* trigger : root->GetComponentsInChildren<QOVA::FlingFoodMiniGameTrigger>(true))
        if (trigger->TriggerType() == Trigger::CandidateMouth) mouth = trigger->GetGameObject();
    ASSERT_NE(mouth, nullptr);
    food->GetTransform().SetPosition(mouth->GetTransform().Position());
    ASSERT_TRUE(app.RunUntil([&] { return food->HasFinished(); }, 60));
    // The verdict rises to the middle of the screen and fades there, never leaving the screen.
    auto* verdict = Engine::UI::RectTransform::Of(game->GetParts().resultLabel->GetGameObject());
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The two start values are the wrong way round on purpose of the minimum and maximum: if the
    // verdict never became visible, the difference would be minus the screen height and the check
    // after the loop would fail.
    float lowest = height, highest = 0;
    for (int frame = 0; frame < 66; ++frame) {
        app.RunFrame();
        if (!verdict->GetGameObject()->ActiveInHierarchy()) continue;
        const Platform::Rect box = verdict->ScreenRect();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height)
            << "the verdict is on the screen at frame " << frame;
        lowest = std::min(lowest, box.y);
        highest = std::max(highest, box.y);
        if (frame == 35) Shot("minigame_flingfood_inmouth.png");
    }
    EXPECT_GT(highest - lowest, height / 5) << "it flies up";
    EXPECT_NEAR(verdict->AnchoredPosition().y, FlingFoodMiniGame::ResultLabelHeight, 1);
    // The result is first seen as InMouth and then as Unknown again. That return to Unknown is the
    // sign that the scene has set up the next play on its own.
    ASSERT_TRUE(app.RunUntil([&] { return game->Result() == Result::InMouth; }, 400));
    ASSERT_TRUE(app.RunUntil([&] { return game->Result() == Result::Unknown; }, 200)) << "played again";
}

// At the keyboard the hint is a Tab away from the fork, bought with Return, and the keys go back to the fork.
TEST_F(FlingFoodMiniGameTest, AtTheKeyboardTabReachesTheHintAndTheKeysComeBackToTheFork) {
    Tap(*keyboard->Key("leftShift"));
    Play();
    Engine::GameObject* fork = food->GetGameObject();
    ASSERT_EQ(events->CurrentSelectedGameObject(), fork);
    Engine::GameObject* hint = game->CheatButton()->GetGameObject();
    ASSERT_TRUE(hint->ActiveInHierarchy());
    // The number of stops before the hint is not fixed here. Up to six tabs are tried, and the
    // assertion after the loop fails if none of them arrives.
    for (int tab = 0; tab < 6 && events->CurrentSelectedGameObject() != hint; ++tab) {
        events->KeyDown(SDLK_TAB);
        app.RunFrame();
    }
    ASSERT_EQ(events->CurrentSelectedGameObject(), hint) << "Tab reaches the hint";
    events->KeyDown(SDLK_RETURN);
    // A few frames pass so that the purchase is complete and the selection has moved back before
    // it is checked.
    app.RunFrames(3);
    EXPECT_TRUE(game->UsedCheat());
    EXPECT_EQ(state->Player.Coins(), 80);
    EXPECT_EQ(events->CurrentSelectedGameObject(), fork) << "the keys are back on the fork";
}

} // namespace FlingFoodMiniGameTests
} // namespace MiniGameTest

