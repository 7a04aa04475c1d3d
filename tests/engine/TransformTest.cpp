/*
 * Checks how a Transform combines its local position, turn and scale with those of its parents,
 * and how changes in the hierarchy affect world placement, sibling order and active state. Each
 * test builds a small tree with GameObject::Create, sets local values and compares the world
 * values with numbers worked out by hand. No frame is run: a change shows in the next read. Angles
 * are in degrees, and vectors are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace Engine;
using EngineTest::EngineFixture;

namespace {
// Compares each axis by itself, so a failure shows which one is off. Callers pass a wider eps
// where several turns and scales add up their float rounding.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST_F(EngineFixture, WorldPlacementComposesParentTurnAndScale) {
    Transform& parent = GameObject::Create("P")->GetTransform();
    Transform& child = GameObject::Create("C", &parent)->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // Scale, then turn, then shift: (1, 0) doubled is (2, 0), turned by 90 degrees is (0, 2), and
    // moved by the parent's (10, 0) is (10, 2).
    ExpectNear(child.Position(), {10, 2, 0});
    EXPECT_NEAR(child.Rotation(), 90, 1e-3);
    ExpectNear(child.LossyScale(), {2, 2, 1});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, 4, 0})), {3, 4, 0});
    // Setting the world position solves for the local one: placed right on the parent, the child
    // ends at local zero.
    child.SetPosition({10, 0, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 0});
}

TEST_F(EngineFixture, FlipsMirrorChildren) {
    Transform& parent = GameObject::Create("P")->GetTransform();
    Transform& child = GameObject::Create("C", &parent)->GetTransform();
    child.SetLocalPosition({1, 2, 0});
    parent.SetLocalEulerAngles({0, 180, 0}); // mirrored in x
    ExpectNear(child.Position(), {-1, 2, 0});
    child.SetLocalRotation(30);
    ExpectNear(child.EulerAngles(), {0, 180, 30}, 1e-3f);
    // The child's 30 degrees turn (1, 0) into (0.866, 0.5); the parent's half turn about y then
    // negates x.
    ExpectNear(child.TransformVector({1, 0, 0}), {-0.866025f, 0.5f, 0}, 1e-4f); // seen mirrored on screen
    parent.SetLocalEulerAngles({180, 0, 0});                                    // mirrored in y
    ExpectNear(child.Position(), {1, -2, 0});
    // The turn is cleared first so that the mirroring checked below comes from the negative scale
    // alone.
    parent.SetLocalEulerAngles({});
    parent.SetLocalScale({-1, 1, 1});
    ExpectNear(child.Position(), {-1, 2, 0});
    ExpectNear(child.LossyScale(), {-1, 1, 1});
    EXPECT_NEAR(child.Rotation(), 330, 1e-3); // a negative scale turns its children the other way
}

TEST_F(EngineFixture, ReparentKeepsOrDropsWorldPlacement) {
    Transform& a = GameObject::Create("A")->GetTransform();
    Transform& b = GameObject::Create("B")->GetTransform();
    Transform& item = GameObject::Create("Item", &a)->GetTransform();
    a.SetLocalPosition({5, 5, 0});
    b.SetLocalPosition({-3, 0, 0});
    b.SetLocalRotation(90);
    b.SetLocalScale({2, 2, 1});
    item.SetLocalPosition({1, 0, 0});
    item.SetLocalRotation(10);
    // World values before the move: (5, 5) plus (1, 0) is (6, 5), with a turn of 10 degrees.
    Vector3 world = item.Position();
    float turn = item.Rotation();

    item.SetParent(&b, true);
    ExpectNear(item.Position(), world, 1e-3f);
    EXPECT_NEAR(item.Rotation(), turn, 1e-3);
    // The world scale stays 1 under a parent scaled by 2, so the local scale must have become 0.5.
    ExpectNear(item.LossyScale(), {1, 1, 1}, 1e-4f);
    EXPECT_EQ(item.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 0);

    Vector3 local = item.LocalPosition();
    // With false the local numbers are kept as they are, and the world placement follows the new
    // parent.
    item.SetParent(&a, false);
    ExpectNear(item.LocalPosition(), local);

    item.SetParent(nullptr, true);
    EXPECT_EQ(item.Parent(), nullptr);
    EXPECT_EQ(item.GetGameObject()->GetScene(), a.GetGameObject()->GetScene());

    // A parent can't move under its own child.
    Transform& kid = GameObject::Create("Kid", &a)->GetTransform();
    // Accepting this would close a loop of parents, and a walk up to the root would never end. The
    // call leaves the tree as it was.
    a.SetParent(&kid);
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(EngineFixture, SiblingOrderCanChange) {
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& x = GameObject::Create("X", &root)->GetTransform();
    Transform& y = GameObject::Create("Y", &root)->GetTransform();
    Transform& z = GameObject::Create("Z", &root)->GetTransform();
    EXPECT_EQ(z.SiblingIndex(), 2);
    z.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &z);
    EXPECT_EQ(root.GetChild(1), &x);
    x.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2), &x);
    // An index past the end is clamped: among three siblings 99 becomes 2. The order goes from z,
    // y, x to z, x, y.
    y.SetSiblingIndex(99);
    EXPECT_EQ(y.SiblingIndex(), 2);
}

TEST_F(EngineFixture, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* item = GameObject::Create("Item");
    item->GetTransform().SetParent(&off->GetTransform());
    // The item's own flag is untouched by the move; only the combined state follows the parent, so
    // leaving it makes the item active again.
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(item->ActiveInHierarchy());
    item->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(item->ActiveInHierarchy());
}

TEST_F(EngineFixture, MovingAnAncestorMovesCachedDescendants) {
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& mid = GameObject::Create("Mid", &root)->GetTransform();
    Transform& leaf = GameObject::Create("Leaf", &mid)->GetTransform();
    leaf.SetLocalPosition({1, 0, 0});
    // This read matters: without it no world value would be cached, and the later checks could not
    // catch a stale one.
    ExpectNear(leaf.Position(), {1, 0, 0}); // cached now
    root.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf.Position(), {1, 5, 0});
    mid.SetLocalScale({3, 3, 1});
    // The leaf's offset of 1 is tripled by its parent, and the root still adds 5 in y.
    ExpectNear(leaf.Position(), {3, 5, 0});
    root.SetLocalRotation(180);
    ExpectNear(leaf.Position(), {-3, 5, 0});
    Transform& other = GameObject::Create("Other")->GetTransform();
    other.SetLocalPosition({100, 0, 0});
    mid.SetParent(&other, false);
    // The middle object keeps its local scale of 3 but loses the root's shift and half turn: 100 +
    // 3 * 1 = 103.
    ExpectNear(leaf.Position(), {103, 0, 0});
}
