/*
 * Drives 2D physics through whole app frames and checks where bodies end up, which messages reach
 * components, and what casts and point queries find. Box adds a collider without a body, Ball adds
 * a body with a circle, and RunSeconds steps the scene they make. A Probe added to an object
 * before the run gathers the messages sent to it. Expected numbers follow from the sizes and
 * positions set up at the start, so changing a scene means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace PhysicsTests {

// Counts the messages it gets and keeps the first contact.
class Probe : public Component, public PhysicsCallbacks2D {
public:
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    Collision2D first;
    std::string lastOther;
    bool destroyOtherOnEnter = false;

    void OnCollisionEnter2D(const Collision2D& c) override {
        // The increment comes after the comparison, so only the first contact is stored; a later
        // bounce raises the count and leaves first alone.
        if (enters++ == 0) first = c;
        // The name is copied before the destroy below, since c.gameObject must not be read once it
        // is gone.
        lastOther = c.gameObject->Name();
        if (destroyOtherOnEnter) DestroyImmediate(c.gameObject);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D* other) override {
        ++triggerEnters;
        lastOther = other->GetGameObject()->Name();
    }
    void OnTriggerStay2D(Collider2D*) override { ++triggerStays; }
    void OnTriggerExit2D(Collider2D*) override { ++triggerExits; }
};

class PhysicsTest : public EngineTest::EngineFixture {
protected:
    GameObject* Box(const std::string& name, Vector2 at, Vector2 size, bool trigger = false) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return go;
    }
    GameObject* Ball(const std::string& name, Vector2 at, float radius = 0.5f) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    // Counts 60 frames to the second and drops any fraction: 0.5 gives 30 frames.
    void RunSeconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60)); }
};

TEST_F(PhysicsTest, ABallDroppedOnABoxComesToRestOnIt) {
    auto* ground = Box("Table", {0, 0}, {10, 1});
    ground->SetTag("SpiderMiniGame/Table");
    auto* ball = Ball("Ball", {0, 4});
    auto* probe = ball->AddComponent<Probe>();
    auto* groundProbe = ground->AddComponent<Probe>();
    RunSeconds(3);

    Vector3 p = ball->GetTransform().Position();
    // Table top at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->Speed(), 0.05f);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->exits, 0);
    EXPECT_GT(probe->stays, 0);
    EXPECT_TRUE(probe->first.gameObject->CompareTag("SpiderMiniGame/Table"));
    ASSERT_TRUE(probe->first.hasPoint);
    EXPECT_NEAR(probe->first.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(probe->first.normal.x, 0.0f, 0.01f);
    EXPECT_NEAR(probe->first.normal.y, 1.0f, 0.01f); // out of the table, into the ball
    EXPECT_EQ(groundProbe->enters, 1);
    // The table's own message describes the same contact with the normal turned round, so it
    // points down, away from the ball.
    EXPECT_NEAR(groundProbe->first.normal.y, -1.0f, 0.01f);
}

TEST_F(PhysicsTest, ASensorReportsEnterAndExitOnceEach) {
    auto* zone = Box("Plate", {0, 2}, {4, 1}, true);
    auto* zoneProbe = zone->AddComponent<Probe>();
    // The plate spans y 1.5 to 2.5, so with radius 0.25 the ball overlaps it while its centre is
    // between 2.75 and 1.25.
    auto* ball = Ball("Food", {0, 5}, 0.25f);
    auto* ballProbe = ball->AddComponent<Probe>();
    RunSeconds(3);

    EXPECT_LT(ball->GetTransform().Position().y, 0.0f); // a sensor does not hold it
    EXPECT_EQ(zoneProbe->triggerEnters, 1);
    EXPECT_EQ(zoneProbe->triggerExits, 1);
    EXPECT_GT(zoneProbe->triggerStays, 0);
    EXPECT_EQ(zoneProbe->lastOther, "Food");
    EXPECT_EQ(ballProbe->triggerEnters, 1);
    EXPECT_EQ(ballProbe->triggerExits, 1);
    EXPECT_EQ(ballProbe->enters, 0);
}

TEST_F(PhysicsTest, IgnoredLayerPairsAndIgnoredColliderPairsPassThrough) {
    int food = Physics2D::DefineLayer("FlingFood/Food");
    int solid = Physics2D::DefineLayer("FlingFood/Solid");
    EXPECT_EQ(Physics2D::NameToLayer("FlingFood/Solid"), solid);
    EXPECT_EQ(Physics2D::DefineLayer("FlingFood/Solid"), solid);
    Physics2D::IgnoreLayerCollision(food, solid);
    // Set as (food, solid) and read as (solid, food): the order of the pair does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(solid, food));
    EXPECT_FALSE(Physics2D::GetLayerCollisionMask(food) & (1 << solid));

    auto* ground = Box("Ground", {0, 0}, {10, 1});
    ground->SetLayer(solid);
    // Box has already added the collider, so the new layer is followed by Refresh; the food ball
    // below gets its layer before its collider and makes no such call.
    ground->GetComponent<Collider2D>()->Refresh();
    auto* ball = GameObject::Create("Food");
    ball->SetLayer(food);
    ball->GetTransform().SetPosition({0, 3, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    auto* probe = ball->AddComponent<Probe>();

    // A second ball on the default layer is held, but told to ignore the ground it falls through too.
    auto* other = Ball("Other", {3, 3});
    // This pair is ignored by collider, not by layer, so Held, on the same layer as Other, still
    // lands on the same ground.
    Physics2D::IgnoreCollision(other->GetComponent<Collider2D>(), ground->GetComponent<Collider2D>());
    auto* held = Ball("Held", {-3, 3});
    RunSeconds(2);

    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);
    EXPECT_EQ(probe->enters, 0);
    // The ground's underside is at -0.5, so a centre below -1 puts the whole ball of radius 0.5
    // past it.
    EXPECT_LT(other->GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(held->GetTransform().Position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsTest, ACircleSweepReportsTheFirstHitWithTheCentreAtContact) {
    Box("Near", {5, 0}, {1, 4});
    Box("Far", {10, 0}, {1, 4});
    auto* wall = Box("Wall", {0, -5}, {1, 1});
    int hidden = Physics2D::DefineLayer("Hidden");
    wall->SetLayer(hidden);
    wall->GetComponent<Collider2D>()->Refresh();

    // Near's left face is at 4.5, and the circle stops one radius short, at 4.0. Distance is how
    // far the centre travels, and fraction is that over the sweep's length: 4 / 20 = 0.2.
    RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "Near");
    EXPECT_NEAR(hit.centroid.x, 4.0f, 0.01f);
    EXPECT_NEAR(hit.centroid.y, 0.0f, 0.01f);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.01f);
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
    EXPECT_NEAR(hit.fraction, 0.2f, 0.01f);

    auto all = Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->GetGameObject()->Name(), "Far");
    EXPECT_NEAR(all[1].centroid.x, 9.0f, 0.01f);

    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 3.9f)); // stops short
    EXPECT_FALSE(Physics2D::CircleCast({0, 3}, 0.5f, {1, 0}, 20));   // passes above
    // Starting inside a shape hits it at once.
    RaycastHit2D inside = Physics2D::CircleCast({5, 0}, 0.2f, {1, 0}, 20);
    EXPECT_EQ(inside.collider->GetGameObject()->Name(), "Near");
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);

    // Layer masks pick what a cast sees.
    EXPECT_TRUE(Physics2D::CircleCast({0, -5}, 0.2f, {1, 0}, 1, Physics2D::AllLayers));
    // This sweep and the next are the same but for the mask, and the wall spans x -0.5 to 0.5 in
    // their way, so the mask alone decides the result.
    EXPECT_FALSE(Physics2D::CircleCast({-2, -5}, 0.2f, {1, 0}, 5, Physics2D::GetMask({"Default"})));
    EXPECT_TRUE(Physics2D::CircleCast({-2, -5}, 0.2f, {1, 0}, 5, Physics2D::GetMask({"Hidden"})));
}

TEST_F(PhysicsTest, RaysAndPointQueries) {
    Box("Near", {5, 0}, {1, 4});
    auto* sensor = Box("Zone", {2, 0}, {1, 1}, true);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, sensor->GetComponent<Collider2D>()); // casts see triggers
    EXPECT_NEAR(hit.point.x, 1.5f, 0.001f);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20).size(), 2u);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20).collider->GetGameObject()->Name(), "Near");
    // The setting is static and outlives the query above, so it is put back before the rest of the
    // test.
    Physics2D::SetQueriesHitTriggers(true);
    // Near reaches up to y = 2 and Zone only to 0.5, so the line at y = 1 can hit Near alone and
    // the one at y = 3 clears both.
    EXPECT_TRUE(Physics2D::Linecast({0, 1}, {6, 1}));
    EXPECT_FALSE(Physics2D::Linecast({0, 3}, {6, 3}));

    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 1.5f}), Physics2D::OverlapPointAll({5.2f, 1.5f}).at(0));
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 1.5f})->GetGameObject()->Name(), "Near");
    EXPECT_EQ(Physics2D::OverlapPoint({7, 0}), nullptr);
}

TEST_F(PhysicsTest, ColliderShapesKnowTheirWorldPointsBoundsAndInsides) {
    auto* go = GameObject::Create("Dessert");
    go->GetTransform().SetPosition({1, 1, 0});
    go->GetTransform().SetLocalScale({2, 2, 1});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // An L shape: concave, so it is split for the world but contains points by its outline.
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Scale comes first, then position: {2, 0} becomes {4, 0}, then {5, 1}.
    EXPECT_EQ(poly->WorldPoints()[1], (Vector2{5, 1}));
    Rect bounds = poly->Bounds();
    EXPECT_FLOAT_EQ(bounds.x, 1);
    EXPECT_FLOAT_EQ(bounds.width, 4);
    // World {2, 2} is local {0.5, 0.5}, in the corner of the L; {4, 4} is local {1.5, 1.5}, where
    // both coordinates exceed 1 and the outline is cut away.
    EXPECT_TRUE(poly->OverlapPoint({2, 2}));
    EXPECT_FALSE(poly->OverlapPoint({4, 4})); // the notch
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), nullptr);

    auto* circle = GameObject::Create("Coin")->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    circle->SetOffset({3, 0});
    EXPECT_TRUE(circle->OverlapPoint({3.5f, 0.5f}));
    EXPECT_FLOAT_EQ(circle->Bounds().width, 2);

    // Switched off: no longer in the world.
    poly->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
    poly->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), poly);

    auto* edge = GameObject::Create("Floor")->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-10, -3}, {10, -3}});
    // An edge has no inside, so even a point on the line is not contained, though the ray below
    // still hits it.
    EXPECT_FALSE(edge->OverlapPoint({0, -3}));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, -1}, 10));
}

TEST_F(PhysicsTest, BodiesFollowTypesConstraintsVelocitiesAndForces) {
    Box("Floor", {0, -20}, {100, 1});
    auto* glass = Ball("Glass", {0, 0});
    auto* body = glass->GetComponent<Rigidbody2D>();
    // With x frozen the sideways velocity must have no effect; unfrozen, half a second at 3 would
    // carry the glass 1.5 units.
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    body->SetVelocity({3, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(glass->GetTransform().Position().x, 0.0f, 1e-4f); // falls straight down
    EXPECT_LT(glass->GetTransform().Position().y, -0.5f);

    body->SetConstraints(RigidbodyConstraints2D::FreezePosition);
    Vector3 frozen = glass->GetTransform().Position();
    RunSeconds(0.5f);
    EXPECT_NEAR(glass->GetTransform().Position().y, frozen.y, 1e-4f);

    auto* spider = Ball("Spider", {10, 0});
    auto* legs = spider->GetComponent<Rigidbody2D>();
    legs->SetKinematic(true);
    legs->SetVelocity({2, 0});
    legs->SetAngularVelocity(90);
    RunSeconds(1);
    // 10 plus 2 units a second for one second. The allowances here and on the rotation cover one
    // frame's motion, 2 / 60 units and 90 / 60 degrees.
    EXPECT_NEAR(spider->GetTransform().Position().x, 12.0f, 0.05f); // no gravity on a kinematic body
    EXPECT_NEAR(spider->GetTransform().Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(legs->AngularVelocity(), 90.0f, 0.01f);
    EXPECT_NEAR(spider->GetTransform().Rotation(), 90.0f, 2.0f);

    // Moving the transform by hand moves the body.
    spider->GetTransform().SetPosition({20, 5, 0});
    // Cleared so the body stays put: two more frames at speed 2 would drift about 0.07, past the
    // allowance of 0.001.
    legs->SetVelocity({});
    legs->SetAngularVelocity(0);
    app.RunFrames(2);
    EXPECT_NEAR(legs->Position().x, 20.0f, 1e-3f);

    auto* piece = Ball("Piece", {-10, 0});
    auto* pieceBody = piece->GetComponent<Rigidbody2D>();
    pieceBody->SetGravityScale(0);
    pieceBody->AddForce({-2, 1}, ForceMode2D::Impulse);
    pieceBody->AddForce({-1, 0}, ForceMode2D::Impulse);
    app.RunFrames(5);
    EXPECT_EQ(pieceBody->TotalForce(), (Vector2{-3, 1})); // kept after the step
    EXPECT_LT(piece->GetTransform().Position().x, -10.0f);
    pieceBody->AddForce({0, 5});
    EXPECT_EQ(pieceBody->TotalForce(), (Vector2{0, 5})); // a new push starts a new sum
}

TEST_F(PhysicsTest, AMessageThatDestroysTheOtherObjectIsSafe) {
    auto* ground = Box("Ground", {0, 0}, {10, 1});
    auto* probe = ground->AddComponent<Probe>();
    probe->destroyOtherOnEnter = true;
    auto* ball = Ball("Ball", {0, 2});
    // The ball has a receiver for the same contact, so its message and its destruction by the
    // ground's handler meet. The pointer is not kept, because the probe goes with the ball.
    ball->AddComponent<Probe>();
    RunSeconds(2);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(GameObject::Find("Ball"), nullptr);
}

TEST_F(PhysicsTest, ABodyAddedAfterItsCollidersTakesThemOver) {
    auto* go = GameObject::Create("Late");
    go->GetTransform().SetPosition({0, 5, 0});
    auto* circle = go->AddComponent<CircleCollider2D>();
    auto* body = go->AddComponent<Rigidbody2D>();
    // Checked before any frame runs: adding the body must claim the existing collider at once.
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    RunSeconds(0.5f);
    EXPECT_LT(go->GetTransform().Position().y, 4.0f);
    DestroyImmediate(body);
    // Taken after the body is destroyed, so any later change would mean the object still falls.
    float y = go->GetTransform().Position().y;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), circle); // a static shape again
}

TEST_F(PhysicsTest, ABodyMovedWhileInactiveKeepsItsChildShapesOnIt) {
    auto* glass = GameObject::Create("Glass");
    auto* body = glass->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* part = GameObject::Create("Part", &glass->GetTransform());
    part->GetTransform().SetLocalPosition({0, -1, 0});
    part->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    // Runs a frame at the old place first, so the move made while inactive has an earlier position
    // to catch up from.
    app.RunFrame();
    glass->SetActive(false);
    glass->GetTransform().SetPosition({0, 20, 0});
    glass->SetActive(true);
    app.RunFrame();
    // Once the body has caught up, the shape stands one unit below it, not twenty units higher.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 19}), part->GetComponent<BoxCollider2D>());
    // 39 is where the box would be if the move of 20 were counted twice: 19 + 20.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 39}), nullptr);
}

} // namespace PhysicsTests
