#include "characters/CharacterRigBuilder.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "characters/CharacterCustomizer.h"
#include "characters/CharacterScaleManager.h"
#include "characters/CustomizationSlotRenderStrategyController.h"
#include "characters/CustomizationTypes.h"
#include "characters/SlotSkinColorMixer.h"
#include "characters/SpringBonesManager.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
using Json = nlohmann::ordered_json;

std::optional<Json>& Description() {
    static std::optional<Json> description;
    return description;
}

const Json& Load() {
    auto& description = Description();
    if (description) return *description;
    description = Json::object();
    auto path = Platform::ContentIndex::Resolve("characters/rig.json");
    if (!path) {
        Platform::Log::Error("[CharacterRig] The rig description characters/rig.json is missing.");
        return *description;
    }
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = Json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        Platform::Log::Error("[CharacterRig] The rig description characters/rig.json could not be read.");
    else
        description = std::move(parsed);
    return *description;
}

std::string Text(const Json& j, const char* key, const std::string& fallback = {}) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}
float Number(const Json& j, const char* key, float fallback) {
    return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}
Platform::Vector2 Pair(const Json& j, const char* key, Platform::Vector2 fallback) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != 2 || !j[key][0].is_number() ||
        !j[key][1].is_number())
        return fallback;
    return {j[key][0].get<float>(), j[key][1].get<float>()};
}
} // namespace

void CharacterRigBuilder::Forget() { Description().reset(); }

Engine::GameObject* CharacterRigBuilder::Build(Engine::Transform* parent, const std::string& name) {
    const auto& rig = Load();
    auto* root = Engine::GameObject::Create(name, parent);
    auto* manager = root->AddComponent<CustomizationManager>();
    auto* skin = root->AddComponent<CharacterSkin>();
    auto* customizer = root->AddComponent<CharacterCustomizer>();
    customizer->SetCustomizationManager(manager);
    customizer->SetCharacterSkin(skin);

    std::map<std::string, Engine::Transform*> groups{{"", &root->GetTransform()}};
    if (rig.contains("groups") && rig["groups"].is_array())
        for (auto& g : rig["groups"]) {
            auto groupName = Text(g, "name");
            auto it = groups.find(Text(g, "parent"));
            auto* go = Engine::GameObject::Create(groupName, it != groups.end() ? it->second : &root->GetTransform());
            auto p = Pair(g, "position", {0, 0});
            go->GetTransform().SetLocalPosition({p.x, p.y, 0});
            groups[groupName] = &go->GetTransform();
        }
    auto group = [&](const std::string& groupName) {
        auto it = groups.find(groupName);
        return it != groups.end() ? it->second : &root->GetTransform();
    };

    std::vector<CustomizationSlot*> slots;
    std::vector<Engine::SpriteRenderer*> skinRenderers;
    auto* slotsObject = Engine::GameObject::Create("Slots", &root->GetTransform());
    if (rig.contains("slots") && rig["slots"].is_array())
        for (auto& s : rig["slots"]) {
            auto kind = CustomizationTypes::Get(Text(s, "kind"));
            auto* slotObject = Engine::GameObject::Create(kind->Name(), &slotsObject->GetTransform());
            auto* slot = slotObject->AddComponent<CustomizationSlot>(kind);
            RendererSet sets[3];
            if (s.contains("records") && s["records"].is_array())
                for (auto& r : s["records"]) {
                    SpriteType type = SpriteType::Default;
                    SpriteSorting sorting = SpriteSorting::Default;
                    if (!ParseSpriteType(Text(r, "type", "Default"), type) ||
                        !ParseSpriteSorting(Text(r, "sorting", "Default"), sorting))
                        Platform::Log::Warning("[CharacterRig] A record of slot " + kind->Name() +
                                               " has an unknown type or sorting.");
                    auto index = static_cast<std::int32_t>(Number(r, "index", 0));
                    auto setName = Text(r, "set", "first");
                    auto* go = Engine::GameObject::Create(kind->Name() + " " + setName + " " + SpriteTypeName(type) +
                                                              " " + std::to_string(index) + " " +
                                                              SpriteSortingName(sorting),
                                                          group(Text(r, "group")));
                    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
                    renderer->SetSortingOrder(static_cast<int>(Number(r, "order", 0)));
                    if (r.contains("skin") && r["skin"].is_boolean() && r["skin"].get<bool>())
                        skinRenderers.push_back(renderer);
                    int set = setName == "second" ? 1 : setName == "overlay" ? 2 : 0;
                    sets[set].push_back(std::make_shared<CustomizationSpriteRenderer>(renderer, type, index, sorting));
                }
            slot->SetRenderers(std::move(sets[0]), std::move(sets[1]), std::move(sets[2]));
            slotObject->AddComponent<CustomizationSlotRenderStrategyController>()->Setup(slot, manager);
            slots.push_back(slot);
        }
    manager->SetSlots(slots);
    skin->SetBodySpriteRenderers(skinRenderers);
    auto slotOf = [&](const std::string& kindName) -> CustomizationSlot* {
        for (auto* slot : slots)
            if (slot->GetCustomizationType()->Name() == kindName) return slot;
        return nullptr;
    };

    auto* scales = root->AddComponent<CharacterScaleManager>();
    std::vector<ScaleCustomizer*> customizers;
    if (rig.contains("scales") && rig["scales"].is_array())
        for (auto& s : rig["scales"]) {
            std::vector<Engine::Transform*> targets;
            if (s.contains("groups") && s["groups"].is_array())
                for (auto& g : s["groups"])
                    if (g.is_string()) targets.push_back(group(g.get<std::string>()));
            auto* customizer = root->AddComponent<ScaleCustomizer>();
            customizer->Setup(CustomizationTypes::Get(Text(s, "kind")), targets, Number(s, "value", 0.5f),
                              Pair(s, "min", {0.9f, 1}), Pair(s, "max", {1.1f, 1}));
            customizers.push_back(customizer);
        }
    scales->SetScaleCustomizers(customizers);

    if (rig.contains("skinColorMixers") && rig["skinColorMixers"].is_array())
        for (auto& m : rig["skinColorMixers"]) {
            auto* slot = slotOf(Text(m, "slot"));
            if (!slot || slot->SpriteRenderers().empty()) continue;
            auto* second = slot->SecondSpriteRenderers().empty() ? nullptr
                                                                 : slot->SecondSpriteRenderers()[0]->SpriteRenderer();
            root->AddComponent<SlotSkinColorMixer>()->Setup(
                skin, customizer, slot, slot->SpriteRenderers()[0]->SpriteRenderer(), second,
                Number(m, "startDarkenValue", 0.5f), Number(m, "skinColorAmountApplied", 0.5f));
        }

    auto* builder =
        Engine::GameObject::Create("Spring bones", &root->GetTransform())->AddComponent<SpringBoneBuilder>();
    auto* springs = root->AddComponent<SpringBonesManager>();
    std::vector<CustomizationSlot*> springSlots;
    auto mode = SpringBonesManager::UpdateMode::PerFrameLate;
    if (rig.contains("springs") && rig["springs"].is_object()) {
        const auto& s = rig["springs"];
        if (s.contains("slots") && s["slots"].is_array())
            for (auto& k : s["slots"])
                if (k.is_string())
                    if (auto* slot = slotOf(k.get<std::string>())) springSlots.push_back(slot);
        auto modeName = Text(s, "mode", "PerFrameLate");
        mode = modeName == "Off"            ? SpringBonesManager::UpdateMode::Off
               : modeName == "PerFrame"     ? SpringBonesManager::UpdateMode::PerFrame
               : modeName == "PerFixedStep" ? SpringBonesManager::UpdateMode::PerFixedStep
                                            : SpringBonesManager::UpdateMode::PerFrameLate;
        auto axis = Pair(s, "axis", {1, 0});
        builder->SetSpringAxis({axis.x, axis.y, 0});
        builder->SetDefaultSpringBoneSettings({Number(s, "stiffness", 0.5f), Number(s, "gravity", 0.5f)});
    }
    springs->Setup(builder, springSlots, mode);
    return root;
}

} // namespace QOVA
