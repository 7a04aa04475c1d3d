#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"

namespace Engine {

class GameObject;

// Told when a transform's local position or parent changes by any route, so a component that
// keeps its own form of the place (an interface rectangle) follows every move.
class ITransformObserver {
public:
    virtual void OnLocalPositionChanged() = 0;
    virtual void OnParentChanged() = 0;

protected:
    ~ITransformObserver() = default;
};

// Placement of an object: local position, rotation (Euler degrees; z turns, x/y by 180 flip) and
// signed scale relative to the parent, and the ordered children. Part of its GameObject.
class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return _owner; }

    // Hierarchy
    Transform* Parent() const;
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name or by path ("Panel/Button"); nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself too
    Transform* Root();

    // Local placement
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        MarkDirty();
        Moved();
    }
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 e) {
        _localEuler = e;
        MarkDirty();
    }
    float LocalRotation() const { return _localEuler.z; }
    void SetLocalRotation(float zDegrees) {
        _localEuler.z = zDegrees;
        MarkDirty();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        MarkDirty();
    }

    // World placement
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    // World Euler angles as the sum along the chain (a mirrored parent turns the other way).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);
    float Rotation() const { return EulerAngles().z; }
    void SetRotation(float zDegrees);
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(_localPosition, _localEuler, _localScale); }
    // Cached until this transform or a parent changes.
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return WorldToLocalMatrix().MultiplyVector(world); }
    Vector3 Right() const { return TransformVector({1, 0, 0}).Normalized(); }
    Vector3 Up() const { return TransformVector({0, 1, 0}).Normalized(); }

    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    // One observer per transform; clearing takes effect only for the one set.
    void SetObserver(ITransformObserver* observer) { _observer = observer; }
    void ClearObserver(const ITransformObserver* observer) {
        if (_observer == observer) _observer = nullptr;
    }

private:
    // Sets the local values so that the world matrix becomes `world` (rotation about z, flips kept).
    void SetWorldMatrix(const Matrix4x4& world);
    bool IsMirrored() const;
    // The list that owns the object: its parent's children or its scene's roots.
    static std::vector<std::unique_ptr<GameObject>>*
    ListOf(GameObject* go); // an odd number of flips and negative scales along the chain

    // A dirty transform's descendants are all dirty too.
    void MarkDirty();
    void Moved() {
        if (_observer) _observer->OnLocalPositionChanged();
    }

    GameObject* _owner;
    mutable Matrix4x4 _world;
    mutable bool _worldDirty = true;
    Vector3 _localPosition;
    Vector3 _localEuler;
    Vector3 _localScale{1, 1, 1};
    ITransformObserver* _observer = nullptr;
};

} // namespace Engine
