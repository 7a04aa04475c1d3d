/*
 * Bends one slot's sprites with pooled bone objects as the mouth changes shape. When the slot
 * gives a renderer a new sprite, that renderer's old bones are dropped and new ones are built from
 * the sprite's bone list. A mouth change puts the bones back at their defaults, adds the offsets
 * for the new shape and redraws. Both paths share the bone lists, default positions and rest
 * sprites, which are filled and emptied together.
 */
#include "characters/FacialHairDeformController.h"

#include "characters/RigLog.h"
#include "characters/SpriteWarp.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

// These have to match the names that FacialHairBone gives, since offsets look bones up by name.
// Root is left out, so an offset for it finds no bone and is skipped.
const std::set<std::string>& FacialHairBoneNames() {
    static const std::set<std::string> names{"FrontMouthCorner", "Chin", "BackMouthCorner"};
    return names;
}

// A bone returned when this many are already waiting is destroyed instead of kept.
constexpr std::size_t MaxPooled = 10000;

} // namespace

// The old subscriptions go first because Listen leaves an active one alone, which would keep this
// tied to the previous slot or mouth. While disabled, OnEnable does the listening later.
void FacialHairDeformController::Setup(CustomizationSlot* slot, MouthController* mouth,
                                       std::vector<MouthShapeDeformData> deformDatas) {
    _spriteSubscription = {};
    _mouthSubscription = {};
    _customizationSlot = slot;
    _mouthController = mouth;
    _mouthShapeDeformDatas = std::move(deformDatas);
    if (IsActiveAndEnabled()) Listen();
}

// Deforms at once, so the hair takes the new mouth's shape without waiting for its next change.
void FacialHairDeformController::SetMouth(MouthController* mouth) {
    _mouthSubscription = {};
    _mouthController = mouth;
    if (IsActiveAndEnabled()) Listen();
    if (_mouthController) DeformToMouthShape(_mouthController->CurrentMouthShape());
}

// The IsActive checks keep a second call, such as OnEnable after Setup, from subscribing the same
// handler twice.
void FacialHairDeformController::Listen() {
    if (_customizationSlot && !_spriteSubscription.IsActive())
        _spriteSubscription = _customizationSlot->ChangedRendererSprite.Subscribe(
            [this](CustomizationSpriteRenderer* record) { OnChangedRendererSprite(record); });
    if (_mouthController && !_mouthSubscription.IsActive())
        _mouthSubscription = _mouthController->ChangedMouthShape.Subscribe(
            [this] { DeformToMouthShape(_mouthController->CurrentMouthShape()); });
}

void FacialHairDeformController::OnDisable() {
    _spriteSubscription = {};
    _mouthSubscription = {};
}

// Old bones go before the sprite is checked, so a renderer that lost its sprite ends with none.
void FacialHairDeformController::OnChangedRendererSprite(CustomizationSpriteRenderer* record) {
    if (!record || !record->SpriteRenderer()) return;
    auto* renderer = record->SpriteRenderer();
    RemoveBones(renderer);
    if (!renderer->GetSprite()) return;
    BuildBones(renderer);
    if (_mouthController) DeformToMouthShape(_mouthController->CurrentMouthShape());
}

void FacialHairDeformController::RemoveBones(Engine::SpriteRenderer* renderer) {
    _restSprites.erase(renderer);
    auto it = _spriteRendererBoneTransforms.find(renderer);
    if (it == _spriteRendererBoneTransforms.end()) return;
    for (auto* bone : it->second) {
        if (!bone) continue;
        // A pooled bone left in this map would still be moved by DeformToMouthShape.
        _boneTransformDefaultPositions.erase(bone);
        ReturnBone(bone);
    }
    _spriteRendererBoneTransforms.erase(it);
}

// Needs a sprite on the renderer and RemoveBones run before it, because emplace below does not
// replace an existing list.
void FacialHairDeformController::BuildBones(Engine::SpriteRenderer* renderer) {
    auto& bones = renderer->GetSprite()->Bones();
    if (bones.empty()) return;
    // Keeps one entry per sprite bone, in the sprite's order, null where the name is not followed:
    // bones Root and Chin give {null, Chin}.
    std::vector<Engine::Transform*> transforms(bones.size(), nullptr);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        auto& bone = bones[i];
        if (!FacialHairBoneNames().count(bone.name)) continue;
        auto* t = TakeBone();
        t->SetParent(&renderer->GetTransform(), false);
        t->SetLocalEulerAngles({0, 0, bone.rotation});
        t->SetLocalPosition({bone.position.x, bone.position.y, 0});
        t->SetLocalScale({1, 1, 1});
        t->GetGameObject()->SetName(bone.name);
        transforms[i] = t;
        _boneTransformDefaultPositions[t] = bone.position;
    }
    _spriteRendererBoneTransforms.emplace(renderer, transforms);
    // Taken before any warp is put on the renderer, so later bends start from the unbent picture.
    _restSprites[renderer] = renderer->GetSprite();

    auto& manager = _spriteSkinManagers[renderer];
    if (!manager) manager = renderer->GetComponent<SpriteSkinManager>();
    if (!manager) {
        manager = renderer->GetGameObject()->AddComponent<SpriteSkinManager>();
        Platform::Log::Message("Created SpriteSkinManager to " + renderer->GetGameObject()->Name() +
                               ", consider adding this directly to the rig directly" +
                               RigContext(renderer->GetGameObject()));
    }
    manager->SetRootBone(&renderer->GetTransform());
    manager->AddBoneTransforms(&transforms);
}

// Starting from the defaults keeps shapes from adding up: a chin at y -1 with offset -0.5 goes to
// -1.5, and a second call gives -1.5 again, not -2.
void FacialHairDeformController::DeformToMouthShape(MouthShape shape) {
    for (auto& [bone, position] : _boneTransformDefaultPositions) bone->SetLocalPosition({position.x, position.y, 0});
    // The pointers lead into _mouthShapeDeformDatas, so they are collected anew on each call.
    _currentDeformDatas.clear();
    for (auto& data : _mouthShapeDeformDatas)
        if (data.mouthShape == shape) _currentDeformDatas.push_back(&data);
    if (_currentDeformDatas.empty()) {
        RigWarning("No MouthShapeData found for " + std::string(Platform::EnumInfo<MouthShape>::NameOf(shape)),
                   GetGameObject());
        // The bones are back at their defaults by now, so this redraws without the last shape's
        // bend.
        DrawBentSprites();
        return;
    }
    bool wearing = false;
    if (_customizationSlot)
        for (auto& record : _customizationSlot->SpriteRenderers())
            if (record && record->SpriteRenderer() && record->SpriteRenderer()->GetSprite()) wearing = true;
    if (!wearing) return;
    // Several entries for one shape add up: chin offsets of -0.1 and -0.2 move it by -0.3.
    for (auto* data : _currentDeformDatas) {
        for (auto& offset : data->facialHairBoneOffsets) {
            auto* bone = FindBone(offset.BoneName());
            if (!bone) continue;
            auto p = bone->LocalPosition();
            bone->SetLocalPosition({p.x + offset.offset.x, p.y + offset.offset.y, 0});
        }
    }
    DrawBentSprites();
}

// Each bone gives a handle of its default position and its shift: default (1, 2), now at (1.5, 2),
// gives (1, 2) with (0.5, 0). Warping the rest sprite, not the one on show, keeps repeated calls
// from bending a bent picture.
void FacialHairDeformController::DrawBentSprites() {
    for (auto& [renderer, bones] : _spriteRendererBoneTransforms) {
        auto rest = _restSprites.find(renderer);
        if (rest == _restSprites.end() || !rest->second) continue;
        std::vector<WarpHandle> handles;
        for (auto* bone : bones) {
            if (!bone) continue;
            const Platform::Vector2 from = DefaultPosition(bone);
            const auto now = bone->LocalPosition();
            handles.push_back({from, {now.x - from.x, now.y - from.y}});
        }
        // Straight onto the engine's renderer: the slot's record still holds the sprite it gave.
        renderer->SetSprite(SpriteWarp::Warp(rest->second, handles));
    }
}

Engine::SpritePtr FacialHairDeformController::RestSprite(Engine::SpriteRenderer* renderer) const {
    auto it = _restSprites.find(renderer);
    return it == _restSprites.end() ? nullptr : it->second;
}

// Null when no renderer has the bone; DeformToMouthShape then skips that offset.
Engine::Transform* FacialHairDeformController::FindBone(const std::string& name) const {
    for (auto& [renderer, transforms] : _spriteRendererBoneTransforms)
        for (auto* bone : transforms)
            if (bone && bone->GetGameObject()->Name() == name) return bone;
    return nullptr;
}

Platform::Vector2 FacialHairDeformController::DefaultPosition(Engine::Transform* bone) const {
    auto it = _boneTransformDefaultPositions.find(bone);
    return it == _boneTransformDefaultPositions.end() ? Platform::Vector2{0, 0} : it->second;
}

// The bone may keep the name, parent and pose of its last use; BuildBones sets them all again.
Engine::Transform* FacialHairDeformController::TakeBone() {
    Engine::Transform* bone = nullptr;
    if (!_pool.empty()) {
        bone = _pool.back();
        _pool.pop_back();
    } else {
        auto* go = Engine::GameObject::Create("Bone", &GetTransform());
        go->SetActive(false);
        bone = &go->GetTransform();
        ++_createdBones;
    }
    bone->GetGameObject()->SetActive(true);
    return bone;
}

void FacialHairDeformController::ReturnBone(Engine::Transform* bone) {
    // A bone pooled twice would later be handed out to two owners.
    for (auto* pooled : _pool)
        if (pooled == bone) {
            RigError("A facial-hair bone was returned to the pool twice.", GetGameObject());
            return;
        }
    bone->GetGameObject()->SetActive(false);
    bone->SetParent(&GetTransform(), false);
    if (_pool.size() < MaxPooled)
        _pool.push_back(bone);
    else
        Engine::Destroy(bone->GetGameObject());
}

} // namespace QOVA
