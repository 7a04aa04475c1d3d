/*
 * Checks how named expressions become mouth, eyebrow and eye shapes, and how the eyes blink and
 * look around. CharacterEmote finds a record by name and passes its shapes to the controllers, and
 * each controller shows the matching data from the set of the design now worn. Most tests need
 * ShowDesigns before changing a shape, because a controller without a set ignores the request.
 * Time moves through explicit Tick calls, so the blink and easing steps are exact. The last two
 * tests need no FaceRig: one covers the iris width, the other the game's own expression records.
 */
#include <gtest/gtest.h>

#include "FaceTestSupport.h"
#include "characters/IrisScaler.h"
#include "engine/EngineFixture.h"
#include "support/LogCapture.h"

using namespace FaceTest;
using EngineTest::EngineFixture;

namespace FacialExpressionsTests {

class FacialExpressionsTest : public EngineFixture {};

// Parts left out of a call default to Neutral, and the gaze to Default, so a record that names
// just a mouth describes a neutral rest of the face.
ExpressionDataPtr Record(const std::string& name, MouthShape mouth, EyebrowsShape brows = EyebrowsShape::Neutral,
                         EyesShape eyes = EyesShape::Neutral, EyesDirection direction = EyesDirection::Default) {
    auto data = std::make_shared<ExpressionData>();
    data->Initialize(name, mouth, brows, eyes, direction);
    return data;
}

TEST_F(FacialExpressionsTest, LookupIgnoresCaseAndTheFirstRecordOfANameWins) {
    FaceRig rig;
    rig.ShowDesigns();
    // The two names differ in case alone and carry different shapes, so the mouth and eyebrows on
    // show tell which record was used.
    rig.emote->SetExpressions({Record("Happy Player", MouthShape::Smile, EyebrowsShape::Curved),
                               Record("happy player", MouthShape::Frown, EyebrowsShape::Frown)});
    ExpressionDataPtr found;
    ASSERT_TRUE(rig.emote->TryFindExpressionData("HAPPY PLAYER", found));
    EXPECT_EQ(found->GetMouthShape(), MouthShape::Smile);

    rig.emote->ChangeExpression("happy PLAYER");
    EXPECT_EQ(FaceRig::Shown(rig.mouthSlot), "Mouth01_Smile");
    EXPECT_EQ(FaceRig::Shown(rig.browsSlot), "Eyebrows01_Curved");

    // The capture starts here, after the lookups that succeed. An unknown name is logged and the
    // face keeps the expression it had.
    QOVATest::LogCapture log;
    rig.emote->ChangeExpression("grumpy");
    EXPECT_TRUE(log.Contains("No expression with name grumpy found."));
    EXPECT_EQ(FaceRig::Shown(rig.mouthSlot), "Mouth01_Smile");
}

TEST_F(FacialExpressionsTest, AShapeTheSetLacksIsLoggedAndTheOtherPartsStillChange) {
    FaceRig rig;
    rig.ShowDesigns();
    // The eyebrow set has no RaisedFront, while the mouth and eye shapes exist. The eyebrows
    // therefore stay on their neutral sprite, and the other two parts still have to change.
    rig.emote->SetExpressions({Record("odd", MouthShape::Oh, EyebrowsShape::RaisedFront, EyesShape::WideOpen)});
    QOVATest::LogCapture log;
    rig.emote->ChangeExpression("odd");
    EXPECT_TRUE(log.Contains("No RaisedFront shape found."));
    EXPECT_EQ(FaceRig::Shown(rig.mouthSlot), "Mouth01_Oh");
    EXPECT_EQ(FaceRig::Shown(rig.browsSlot), "Eyebrows01");
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_WideOpen");
}

TEST_F(FacialExpressionsTest, ShapesWaitForTheDesignAndFollowANewDesignWithTheOverlay) {
    FaceRig rig;
    rig.mouth->ChangeMouth(MouthShape::Smile); // no set yet: not even remembered
    EXPECT_EQ(rig.mouth->CurrentMouthShape(), MouthShape::Neutral);
    rig.ShowDesigns();
    EXPECT_EQ(FaceRig::Shown(rig.mouthSlot), "Mouth01");

    int changes = 0;
    auto sub = rig.mouth->ChangedMouthShape.Subscribe([&] { ++changes; });
    // The overlay is chosen by index. When the mouth changes, the controller takes index 1 again
    // from the new shape's own list, which gives Mouth01_Smile_ov1. The subscription is already
    // active here, so a count of one shows that the overlay alone raises no shape change.
    rig.customizer->ApplyOverlay(rig.mouth1->NeutralData(), 1);
    rig.mouth->ChangeMouth(MouthShape::Smile);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(FaceRig::Overlay(rig.mouthSlot), "Mouth01_Smile_ov1");

    rig.eyes->ChangeEyes(EyesShape::Squint);
    rig.customizer->ApplyOverlay(rig.eyes1->NeutralData(), 1);
    // The data applied is the neutral one of Eyes02, yet Squint is shown. The controller switches
    // to the new set and keeps the current shape and the overlay index.
    rig.customizer->ApplyCustomization(rig.eyes2->NeutralData());
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes02_Squint");
    EXPECT_EQ(FaceRig::Overlay(rig.eyesSlot), "Eyes02_Squint_ov1");

    QOVATest::LogCapture log;
    // Eyes09 belongs to no set the controller was given, so there is nothing to switch to and the
    // controller logs it.
    rig.customizer->ApplyCustomization(MakeData("Eyes09", rig.eyesKind, {Entry(MakeSprite("Eyes09"))}));
    EXPECT_TRUE(log.Contains("No eyes found for Eyes09, make sure it has been added"));
    rig.eyes->ChangeEyes(EyesShape::Neutral); // the previous set stays in use
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes02");
}

TEST_F(FacialExpressionsTest, AWinkIsTheLastOpenShapeAndClosedNeverIs) {
    FaceRig rig;
    rig.ShowDesigns();
    EyesTuning tuning;
    // Equal minimum and maximum leave no room for chance: a blink starts after exactly 1 second
    // and lasts 0.2 seconds. The ticks below depend on these numbers.
    tuning.minMaxBetweenBlinks = {1, 1};
    tuning.minMaxBlinkDuration = {0.2f, 0.2f};
    rig.eyes->SetTuning(tuning);
    rig.eyes->StartBlinking();

    rig.eyes->ChangeEyes(EyesShape::Wink);
    // One second completes the interval and starts the blink. The blink changes what is shown and
    // not the chosen shape, so CurrentEyesShape still reports Wink while the closed sprite is up.
    rig.eyes->Tick(1.0f);
    EXPECT_TRUE(rig.eyes->AreEyesClosedFromBlinking());
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_Closed");
    EXPECT_EQ(rig.eyes->CurrentEyesShape(), EyesShape::Wink);
    rig.eyes->Tick(0.2f);
    EXPECT_FALSE(rig.eyes->AreEyesClosedFromBlinking());
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_Wink");

    // Closing the eyes on purpose does not replace the last open shape. The next blink, 1 second
    // to start and 0.2 to end, therefore opens them to Wink and not back to Closed.
    rig.eyes->ChangeEyes(EyesShape::Closed);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_Closed");
    EXPECT_EQ(rig.eyes->LastOpenEyesShape(), EyesShape::Wink);
    rig.eyes->Tick(1.0f);
    rig.eyes->Tick(0.2f);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_Wink");

    // An eyes change during a blink ends it and restarts the interval.
    rig.eyes->Tick(1.0f);
    ASSERT_TRUE(rig.eyes->AreEyesClosedFromBlinking());
    rig.eyes->ChangeEyes(EyesShape::Neutral);
    EXPECT_FALSE(rig.eyes->AreEyesClosedFromBlinking());
    // Half of the restarted interval has passed, so the eyes are still open. The next half second
    // completes it and starts the blink that StopBlinking then interrupts.
    rig.eyes->Tick(0.5f);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01");

    // Stopped during a blink, the eyes stay shut until the next gaze change reopens them.
    rig.eyes->Tick(0.5f);
    rig.eyes->StopBlinking();
    // Five seconds is far longer than the 0.2 second blink, so the closed sprite shows that no
    // timer is left running to reopen the eyes.
    rig.eyes->Tick(5.0f);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_Closed");
    rig.eyes->LookInDirection(EyesDirection::Up, true, false);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01");
}

// A rig dressed while its face was switched off (built under an object not yet on) shows its
// design; once on, the face follows that design's set: it blinks and changes shape, and nothing
// says the eyes were never applied.
TEST_F(FacialExpressionsTest, AFaceSwitchedOnAfterItsDesignWasAppliedFollowsThatDesign) {
    FaceRig rig;
    // The controllers are already set up when the face goes off. Everything applied between here
    // and the switch back on happens while they are inactive.
    rig.root->SetActive(false);
    rig.customizer->ApplyCustomization(rig.eyes2->NeutralData());
    rig.customizer->ApplyOverlay(rig.eyes2->NeutralData(), 1);
    rig.customizer->ApplyCustomization(rig.mouth1->NeutralData());
    // No customizer call follows, so the current sets checked next must come from the designs
    // applied while the face was off.
    rig.root->SetActive(true);
    EXPECT_EQ(rig.eyes->CurrentSetData(), rig.eyes2);
    EXPECT_EQ(rig.mouth->CurrentSetData(), rig.mouth1);
    EXPECT_EQ(rig.brows->CurrentSetData(), nullptr) << "a part never dressed still waits for its design";

    EyesTuning tuning;
    tuning.minMaxBetweenBlinks = {1, 1};
    tuning.minMaxBlinkDuration = {0.2f, 0.2f};
    rig.eyes->SetTuning(tuning);
    rig.eyes->StartBlinking();
    // The capture starts after the face is on, so the zero count below covers the blink itself.
    QOVATest::LogCapture log;
    rig.eyes->Tick(1.0f);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes02_Closed");
    // The overlay index was also chosen while the face was off, so this shows that index 1 was
    // picked up along with the design.
    EXPECT_EQ(FaceRig::Overlay(rig.eyesSlot), "Eyes02_Closed_ov1") << "the overlay on show is kept";
    EXPECT_EQ(log.Count("Do not change eyes"), 0);
    rig.mouth->ChangeMouth(MouthShape::Smile);
    EXPECT_EQ(FaceRig::Shown(rig.mouthSlot), "Mouth01_Smile");
}

TEST_F(FacialExpressionsTest, GazeTargetsFollowTheTable) {
    FaceRig rig;
    rig.ShowDesigns();
    EyesTuning t;
    // The front and back ranges differ, and so do their two ends, so mixing up eyes or limits
    // shows as a wrong number.
    t.frontEyeHorizontalMinMax = {-0.2f, 0.4f};
    t.backEyeHorizontalMinMax = {-0.1f, 0.3f};
    t.frontEyeVerticalMinMax = {-0.05f, 0.07f};
    t.backEyeVerticalMinMax = {-0.03f, 0.06f};
    t.frontEyeLookAtPlayerHorizontal = -0.15f;
    rig.eyes->SetTuning(t);
    using V = Platform::Vector2;
    struct Case {
        EyesDirection direction;
        V front, back;
    };
    // Forwards goes half way to the maximum, 0.4 / 2 = 0.2 in front and 0.3 / 2 = 0.15 behind,
    // while Backwards takes the full minimum. The diagonal directions and Behind use the full
    // horizontal limit. Crossed sends the front eye to its maximum and the back eye to its
    // minimum, and Spread does the reverse.
    const Case cases[] = {
        {EyesDirection::Default, {0, 0}, {0, 0}},
        {EyesDirection::Forwards, {0.2f, 0}, {0.15f, 0}},
        {EyesDirection::Backwards, {-0.2f, 0}, {-0.1f, 0}},
        {EyesDirection::Player, {-0.15f, 0}, {-0.05f, 0}},
        {EyesDirection::ForwardsUp, {0.4f, 0.07f}, {0.3f, 0.06f}},
        {EyesDirection::ForwardsDown, {0.4f, -0.05f}, {0.3f, -0.03f}},
        {EyesDirection::Down, {0, -0.05f}, {0, -0.03f}},
        {EyesDirection::Up, {0, 0.07f}, {0, 0.06f}},
        {EyesDirection::BackwardsUp, {-0.2f, 0.07f}, {-0.1f, 0.06f}},
        {EyesDirection::BackwardsDown, {-0.2f, -0.05f}, {-0.1f, -0.03f}},
        {EyesDirection::Crossed, {0.4f, 0}, {-0.1f, 0}},
        {EyesDirection::Spread, {-0.2f, 0}, {0.3f, 0}},
        {EyesDirection::Behind, {0.4f, 0}, {0.3f, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(Platform::EnumInfo<EyesDirection>::NameOf(c.direction));
        // The first flag makes the move immediate, so the pupils can be compared with their
        // targets without a Tick.
        rig.eyes->LookInDirection(c.direction, true, false);
        EXPECT_FLOAT_EQ(rig.eyes->FrontEyeTargetPosition().x, c.front.x);
        EXPECT_FLOAT_EQ(rig.eyes->FrontEyeTargetPosition().y, c.front.y);
        EXPECT_FLOAT_EQ(rig.eyes->BackEyeTargetPosition().x, c.back.x);
        EXPECT_FLOAT_EQ(rig.eyes->BackEyeTargetPosition().y, c.back.y);
        EXPECT_FLOAT_EQ(rig.frontPupil->GetTransform().LocalPosition().x, c.front.x);
        EXPECT_FLOAT_EQ(rig.backPupil->GetTransform().LocalPosition().y, c.back.y);
    }
}

TEST_F(FacialExpressionsTest, PupilsEaseAFractionOfTheWayAndReachTheTargetWhenTheStepIsLarge) {
    FaceRig rig;
    EyesTuning t;
    // Each tick covers speed times elapsed time as a fraction of the remaining distance. The
    // Crossed target is the front maximum, 1, so 5 x 0.1 = 0.5 moves the pupil from 0 to 0.5, and
    // 5 x 0.2 = 1 takes it the rest of the way.
    t.eyeMoveSpeed = 5;
    t.frontEyeHorizontalMinMax = {-1, 1};
    rig.eyes->SetTuning(t);
    // With the flag false the call just sets the target, and the pupil moves during Tick. No
    // design has been applied, so the gaze does not depend on one.
    rig.eyes->LookInDirection(EyesDirection::Crossed, false, false);
    rig.eyes->Tick(0.1f); // half the way
    EXPECT_FLOAT_EQ(rig.frontPupil->GetTransform().LocalPosition().x, 0.5f);
    rig.eyes->Tick(0.2f); // t clamps to 1
    EXPECT_FLOAT_EQ(rig.frontPupil->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(FacialExpressionsTest, IrisWidthFollowsThePupilAndEqualBordersGiveTheMinimum) {
    auto* go = Engine::GameObject::Create("Eyes");
    auto* scaler = go->AddComponent<IrisScaler>();
    auto* pivotFront = Engine::GameObject::Create("pf", &go->GetTransform());
    auto* pivotBack = Engine::GameObject::Create("pb", &go->GetTransform());
    auto* irisFront = Engine::GameObject::Create("if", &go->GetTransform());
    auto* irisBack = Engine::GameObject::Create("ib", &go->GetTransform());
    scaler->SetTransforms({&pivotFront->GetTransform(), &pivotBack->GetTransform()},
                          {&irisFront->GetTransform(), &irisBack->GetTransform()});
    // The pairs are the front and back borders, then the front and back widths. The front pupil at
    // 0 is half way between -1 and 1, so its iris gets 0.6 + 0.5 x 0.4 = 0.8. The back borders are
    // equal and leave no range to divide by, so the width is the minimum, 0.7, even with the pupil
    // at 3.
    scaler->SetTuning({-1, 1}, {0.5f, 0.5f}, {0.6f, 1.0f}, {0.7f, 0.9f});
    pivotFront->GetTransform().SetLocalPosition({0, 0, 0});
    pivotBack->GetTransform().SetLocalPosition({3, 0, 0});
    scaler->Apply();
    EXPECT_FLOAT_EQ(irisFront->GetTransform().LocalScale().x, 0.8f);
    // Just the width is scaled, and the height stays at 1.
    EXPECT_FLOAT_EQ(irisFront->GetTransform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(irisBack->GetTransform().LocalScale().x, 0.7f);
}

TEST_F(FacialExpressionsTest, TheGameRecordsHoldEveryNameTheScreensAskFor) {
    auto& records = ExpressionData::GameExpressions();
    auto* go = Engine::GameObject::Create("Face");
    auto* emote = go->AddComponent<CharacterEmote>();
    // The records go through the same lookup the game uses by name, and no controllers are set
    // because finding a record does not touch the face.
    emote->SetExpressions(records);
    // The names are written out here and not read from the records, so removing or renaming a
    // record fails with the name that is missing. The two spellings worried backwards and worried
    // backward are separate names, and both must be found.
    for (const char* name : {"default",
                             "default player",
                             "default backwards down",
                             "happy",
                             "happy player",
                             "happy up",
                             "content",
                             "content player",
                             "worried",
                             "worried player",
                             "worried up",
                             "worried backwards",
                             "worried backward",
                             "sad",
                             "distraught",
                             "distraught player",
                             "ecstatic player",
                             "ecstatic down",
                             "stunned",
                             "stunned player",
                             "scared",
                             "scared down",
                             "ooh",
                             "ooh player",
                             "ooh down",
                             "surprised down",
                             "disappointed player",
                             "disappointed down",
                             "irritated player",
                             "open wide"}) {
        // Declared inside the loop, so each lookup starts from an empty pointer and not from the
        // previous result.
        ExpressionDataPtr data;
        EXPECT_TRUE(emote->TryFindExpressionData(name, data)) << name;
    }
}

} // namespace FacialExpressionsTests
