#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/CustomizationSlot.h"
#include "characters/FaceShapes.h"
#include "characters/MouthController.h"
#include "characters/SpriteSkinManager.h"
#include "engine/Component.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(FacialHairBone, Root = 0, FrontMouthCorner = 1, BackMouthCorner = 2, Chin = 3)

// How far the facial hair's bones move for one mouth shape.
struct MouthShapeDeformData {
    struct FacialHairBoneOffset {
        FacialHairBone facialHairBone = FacialHairBone::Root;
        Platform::Vector2 offset{0, 0};
        std::string BoneName() const { return Platform::EnumInfo<FacialHairBone>::NameOf(facialHairBone); }
    };
    MouthShape mouthShape = MouthShape::Neutral;
    std::vector<FacialHairBoneOffset> facialHairBoneOffsets;
};

// Bends beards and moustaches with the mouth: bones made for the facial-hair sprite's mouth-corner
// and chin bones, moved by the current mouth shape's offsets. Bone objects are pooled.
class FacialHairDeformController : public Engine::Component {
public:
    void Setup(CustomizationSlot* slot, MouthController* mouth, std::vector<MouthShapeDeformData> deformDatas);
    // The mouth it follows, when the face is added after the rig.
    void SetMouth(MouthController* mouth);
    const std::vector<MouthShapeDeformData>& DeformDatas() const { return _mouthShapeDeformDatas; }
    // Bones made so far and bones waiting in the pool (tests read that wearing again reuses them).
    int CreatedBoneCount() const { return _createdBones; }
    int PooledBoneCount() const { return static_cast<int>(_pool.size()); }
    Engine::Transform* FindBone(const std::string& name) const;
    Platform::Vector2 DefaultPosition(Engine::Transform* bone) const;
    // The sprite as the slot gave it, before the bones bent it (none for a renderer without bones).
    Engine::SpritePtr RestSprite(Engine::SpriteRenderer* renderer) const;

protected:
    void OnEnable() override { Listen(); }
    void OnDisable() override;

private:
    void Listen();
    void OnChangedRendererSprite(CustomizationSpriteRenderer* record);
    void RemoveBones(Engine::SpriteRenderer* renderer);
    void BuildBones(Engine::SpriteRenderer* renderer);
    void DeformToMouthShape(MouthShape shape);
    // The renderer draws sprites flat, so the bent picture is drawn for it.
    void DrawBentSprites();
    Engine::Transform* TakeBone();
    void ReturnBone(Engine::Transform* bone);

    CustomizationSlot* _customizationSlot = nullptr;
    MouthController* _mouthController = nullptr;
    std::vector<MouthShapeDeformData> _mouthShapeDeformDatas;
    std::vector<Engine::Transform*> _pool;
    int _createdBones = 0;
    std::map<Engine::SpriteRenderer*, std::vector<Engine::Transform*>> _spriteRendererBoneTransforms;
    std::map<Engine::Transform*, Platform::Vector2> _boneTransformDefaultPositions;
    std::map<Engine::SpriteRenderer*, SpriteSkinManager*> _spriteSkinManagers;
    std::map<Engine::SpriteRenderer*, Engine::SpritePtr> _restSprites;
    std::vector<const MouthShapeDeformData*> _currentDeformDatas;
    Platform::Subscription _spriteSubscription, _mouthSubscription;
};

} // namespace QOVA
