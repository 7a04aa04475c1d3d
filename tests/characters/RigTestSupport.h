/*
 * Turns short lists of record specs into child objects with sprite renderers, groups these into
 * slots, and makes customization data to go with them. Data flows from spec to renderer to record
 * to slot, and the rig adds a finished slot to its manager's list. Slots and data meet through a
 * shared type pointer, so a test normally makes one type and passes it to both.
 */
#pragma once
// A small rig written in the test: slots with the renderer records each case needs.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterCustomizer.h"
#include "characters/CustomizationSlot.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace RigTest {

using namespace QOVA;

// Every sprite gets the same rect and a null second argument, so the name is what tells two of
// them apart in a check.
inline Engine::SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, nullptr, Platform::Rect(0, 0, 10, 10), Platform::Vector2(5, 5));
}

// Each call makes a new type object, even for a name used before. Keep the returned pointer where
// a slot and its data should share one type.
inline CustomizationTypePtr Kind(const std::string& name) { return std::make_shared<CustomizationType>(name); }

// The defaults make an empty spec useful: {{}} is a list holding one plain record, while {} is a
// list with no records.
struct RecordSpec {
    SpriteType type = SpriteType::Default;
    int index = 0;
    SpriteSorting sorting = SpriteSorting::Default;
    int order = 0;
};

// Records keep the order of the specs, so record 0 comes from specs[0]. The sorting order goes on
// the renderer itself; type, index and sorting go into the record around it.
inline RendererSet MakeRecords(Engine::GameObject* parent, const std::vector<RecordSpec>& specs) {
    RendererSet set;
    for (auto& spec : specs) {
        auto* go = Engine::GameObject::Create("r", &parent->GetTransform());
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingOrder(spec.order);
        set.push_back(std::make_shared<CustomizationSpriteRenderer>(renderer, spec.type, spec.index, spec.sorting));
    }
    return set;
}

// The slot's object is named after its type and is the parent of its renderers. A list left out
// gives an empty set, not a missing one.
inline CustomizationSlot* MakeSlot(Engine::GameObject* rig, const CustomizationTypePtr& kind,
                                   const std::vector<RecordSpec>& first, const std::vector<RecordSpec>& second = {},
                                   const std::vector<RecordSpec>& overlay = {}) {
    auto* go = Engine::GameObject::Create(kind->Name(), &rig->GetTransform());
    auto* slot = go->AddComponent<CustomizationSlot>(kind);
    slot->SetRenderers(MakeRecords(go, first), MakeRecords(go, second), MakeRecords(go, overlay));
    return slot;
}

inline CustomizationDataPtr MakeData(const std::string& name, const CustomizationTypePtr& kind,
                                     std::vector<CustomizationSprite> first,
                                     std::vector<CustomizationSprite> second = {},
                                     std::vector<CustomizationOverlayDataPtr> overlays = {}) {
    auto data = std::make_shared<CustomizationData>(name);
    data->SetData(kind, std::move(first), std::move(second), std::move(overlays));
    return data;
}

inline CustomizationSprite Entry(const Engine::SpritePtr& sprite, SpriteType type = SpriteType::Default, int index = 0,
                                 SpriteSorting sorting = SpriteSorting::Default) {
    return CustomizationSprite(sprite, type, index, sorting);
}

// A rig object with a manager, a customizer and a skin.
struct Rig {
    Engine::GameObject* root = nullptr;
    CustomizationManager* manager = nullptr;
    CharacterCustomizer* customizer = nullptr;
    CharacterSkin* skin = nullptr;

    Rig() {
        root = Engine::GameObject::Create("Rig");
        manager = root->AddComponent<CustomizationManager>();
        skin = root->AddComponent<CharacterSkin>();
        customizer = root->AddComponent<CharacterCustomizer>();
        // The customizer is created without its manager or skin, so both are handed over here,
        // before any slot is added.
        customizer->SetCustomizationManager(manager);
        customizer->SetCharacterSkin(skin);
    }
    CustomizationSlot* AddSlot(const CustomizationTypePtr& kind, const std::vector<RecordSpec>& first,
                               const std::vector<RecordSpec>& second = {},
                               const std::vector<RecordSpec>& overlay = {}) {
        auto* slot = MakeSlot(root, kind, first, second, overlay);
        // This is a copy of the manager's list. The longer list has to go back through SetSlots,
        // or the new slot would stay unknown to the manager.
        auto slots = manager->Slots();
        slots.push_back(slot);
        manager->SetSlots(slots);
        return slot;
    }
};

} // namespace RigTest
