/*
 * Simulated mouse and stick input pulls a slingshot body, and the tests check the shot speed, the
 * preview arc and the events that follow. A press on the body opens an aim, a drag sets a shot
 * opposite to the pull, and the release either fires, waits for the owner or cancels. The arc is
 * tested on its own through direct velocities, against the closed-form fall and against a real
 * simulated flight. The cases lean on the order set in the fixture: the body stays kinematic at
 * the origin until a shot makes it dynamic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "minigames/PhysicsWorldFixture.h"
#include "minigames/physics/Projectile.h"
#include "minigames/physics/TrajectoryAim.h"
#include "support/LogCapture.h"

namespace MiniGameTest {
namespace SlingshotAimTests {

using Platform::Vector2;
using QOVA::Projectile;
using QOVA::TrajectoryAim;

// A food-sized body at the origin with its arc of eight dots and a hit marker.
class SlingshotAimTest : public PhysicsWorldFixture {
protected:
    // The body is kinematic, so it stays at the origin during an aim and gravity cannot move it
    // before a shot. One frame runs before the arc is hidden and the handlers are attached, so
    // each test starts with a hidden arc and an empty list of cancels. Anything seen later comes
    // from the test's own input.
    void SetUp() override {
        PhysicsWorldFixture::SetUp();
        UseMouse(); // the touch radius applies when the aim starts under a pointer
        body = Engine::GameObject::Create("Body");
        rigidbody = body->AddComponent<Engine::Rigidbody2D>();
        rigidbody->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        body->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.5f);
        projectile = body->AddComponent<Projectile>();
        projectile->rigidBody = rigidbody;
        projectile->mainCamera = camera;
        projectile->touchRadius = 2;
        projectile->shootOnRelease = true;
        projectile->SetCanShoot(true);

        Engine::GameObject* arcObject = Engine::GameObject::Create("Arc");
        arc = arcObject->AddComponent<TrajectoryAim>();
        Engine::GameObject* dots = Engine::GameObject::Create("Dots", &arcObject->GetTransform());
        // The loops and indices of the dot tests rely on this count of eight, up to DotList()[7].
        for (int i = 0; i < 8; ++i)
            Engine::GameObject::Create("Dot" + std::to_string(i), &dots->GetTransform())
                ->AddComponent<Engine::SpriteRenderer>();
        arc->dotsParent = dots;
        indicator = Engine::GameObject::Create("HitMarker");
        arc->collisionIndicator = indicator;
        arc->SetInitialCollisions(true);
        arc->SetProjectile(body);
        app.RunFrame();
        arc->Hide();
        cancels.clear();
        cancelSub = projectile->OnCancelled.Subscribe([this](bool outside) { cancels.push_back(outside); });
        readySub = projectile->OnShootReady.Subscribe([this] { ++ready; });
        projectile->SubscribeInput();
        UseMouse();
    }

    // Presses on the body, drags to `pullTo` (world units) and optionally lets go.
    void Pull(Vector2 pullTo, bool release) {
        // The press lands on the body's centre, within its touch radius, and gets a frame of its
        // own before the pointer moves, so the aim opens at the origin. Without release the button
        // stays down and the aim stays open, so a test that pulls again must end it first.
        MoveMouse(ToScreen({0, 0}));
        Engine::InputSystem::Press(mouse->LeftButton());
        app.RunFrame();
        MoveMouse(ToScreen(pullTo));
        if (release) {
            Engine::InputSystem::Release(mouse->LeftButton());
            app.RunFrame();
        }
    }
    // Degrees run counter-clockwise from the positive x axis. Direction(225, 10) is about (-7.07,
    // -7.07), a pull down and to the left, which aims the shot up and to the right at 45 degrees.
    static Vector2 Direction(float degrees, float length) {
        const float r = degrees * 3.14159265f / 180;
        return {std::cos(r) * length, std::sin(r) * length};
    }

    Engine::GameObject* body = nullptr;
    Engine::Rigidbody2D* rigidbody = nullptr;
    Projectile* projectile = nullptr;
    TrajectoryAim* arc = nullptr;
    Engine::GameObject* indicator = nullptr;
    // One entry for each cancel, true when the aim was outside the angle window.
    std::vector<bool> cancels;
    int ready = 0;
    // Members are destroyed in reverse order of declaration, so these handles go before the list
    // and the counter that their callbacks write to.
    Engine::Subscription cancelSub, readySub;
};

TEST_F(SlingshotAimTest, PullLengthSetsTheShotSpeedBetweenTheDeadZoneAndAFullPull) {
    struct Case {
        float pull;
        float speed;
        float strength;
        bool arcShown;
    };
    // Defaults: no shot up to 5 units of pull, full speed 50 from 15 units on.
    for (Case c : {Case{4.9f, 0, 0, false}, Case{10, 25, 0.5f, true}, Case{15, 50, 1, true}, Case{30, 50, 1, true}}) {
        SCOPED_TRACE(c.pull);
        Pull(Direction(225, c.pull), false);
        EXPECT_TRUE(projectile->aiming);
        // Even in the dead zone the aim is open; only the arc and the above-minimum flag stay off.
        EXPECT_EQ(projectile->shotSpeedAboveMin, c.arcShown);
        EXPECT_EQ(arc->GetGameObject()->ActiveSelf(), c.arcShown);
        EXPECT_NEAR(projectile->shotVelocity.Length(), c.speed, 0.05f);
        if (c.arcShown) {
            EXPECT_NEAR(projectile->ShotStrengthNormalized(), c.strength, 0.01f);
        }
        // The cancel has to come before the button goes up. With shootOnRelease set, the release
        // would otherwise fire the body and the next case would not find it resting at the origin.
        projectile->Cancel();
        Engine::InputSystem::Release(mouse->LeftButton());
        app.RunFrame();
    }
}

TEST_F(SlingshotAimTest, AReleaseInTheDeadZoneShootsNothingAndAFullPullShootsAtTheMaximumSpeed) {
    // A pull of exactly 5 still belongs to the dead zone, so the release cancels instead of
    // shooting and the body stays kinematic.
    Pull(Direction(225, 5), true);
    EXPECT_EQ(cancels, (std::vector<bool>{false})) << "zero direction lies inside the window";
    EXPECT_FALSE(projectile->Shot());
    EXPECT_EQ(rigidbody->BodyType(), Engine::RigidbodyType2D::Kinematic);

    QOVATest::LogCapture log;
    Pull(Direction(225, 20), true);
    EXPECT_TRUE(projectile->Shot());
    EXPECT_FALSE(projectile->aiming);
    EXPECT_EQ(rigidbody->BodyType(), Engine::RigidbodyType2D::Dynamic);
    // A full pull at 225 degrees fires at 45 degrees with speed 50, so each component starts as 50
    // * cos(45°) = 35.36.
    EXPECT_NEAR(rigidbody->Velocity().x, 50 * std::cos(3.14159265f / 4), 0.05f) << "gravity leaves x alone";
    EXPECT_FALSE(arc->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("Firing projectile with velocity (35.36, 35.36)"));
    // Input is ignored while the shot stands.
    Pull(Direction(225, 10), true);
    EXPECT_EQ(cancels.size(), 1u);
}

// The window runs from 0 up to but not including 90 degrees and is measured on the shot direction,
// not on the pull. A length of 1 is enough, since only the angle counts.
TEST_F(SlingshotAimTest, TheAngleWindowIncludesItsLowerEdgeAndExcludesItsUpperEdge) {
    struct Case {
        float degrees;
        bool inside;
    };
    for (Case c : {Case{0, true}, Case{45, true}, Case{89.9f, true}, Case{90, false}, Case{-10, false},
                   Case{180, false}, Case{-90, false}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(projectile->IsInsideAngleWindow(Direction(c.degrees, 1)), c.inside);
    }
    // For a y of negative zero atan2 gives -180 degrees, so this holds straight left to the
    // positive sign. The zero vector counts as 0 degrees, which is inside the window.
    EXPECT_FLOAT_EQ(Projectile::SignedAngle({-1, -0.0f}), 180);
    EXPECT_FLOAT_EQ(Projectile::SignedAngle({}), 0);
}

TEST_F(SlingshotAimTest, AReleaseOutsideTheWindowCancelsRedAndReportsOutOfBounds) {
    // A length of 12 is past the dead zone, so the angle of 135 degrees is the sole reason for the
    // cancel.
    Pull(Direction(-45, 12), false); // aims up-left
    ASSERT_TRUE(arc->GetGameObject()->ActiveSelf());
    // Red and white differ in the green channel, 0 against 1, so that one value tells the two arcs
    // apart.
    EXPECT_EQ(arc->DotList()[0].spriteRenderer->color.g, 0) << "red arc";
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    EXPECT_EQ(cancels, (std::vector<bool>{true}));
    EXPECT_FALSE(projectile->Shot());
    EXPECT_FALSE(projectile->aiming);
    EXPECT_FALSE(arc->GetGameObject()->ActiveSelf());
    // The selection is static and not tied to one body, so a cancel has to clear it.
    EXPECT_EQ(Projectile::SelectedProjectile(), nullptr);

    // The cancel leaves the body ready for another aim, and the arc takes its normal colour back.
    Pull(Direction(225, 12), false);
    EXPECT_EQ(arc->DotList()[0].spriteRenderer->color.g, 1) << "white arc inside the window";
}

// Here Shot() turns true on release although the body has not moved. The owner is told through
// OnShootReady, may turn the stored velocity, and fires with Shoot().
TEST_F(SlingshotAimTest, AReleaseWithoutShootOnReleaseWaitsForItsOwnerAndNudgesStayInTheWindow) {
    projectile->shootOnRelease = false;
    Pull(Direction(180, 12), true); // straight right: the window's lower edge
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(projectile->Shot());
    EXPECT_EQ(rigidbody->BodyType(), Engine::RigidbodyType2D::Kinematic) << "not fired yet";
    const Vector2 before = projectile->shotVelocity;
    // A nudge that would leave the window is refused as a whole, not cut to the edge: 0 - 5 = -5
    // keeps the old velocity, and later 30 + 60 = 90 keeps 30. An accepted nudge turns the
    // velocity and keeps its length.
    projectile->NudgeAngle(-5);
    EXPECT_EQ(projectile->shotVelocity, before) << "below the window";
    projectile->NudgeAngle(30);
    EXPECT_NEAR(Projectile::SignedAngle(projectile->shotVelocity), 30, 0.01f);
    EXPECT_NEAR(projectile->shotVelocity.Length(), before.Length(), 0.01f);
    projectile->NudgeAngle(60);
    EXPECT_NEAR(Projectile::SignedAngle(projectile->shotVelocity), 30, 0.01f) << "90 degrees is outside";
    projectile->Shoot();
    EXPECT_NEAR(rigidbody->Velocity().x, projectile->shotVelocity.x, 0.01f);
}

TEST_F(SlingshotAimTest, ADragStartedAwayFromTheBodyIsIgnored) {
    // The press is about 7.07 units from the body, well beyond the touch radius of 2. The drag
    // that follows would be long enough for a shot, so only the starting point rules it out.
    MoveMouse(ToScreen({5, 5}));
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    MoveMouse(ToScreen({-5, -5}));
    EXPECT_FALSE(projectile->aiming);
    EXPECT_FALSE(arc->GetGameObject()->ActiveSelf());
}

// The count is held between 1 and 1000. Growing adds dots to the list, while shrinking only
// deactivates the surplus, so the list keeps its largest size.
TEST_F(SlingshotAimTest, TheDotCountIsClampedAndGrowsByCopiesOfTheFirstDot) {
    arc->SetDots(0);
    EXPECT_EQ(arc->Dots(), 1);
    arc->SetDots(5000);
    EXPECT_EQ(arc->Dots(), 1000);
    EXPECT_EQ(arc->DotList().size(), 1000u);
    arc->SetDots(12);
    EXPECT_EQ(arc->DotsVisible(), 12);
    int active = 0;
    for (const auto& dot : arc->DotList()) active += dot.gameObject->ActiveSelf();
    EXPECT_EQ(active, 12);
    arc->SetDots(3);
    active = 0;
    for (const auto& dot : arc->DotList()) active += dot.gameObject->ActiveSelf();
    EXPECT_EQ(active, 3);
    EXPECT_EQ(arc->DotList().size(), 1000u) << "dots are never destroyed";
}

TEST_F(SlingshotAimTest, DotsStandWhereTheBodyWillBeAfterTheirPhysicsSteps) {
    // Collisions are off so that nothing can cut the arc and all eight dots get a position.
    arc->SetCollisions(false);
    arc->SetDotSpread(3);
    rigidbody->SetGravityScale(0.5f);
    const Vector2 v{12, 20};
    arc->UpdateAim(v, {1, 2});
    const float h = Engine::Time::FixedDeltaTime();
    const float g = Engine::Physics2D::Gravity().y;
    // With no downward pull the curved and straight arcs would look the same and the checks below
    // would prove nothing.
    ASSERT_LT(g, 0);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // With a spread of 3, dot k stands where the body is after 3k physics steps: the first at
        // step 3, the eighth at step 24.
        const float s = 3.0f * static_cast<float>(k);
        Platform::Vector3 dot = arc->DotList()[k - 1].transform->Position();
        EXPECT_NEAR(dot.x, 1 + v.x * h * s, 1e-4f);
        // One factor 0.5 comes from the formula for constant acceleration, the other is the
        // gravity scale set above.
        EXPECT_NEAR(dot.y, 2 + v.y * h * s + g * 0.5f * 0.5f * h * h * s * s, 1e-4f);
    }
    // Straight-line mode leaves out the gravity term, so after 3 * 8 = 24 steps only the velocity
    // counts.
    arc->straightLineMode = true;
    arc->UpdateAim(v, {1, 2});
    Platform::Vector3 last = arc->DotList()[7].transform->Position();
    EXPECT_NEAR(last.y, 2 + v.y * h * 24, 1e-4f);
}

TEST_F(SlingshotAimTest, TheFlightFollowsTheArc) {
    arc->SetCollisions(false);
    arc->SetDotSpread(6);
    const Vector2 v{15, 10};
    arc->UpdateAim(v, {0, 0});
    // A spread of 6 puts the fourth dot at step 24, the same number of steps that the world is
    // simulated below.
    const Platform::Vector3 fourth = arc->DotList()[3].transform->Position();
    projectile->shotVelocity = v;
    projectile->Shoot();
    // 24 steps of the world; the stepper's integration drifts a little from the closed form.
    for (int i = 0; i < 24; ++i) Engine::Physics2D::Simulate(Engine::Time::FixedDeltaTime());
    EXPECT_NEAR(rigidbody->Position().x, fourth.x, 0.05f);
    EXPECT_NEAR(rigidbody->Position().y, fourth.y, 0.1f);
}

TEST_F(SlingshotAimTest, ASweepThatFirstHitsTheBodyItselfUsesTheSecondHit) {
    // The body's layer collides with itself, so the first sweep from its centre meets its own shape.
    // Dots two units apart along x: 2, 4, 6 are clear, the fourth segment meets the wall at x = 7.
    const Vector2 v{2 / (4 * Engine::Time::FixedDeltaTime()), 0};
    // Four steps at this speed cover 2 units, which gives the spacing of the dots. The wall's near
    // face is at 7.5 - 0.5 = 7, and a circle of radius 0.5 touches it with its centre at 6.5.
    arc->projectileScale = 1;
    arc->SetDotSpread(4);
    arc->UpdateAim(v, {0, 0});
    EXPECT_EQ(arc->DotsVisible(), 8) << "nothing but the body: the arc is not cut";
    EXPECT_FALSE(indicator->ActiveSelf());

    Wall("Wall", {7.5f, 0}, {1, 10});
    // No physics step runs between placing the wall and the sweep, so its position is pushed to
    // the physics world by hand.
    Engine::Physics2D::SyncTransforms();
    arc->UpdateAim(v, {0, 0});
    EXPECT_EQ(arc->DotsVisible(), 3);
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_NEAR(indicator->GetTransform().Position().x, 6.5f, 0.05f) << "the swept circle's centre at the wall";
    int active = 0;
    for (const auto& dot : arc->DotList()) active += dot.gameObject->ActiveSelf();
    EXPECT_EQ(active, 3);

    arc->collisionAccuracy = 4;
    arc->UpdateAim(v, {0, 0});
    EXPECT_NEAR(indicator->GetTransform().Position().x, 6.5f, 0.05f) << "refinement keeps the true hit";
}

TEST_F(SlingshotAimTest, AGamepadStickAimsAndItsReleaseToCentreCancels) {
    UsePad();
    // The stick value goes straight to the handler. (-0.7, -0.7) * -10 is (7, 7), of length 9.9,
    // so the speed is (9.9 - 5) / 10 * 50, about 24.5.
    projectile->OnPointerMoved({-0.7f, -0.7f});
    EXPECT_TRUE(projectile->aiming);
    // The deflection times -10 is a pull of about 9.9 units: past the dead zone.
    EXPECT_NEAR(projectile->shotVelocity.Length(), (std::sqrt(98.0f) - 5) / 10 * 50, 0.1f);
    // A centred stick ends the aim with a cancel, not a shot, although shootOnRelease is set.
    projectile->OnPointerMoved({});
    EXPECT_FALSE(projectile->aiming);
    EXPECT_EQ(cancels, (std::vector<bool>{false}));
}

} // namespace SlingshotAimTests
} // namespace MiniGameTest
