/*
 * Reparenting and reordering move the owning pointer of a GameObject between a parent's child list
 * and a scene's root list. World matrices are cached and computed on demand from the parent chain,
 * and a change to local values marks the whole subtree dirty. Angles are handled per axis, with
 * the z turn reversed under a mirrored parent, and SetWorldMatrix turns a matrix back into local
 * position, z turn and scale.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace Engine {
namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Values a hair below a full turn become 0, so -0.0001 gives 0 and not 359.9999, while -90
    // gives 270.
    if (r >= 359.9995f) r = 0;
    return r;
}
} // namespace

Transform* Transform::Parent() const {
    GameObject* p = _owner->_parent;
    return p ? &p->_transform : nullptr;
}

int Transform::ChildCount() const { return static_cast<int>(_owner->_children.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Platform::Log::Error("Transform child index out of range.");
        return nullptr;
    }
    return &_owner->_children[index]->_transform;
}

// Finds the list that owns the object: its parent's children, else its scene's roots, else null
// when it has neither.
std::vector<std::unique_ptr<GameObject>>* Transform::ListOf(GameObject* go) {
    if (go->_parent) return &go->_parent->_children;
    if (go->_scene) return &go->_scene->_roots;
    return nullptr;
}

int Transform::SiblingIndex() const {
    auto* list = ListOf(_owner);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == _owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = ListOf(_owner);
    // The empty check also keeps the upper bound of the clamp below from falling under 0.
    if (!list || list->empty()) return;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    // Ownership is taken out first, so the erase removes an empty pointer and not the object.
    std::unique_ptr<GameObject> owned = std::move((*list)[from]);
    list->erase(list->begin() + from);
    // The index counts after the removal: in A B C D, moving A to 2 leaves B C D and then gives B
    // C A D.
    list->insert(list->begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    auto* list = ListOf(_owner);
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    // IsChildOf also counts the transform itself, so making an object its own parent is refused
    // here too.
    if (parent && parent->IsChildOf(this)) {
        Platform::Log::Error("Can't make '" + _owner->Name() + "' a child of its own descendant.");
        return;
    }
    // Taken before the links change, because the matrix is computed through the current parent.
    Matrix4x4 world = LocalToWorldMatrix();
    auto* list = ListOf(_owner);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [this](const std::unique_ptr<GameObject>& p) { return p.get() == _owner; });
    if (it == list->end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    if (parent) {
        GameObject* p = parent->_owner;
        _owner->_parent = p;
        // The whole subtree takes over the new parent's scene, which may differ from the old one.
        _owner->SetSceneRecursive(p->_scene);
        p->_children.push_back(std::move(owned));
    } else {
        Scene* scene = _owner->_scene;
        _owner->_parent = nullptr;
        scene->AddRoot(std::move(owned));
    }
    MarkDirty();
    // Without this the local values stay as they are, and the object jumps to wherever they put it
    // under the new parent.
    if (worldPositionStays) SetWorldMatrix(world);
    if (_observer) _observer->OnParentChanged();
    std::vector<Component*> on, off;
    // A new parent can change whether the subtree is active. Lifecycle is told last, when links,
    // scene and transform are already in their final state.
    _owner->UpdateActiveInHierarchy(on, off);
    Lifecycle::ActivationChanged(on, off);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Only direct children are searched at each step, and the first of equal names wins:
        // "Panel/Title" takes the first Panel and then looks for Title in it alone, even if
        // another Panel has one.
        for (auto& child : current->_owner->_children)
            if (child->Name() == part) {
                next = &child->_transform;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and gives null, as a missing name does.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->Parent()) t = t->Parent();
    return t;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        const Transform* p = Parent();
        // The recursion cleans the ancestors first, so a clean transform never sits below a dirty
        // one; MarkDirty relies on this.
        _world = p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        _worldDirty = false;
    }
    return _world;
}

void Transform::MarkDirty() {
    // A dirty transform has only dirty descendants, so the walk can stop here. Clearing a flag
    // without computing the parents first would leave stale matrices below.
    if (_worldDirty) return;
    _worldDirty = true;
    for (auto& child : _owner->_children) child->_transform.MarkDirty();
}

Vector3 Transform::Position() const {
    if (const Transform* p = Parent()) return p->TransformPoint(_localPosition);
    return _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    if (const Transform* p = Parent())
        _localPosition = p->InverseTransformPoint(world);
    else
        _localPosition = world;
    MarkDirty();
    Moved();
}

// An odd number of negative scale axes along the chain makes the determinant negative; two flips
// cancel out.
bool Transform::IsMirrored() const { return LocalToWorldMatrix().Determinant3() < 0; }

Vector3 Transform::EulerAngles() const {
    const Transform* p = Parent();
    if (!p) return {Wrap360(_localEuler.x), Wrap360(_localEuler.y), Wrap360(_localEuler.z)};
    Vector3 parentWorld = p->EulerAngles();
    // A mirror reverses the sense of a turn about z: under a mirrored parent at 30 degrees, a
    // local 10 gives 20. SetEulerAngles undoes this with the same sign: (20 - 30) * -1 = 10.
    float sign = p->IsMirrored() ? -1.0f : 1.0f;
    return {Wrap360(parentWorld.x + _localEuler.x), Wrap360(parentWorld.y + _localEuler.y),
            Wrap360(parentWorld.z + sign * _localEuler.z)};
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = Parent();
    if (!p) {
        _localEuler = world;
        MarkDirty();
        return;
    }
    Vector3 parentWorld = p->EulerAngles();
    float sign = p->IsMirrored() ? -1.0f : 1.0f;
    _localEuler = {world.x - parentWorld.x, world.y - parentWorld.y, sign * (world.z - parentWorld.z)};
    MarkDirty();
}

void Transform::SetRotation(float zDegrees) {
    // Reading all three angles first keeps the world x and y while z is replaced.
    Vector3 e = EulerAngles();
    e.z = zDegrees;
    SetEulerAngles(e);
}

// Multiplies the scales axis by axis and ignores rotation, so a scale of 3 under a parent of 2
// gives 6.
Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* p = Parent(); p; p = p->Parent()) s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::SetWorldMatrix(const Matrix4x4& world) {
    const Transform* p = Parent();
    Matrix4x4 local = p ? p->WorldToLocalMatrix() * world : world;
    _localPosition = local.Translation();
    Vector3 magnitude{local.Column(0).Length(), local.Column(1).Length(), local.Column(2).Length()};
    // Column lengths carry no sign, so the signs are taken from the current scale and corrected
    // below if they don't fit.
    Vector3 sign{_localScale.x < 0 ? -1.0f : 1.0f, _localScale.y < 0 ? -1.0f : 1.0f, _localScale.z < 0 ? -1.0f : 1.0f};
    // Keep the flips (x/y angles) and solve the turn about z: R = Ry * Rx * Rz(theta).
    Matrix4x4 flips = Matrix4x4::Rotation({_localEuler.x, _localEuler.y, 0});
    auto solve = [&](Vector3 s) {
        Matrix4x4 r = local;
        // An axis scaled to almost nothing gets 0 instead of a division by zero. If x is that
        // axis, its column becomes zero and the solved turn is 0.
        float inv[3] = {magnitude.x > 1e-6f ? 1 / (s.x * magnitude.x) : 0,
                        magnitude.y > 1e-6f ? 1 / (s.y * magnitude.y) : 0,
                        magnitude.z > 1e-6f ? 1 / (s.z * magnitude.z) : 0};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) r.m[row][col] *= inv[col];
        r.m[0][3] = r.m[1][3] = r.m[2][3] = 0;
        // flips is orthonormal: its inverse is its transpose.
        Matrix4x4 ft;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) ft.m[i][j] = flips.m[j][i];
        return ft * r;
    };
    Matrix4x4 rz = solve(sign);
    // A pure turn has determinant +1, so a negative one means the signs don't fit the matrix.
    // Example with no x or y angles: an unscaled, unturned object moved under a parent of scale
    // (-1, 1, 1) ends with scale (1, -1, 1) and z = 180, which together cancel the parent's
    // mirror.
    if (rz.Determinant3() < 0) {
        sign.y = -sign.y; // the new parent mirrors: the object keeps its look through a negative scale
        rz = solve(sign);
    }
    // The first column of a turn about z is (cos, sin), so atan2 recovers the angle in every
    // quadrant.
    float theta = std::atan2(rz.m[1][0], rz.m[0][0]) * 180.0f / 3.14159265358979f;
    _localEuler.z = Wrap360(theta);
    _localScale = {sign.x * magnitude.x, sign.y * magnitude.y, sign.z * magnitude.z};
    MarkDirty();
    Moved();
}

} // namespace Engine
