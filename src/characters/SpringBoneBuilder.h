#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/SpringBone.h"
#include "characters/SpriteSkinManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

// Builds the pooled springs of a sprite renderer's bones whose names mark them as springs, binds
// them to the sprite's skin, and gives them back when the sprite changes.
class SpringBoneBuilder : public Engine::Component {
public:
    static const std::array<std::string, 7> SpringBoneNames;

    SpringBoneBuilder();
    ~SpringBoneBuilder() override;

    void SetDefaultSpringBoneSettings(SpringBoneSettings settings) { _defaultSpringBoneSettings = settings; }
    void SetSpriteSpringBoneSettings(std::vector<SpriteSpringBoneSettings> settings) {
        _spriteSpringBoneSettings = std::move(settings);
    }
    // The rest direction of every spring made from now on.
    void SetSpringAxis(Platform::Vector3 axis) { _springAxis = axis; }

    void BuildBones(Engine::SpriteRenderer* renderer);
    void RemoveBones(Engine::SpriteRenderer* renderer);
    void AddBones(Engine::SpriteRenderer* renderer);
    bool SpriteHasSpringBoneSettings(const Engine::SpritePtr& sprite, SpringBoneSettings& settings) const;
    SpriteSkinManager* GetSpriteSkinManager(Engine::GameObject* object);
    // The springs of a renderer, one per bone of its sprite (none where the bone is no spring).
    const std::vector<SpringBone*>* SpringsOf(const Engine::SpriteRenderer* renderer) const;

    Engine::Event<SpringBone*> AddedBone;
    Engine::Event<SpringBone*> RemovedBone;

private:
    SpringBone* CreateSpring();

    SpringBoneSettings _defaultSpringBoneSettings{0.5f, 0.5f};
    std::vector<SpriteSpringBoneSettings> _spriteSpringBoneSettings;
    std::vector<std::pair<Engine::SpriteRenderer*, std::vector<SpringBone*>>> _springBones;
    Platform::Vector3 _springAxis{1, 0, 0};
    std::unique_ptr<Engine::ObjectPool<SpringBone>> _springBonePool;
};

} // namespace QOVA
