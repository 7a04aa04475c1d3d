/*
 * Turns the specially named bones of a sprite into pooled spring objects and hands their
 * transforms to the renderer's skin. BuildBones is the way in for a changed sprite: it gives back
 * the springs held for that renderer, then takes new ones. The list recorded per renderer decides
 * what is given back later. AddedBone and RemovedBone report the changes as they happen, so a
 * listener has to be subscribed before a build to hear of its springs.
 */
#include "characters/SpringBoneBuilder.h"

#include <algorithm>

#include "characters/RigLog.h"
#include "characters/SpriteHelpers.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace QOVA {

const std::array<std::string, 7> SpringBoneBuilder::SpringBoneNames{"Root",     "Spring 1", "Spring 2", "Spring 3",
                                                                    "Spring 4", "Spring 5", "Spring 6"};

SpringBoneBuilder::SpringBoneBuilder() {
    // Idle springs wait inactive under this object, so a returned one no longer hangs in the
    // renderer's hierarchy.
    Engine::ObjectPool<SpringBone>::Actions actions;
    actions.create = [this] { return CreateSpring(); };
    actions.onTake = [](SpringBone* spring) { spring->GetGameObject()->SetActive(true); };
    actions.onReturn = [this](SpringBone* spring) {
        spring->GetGameObject()->SetActive(false);
        spring->GetTransform().SetParent(&GetTransform(), false);
    };
    actions.onDiscard = [](SpringBone* spring) { Engine::Destroy(spring); };
    _springBonePool = std::make_unique<Engine::ObjectPool<SpringBone>>(std::move(actions), 10, 10000);
}

SpringBoneBuilder::~SpringBoneBuilder() = default;

SpringBone* SpringBoneBuilder::CreateSpring() {
    auto* go = Engine::GameObject::Create("Spring", &GetTransform());
    // Switched off before the component is added, so a fresh spring matches a returned one until
    // onTake activates it.
    go->SetActive(false);
    return go->AddComponent<SpringBone>(_springAxis);
}

const std::vector<SpringBone*>* SpringBoneBuilder::SpringsOf(const Engine::SpriteRenderer* renderer) const {
    for (auto& [r, springs] : _springBones)
        if (r == renderer) return &springs;
    return nullptr;
}

void SpringBoneBuilder::BuildBones(Engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    if (!renderer->GetSprite()) {
        RemoveBones(renderer);
        return;
    }
    // AddBones does not replace a list already recorded for the renderer, so the old springs must
    // go back first.
    if (SpringsOf(renderer)) RemoveBones(renderer);
    AddBones(renderer);
}

void SpringBoneBuilder::RemoveBones(Engine::SpriteRenderer* renderer) {
    auto it = std::find_if(_springBones.begin(), _springBones.end(), [&](auto& e) { return e.first == renderer; });
    if (it == _springBones.end()) return;
    // Taken out and erased before any event is raised, so a listener that asks SpringsOf no longer
    // finds the renderer.
    auto springs = std::move(it->second);
    _springBones.erase(it);
    auto* skin = GetSpriteSkinManager(renderer->GetGameObject());
    // The event is raised for the null entries of bones that are no springs too, so listeners must
    // accept null. A real spring is already back in the pool when they hear of it.
    for (auto* spring : springs) {
        if (spring) _springBonePool->Return(spring);
        RemovedBone.Invoke(spring);
    }
    skin->UpdateSpriteSkin();
}

void SpringBoneBuilder::AddBones(Engine::SpriteRenderer* renderer) {
    if (!renderer || !renderer->GetSprite()) return;
    const auto& bones = renderer->GetSprite()->Bones();
    if (bones.empty()) return;
    // Both lists keep the sprite's bone indices, because the skin manager merges transforms by
    // index.
    std::vector<SpringBone*> springs(bones.size(), nullptr);
    std::vector<Engine::Transform*> transforms(bones.size(), nullptr);
    // Springs chain in list order: each hangs from the last one made unless its bone's parent is
    // 0. With Root, Spring 1 (parent 0), Spring 2 (parent 1) and Spring 3 (parent 0), Spring 2
    // hangs from Spring 1 and Spring 3 from Root again.
    Engine::Transform* parent = &renderer->GetTransform();
    SpringBoneSettings settings = _defaultSpringBoneSettings;
    SpriteHasSpringBoneSettings(renderer->GetSprite(), settings);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& bone = bones[i];
        if (std::find(SpringBoneNames.begin(), SpringBoneNames.end(), bone.name) == SpringBoneNames.end()) continue;
        auto* spring = _springBonePool->Take();
        if (!spring) continue;
        spring->GetGameObject()->SetName(bone.name);
        // A bone hanging from bone 0 hangs from bone 0's spring (none when bone 0 is no spring).
        if (bone.parent == 0) parent = transforms[0];
        auto& t = spring->GetTransform();
        t.SetParent(parent, false);
        t.SetLocalEulerAngles({0, 0, bone.rotation});
        t.SetLocalPosition({bone.position.x, bone.position.y, 0});
        t.SetLocalScale({1, 1, 1});
        spring->SetEnabled(bone.name != "Root"); // the root is placed, never stepped
        spring->SetSpringLength(bone.length);
        spring->Bind(settings);
        springs[i] = spring;
        transforms[i] = &t;
        parent = &t;
        // The spring is placed and bound by now, but the renderer's list is recorded only after
        // the loop, so a handler cannot rely on SpringsOf yet.
        AddedBone.Invoke(spring);
    }
    if (!SpringsOf(renderer)) _springBones.emplace_back(renderer, springs);
    auto* skin = GetSpriteSkinManager(renderer->GetGameObject());
    skin->SetRootBone(&renderer->GetTransform());
    skin->AddBoneTransforms(&transforms);
}

// The first entry that lists the sprite and has settings wins. On false the caller's settings are
// untouched, which is how AddBones keeps its defaults.
bool SpringBoneBuilder::SpriteHasSpringBoneSettings(const Engine::SpritePtr& sprite,
                                                    SpringBoneSettings& settings) const {
    for (auto& entry : _spriteSpringBoneSettings)
        for (auto& s : entry.Sprites)
            if (SpriteHelpers::IsSprite(s, sprite) && entry.Settings) {
                settings = *entry.Settings;
                return true;
            }
    return false;
}

SpriteSkinManager* SpringBoneBuilder::GetSpriteSkinManager(Engine::GameObject* object) {
    if (auto* manager = object->GetComponent<SpriteSkinManager>()) return manager;
    Platform::Log::Message("Created SpriteSkinManager to " + object->Name() +
                           ", consider adding this directly to the rig directly");
    return object->AddComponent<SpriteSkinManager>();
}

} // namespace QOVA
