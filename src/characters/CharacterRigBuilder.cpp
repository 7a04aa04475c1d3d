/*
 * Turns the JSON description of a character into a tree of game objects and components. Load
 * parses the file once and keeps it; Build then goes through its sections in an order that
 * matters, because later ones look up by name what earlier ones made: groups first, then slots
 * with their renderers, then masks, scales, colour mixers, hiders, offsetters, facial hair and
 * springs. A name that finds nothing is skipped or falls back on a default, so a partly wrong
 * description still gives a rig.
 */
#include "characters/CharacterRigBuilder.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/ContentJson.h"

#include "characters/CharacterCustomizer.h"
#include "characters/CharacterScaleManager.h"
#include "characters/CustomizationSlotMaskController.h"
#include "characters/CustomizationSlotRenderStrategyController.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationTypes.h"
#include "characters/SlotHider.h"
#include "characters/SlotSkinColorMixer.h"
#include "characters/SpringBonesManager.h"
#include "characters/TransformOffsetter.h"
#include "engine/render/SpriteMask.h"
#include "platform/EnumInfo.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
using Platform::ContentJson;
constexpr const char* RigFile = "characters/rig.json";

// The one cached description, shared by all callers. An empty optional means nothing was loaded
// yet, whereas an empty ContentJson inside it means a load was tried and gave nothing.
std::optional<ContentJson>& Description() {
    static std::optional<ContentJson> description;
    return description;
}

const ContentJson& Load() {
    auto& description = Description();
    if (description) return *description;
    // Filled before the file is looked for, so a failure is remembered too: the error is logged
    // once, and later calls get the empty description until Forget clears it.
    description = ContentJson();
    auto path = Platform::ContentIndex::Resolve(RigFile);
    if (!path) {
        Platform::Log::Error(std::string("[CharacterRig] \"") + RigFile +
                             "\" could not be read: it is not in the content pack.");
        return *description;
    }
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open left its fail state on the stream, which is why this test works
    // after the copy.
    if (!in) {
        Platform::Log::Error(std::string("[CharacterRig] \"") + RigFile + "\" could not be read from " + *path +
                             ".");
        return *description;
    }
    description = ContentJson::Parse(text.str(), RigFile, {"[CharacterRig] "});
    // Build reads the description by key, so a top-level list is swapped for an empty description.
    if (description->IsLoaded() && !description->IsRecord()) {
        description->Warn("the rig description is a list where a record was expected; nothing built");
        description = ContentJson();
    }
    return *description;
}

std::string Text(const ContentJson& j, const char* key, const std::string& fallback = {}) {
    std::string value = fallback;
    j.Text(key, value);
    return value;
}
float Number(const ContentJson& j, const char* key, float fallback) {
    float value = fallback;
    j.Number(key, value, -1e6f, 1e6f);
    return value;
}
// Sorting orders and sprite indices are small whole numbers, checked before any cast.
std::int32_t Whole(const ContentJson& j, const char* key, std::int32_t low, std::int32_t high) {
    std::int32_t value = 0;
    j.Integer(key, value, low, high);
    return value;
}
// The fallback parameter is a copy that doubles as the result, so the caller's value is not
// changed.
Platform::Vector2 Pair(const ContentJson& j, const char* key, Platform::Vector2 fallback) {
    j.Point(key, fallback, -1e6f, 1e6f);
    return fallback;
}
} // namespace

// Load returns a reference into this cache, so Forget must not run while a build still reads from
// it.
void CharacterRigBuilder::Forget() { Description().reset(); }

// Reads the deformer section. Without that section slotKind comes back empty; with it, slotKind is
// filled even when there are no shapes, with FacialHair as the default. An unknown shape or bone
// name drops just that entry.
std::vector<MouthShapeDeformData> CharacterRigBuilder::FacialHairDeformDatas(std::string& slotKind) {
    std::vector<MouthShapeDeformData> datas;
    slotKind.clear();
    const auto deformer = Load().Record("facialHairDeformer");
    if (!deformer) return datas;
    slotKind = Text(*deformer, "slot", "FacialHair");
    const auto shapes = deformer->Record("shapes");
    if (!shapes) return datas;
    for (const auto& [shapeName, bones] : shapes->Fields()) {
        MouthShapeDeformData data;
        if (!Platform::EnumInfo<MouthShape>::TryParse(shapeName, data.mouthShape)) {
            bones.Warn("\"" + shapeName + "\" is no mouth shape; skipped");
            continue;
        }
        if (bones.IsRecord())
            for (const auto& [boneName, offset] : bones.Fields()) {
                MouthShapeDeformData::FacialHairBoneOffset entry;
                if (!Platform::EnumInfo<FacialHairBone>::TryParse(boneName, entry.facialHairBone)) {
                    offset.Warn("\"" + boneName + "\" is no facial-hair bone; skipped");
                    continue;
                }
                offset.Get(entry.offset, -1, 1);
                data.facialHairBoneOffsets.push_back(entry);
            }
        else
            bones.Refuse("a record of bone offsets");
        // A shape whose value is no record is kept as well, with an empty list of bone offsets.
        datas.push_back(std::move(data));
    }
    return datas;
}

Engine::GameObject* CharacterRigBuilder::Build(Engine::Transform* parent, const std::string& name) {
    const auto& rig = Load();
    auto* root = Engine::GameObject::Create(name, parent);
    auto* manager = root->AddComponent<CustomizationManager>();
    auto* skin = root->AddComponent<CharacterSkin>();
    auto* customizer = root->AddComponent<CharacterCustomizer>();
    customizer->SetCustomizationManager(manager);
    customizer->SetCharacterSkin(skin);

    // The empty name stands for the root, so a group or record that names no parent hangs directly
    // from it.
    std::map<std::string, Engine::Transform*> groups{{"", &root->GetTransform()}};
    for (const auto& g : rig.RecordList("groups")) {
        auto groupName = Text(g, "name");
        // Parents must come before their children in the list. If hand is listed ahead of its
        // parent arm, the lookup fails and hand ends up under the root.
        auto it = groups.find(Text(g, "parent"));
        auto* go = Engine::GameObject::Create(groupName, it != groups.end() ? it->second : &root->GetTransform());
        auto p = Pair(g, "position", {0, 0});
        go->GetTransform().SetLocalPosition({p.x, p.y, 0});
        groups[groupName] = &go->GetTransform();
    }
    // Unlike slotOf this never gives null, since an unknown name yields the root. A step for which
    // the root would be wrong, such as the offsetters, has to search groups itself.
    auto group = [&](const std::string& groupName) {
        auto it = groups.find(groupName);
        return it != groups.end() ? it->second : &root->GetTransform();
    };

    std::vector<CustomizationSlot*> slots;
    std::vector<Engine::SpriteRenderer*> skinRenderers;
    std::vector<std::pair<Engine::SpriteRenderer*, ContentJson>> maskedRenderers;
    auto* slotsObject = Engine::GameObject::Create("Slots", &root->GetTransform());
    for (const auto& s : rig.RecordList("slots")) {
        auto kind = CustomizationTypes::Get(Text(s, "kind"));
        auto* slotObject = Engine::GameObject::Create(kind->Name(), &slotsObject->GetTransform());
        auto* slot = slotObject->AddComponent<CustomizationSlot>(kind);
        RendererSet sets[3];
        for (const auto& r : s.RecordList("records")) {
            SpriteType type = SpriteType::Default;
            SpriteSorting sorting = SpriteSorting::Default;
            if (!ParseSpriteType(Text(r, "type", "Default"), type) ||
                !ParseSpriteSorting(Text(r, "sorting", "Default"), sorting))
                Platform::Log::Warning("[CharacterRig] A record of slot " + kind->Name() +
                                       " has an unknown type or sorting.");
            auto index = Whole(r, "index", 0, 4096);
            auto setName = Text(r, "set", "first");
            // The renderer hangs from its group, not from the slot object, so one group can move
            // records of several slots together.
            auto* go = Engine::GameObject::Create(kind->Name() + " " + setName + " " + SpriteTypeName(type) + " " +
                                                      std::to_string(index) + " " + SpriteSortingName(sorting),
                                                  group(Text(r, "group")));
            auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
            renderer->SetSortingOrder(Whole(r, "order", -32768, 32767));
            bool isSkin = false;
            r.Flag("skin", isSkin);
            if (isSkin) skinRenderers.push_back(renderer);
            // Kept with its record for later, as the mask may belong to a slot further down the
            // list.
            if (r.Has("mask")) maskedRenderers.push_back({renderer, r});
            // A name other than second or overlay, a misspelt one included, goes to the first set.
            int set = setName == "second" ? 1 : setName == "overlay" ? 2 : 0;
            sets[set].push_back(std::make_shared<CustomizationSpriteRenderer>(renderer, type, index, sorting));
        }
        slot->SetRenderers(std::move(sets[0]), std::move(sets[1]), std::move(sets[2]));
        slotObject->AddComponent<CustomizationSlotRenderStrategyController>()->Setup(slot, manager);
        slots.push_back(slot);
    }
    // The render controllers above received the manager before it was given its slots; it gets the
    // full list only now.
    manager->SetSlots(slots);
    skin->SetBodySpriteRenderers(skinRenderers);
    // Searches in list order, so the first slot of a kind wins when there are two. Null means the
    // rig has none, and each caller checks for it.
    auto slotOf = [&](const std::string& kindName) -> CustomizationSlot* {
        for (auto* slot : slots)
            if (slot->GetCustomizationType()->Name() == kindName) return slot;
        return nullptr;
    };

    // Masks: a slot's first renderer gives its shape, following its sprite; records that name the
    // slot show only inside it.
    std::map<std::string, Engine::SpriteMask*> masks;
    std::vector<std::string> maskSlots;
    rig.Texts("masks", maskSlots, false);
    for (const auto& kindName : maskSlots) {
        auto* slot = slotOf(kindName);
        if (!slot || slot->SpriteRenderers().empty()) {
            Platform::Log::Warning("[CharacterRig] The mask " + kindName +
                                   " names a slot the rig does not have, or one without renderers; skipped.");
            continue;
        }
        auto* renderer = slot->SpriteRenderers()[0]->SpriteRenderer();
        auto* mask = renderer->GetGameObject()->AddComponent<Engine::SpriteMask>();
        slot->GetGameObject()->AddComponent<CustomizationSlotMaskController>()->Setup(slot, renderer, mask);
        masks[kindName] = mask;
    }
    // Runs after the loop above has filled masks. A record whose mask was skipped there is warned
    // about here and keeps its renderer unmasked.
    for (auto& [renderer, record] : maskedRenderers) {
        auto maskName = Text(record, "mask");
        auto mask = masks.find(maskName);
        if (mask == masks.end()) {
            record.Warn("the record names no mask of the rig (\"" + maskName + "\"); it is drawn whole");
            continue;
        }
        renderer->maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
        renderer->mask = mask->second;
    }

    auto* scales = root->AddComponent<CharacterScaleManager>();
    std::vector<ScaleCustomizer*> customizers;
    for (const auto& s : rig.RecordList("scales")) {
        std::vector<Engine::Transform*> targets;
        std::vector<std::string> groupNames;
        s.Texts("groups", groupNames, false);
        for (const auto& g : groupNames) targets.push_back(group(g));
        // This customizer hides the outer one of the same name only inside the loop; the colour
        // mixers below use the outer CharacterCustomizer again.
        auto* customizer = root->AddComponent<ScaleCustomizer>();
        customizer->Setup(CustomizationTypes::Get(Text(s, "kind")), targets, Number(s, "value", 0.5f),
                          Pair(s, "min", {0.9f, 1}), Pair(s, "max", {1.1f, 1}));
        // The list keeps the order of the description, and callers of CharacterScaleManager rely
        // on positions, so reordering the scales in the file changes what they address.
        customizers.push_back(customizer);
    }
    scales->SetScaleCustomizers(customizers);

    for (const auto& m : rig.RecordList("skinColorMixers")) {
        auto* slot = slotOf(Text(m, "slot"));
        if (!slot || slot->SpriteRenderers().empty()) continue;
        auto* second = slot->SecondSpriteRenderers().empty() ? nullptr
                                                             : slot->SecondSpriteRenderers()[0]->SpriteRenderer();
        root->AddComponent<SlotSkinColorMixer>()->Setup(
            skin, customizer, slot, slot->SpriteRenderers()[0]->SpriteRenderer(), second,
            Number(m, "startDarkenValue", 0.5f), Number(m, "skinColorAmountApplied", 0.5f));
    }

    // Rules between slots: whole slots hidden by another's asset, groups moved by another's asset.
    auto& catalogue = CustomizationCatalogue::Instance();
    for (const auto& h : rig.RecordList("hiders")) {
        auto* observed = slotOf(Text(h, "observe"));
        auto* hidden = slotOf(Text(h, "hide"));
        if (!observed || !hidden) {
            h.Warn("a hider names a slot the rig does not have; skipped");
            continue;
        }
        auto datas = catalogue.DrawnAssetsOfTable(Text(h, "table"), Text(h, "nameContains"));
        // Only a warning: the hider is still added, with an empty list.
        if (datas.empty()) h.Warn("a hider's table gives no asset; it hides nothing");
        Engine::GameObject::Create("Hider " + hidden->GetCustomizationType()->Name(), &slotsObject->GetTransform())
            ->AddComponent<SlotHider>()
            ->Setup(observed, hidden, std::move(datas));
    }
    for (const auto& o : rig.RecordList("offsetters")) {
        auto* observed = slotOf(Text(o, "observe"));
        auto groupIt = groups.find(Text(o, "group"));
        // An offsetter without a group reads the empty name, which does find the root; the last
        // test turns it away so that an offset cannot shift the whole rig.
        if (!observed || groupIt == groups.end() || groupIt->first.empty()) {
            o.Warn("an offsetter names a slot or group the rig does not have; skipped");
            continue;
        }
        std::vector<TransformOffsetData> offsets;
        if (auto table = o.Record("offsets"))
            for (const auto& [asset, value] : table->Fields()) {
                CustomizationDataPtr data;
                if (!catalogue.TryGetCustomizationDataByAssetName(asset, data)) {
                    value.Warn("no asset " + asset + " in the catalogue; its offset is skipped");
                    continue;
                }
                Platform::Vector2 offset{0, 0};
                value.Get(offset, -10, 10);
                offsets.push_back({data, offset});
            }
        groupIt->second->GetGameObject()->AddComponent<TransformOffsetter>()->Setup(observed, std::move(offsets));
    }

    // The deformer learns the mouth when the face controllers are added (SceneCharacterBuilder).
    std::string facialHairKind;
    // Has to come before slotOf, because it fills in the kind to search for. With no such slot or
    // no shapes, no deformer is made.
    auto deformDatas = FacialHairDeformDatas(facialHairKind);
    if (auto* facialHair = slotOf(facialHairKind); facialHair && !deformDatas.empty())
        Engine::GameObject::Create("Facial hair bones", &root->GetTransform())
            ->AddComponent<FacialHairDeformController>()
            ->Setup(facialHair, nullptr, std::move(deformDatas));

    // Made even when the description has no springs record; the manager then gets no slots and the
    // PerFrameLate mode.
    auto* builder =
        Engine::GameObject::Create("Spring bones", &root->GetTransform())->AddComponent<SpringBoneBuilder>();
    auto* springs = root->AddComponent<SpringBonesManager>();
    std::vector<CustomizationSlot*> springSlots;
    auto mode = SpringBonesManager::UpdateMode::PerFrameLate;
    if (auto springsRecord = rig.Record("springs")) {
        const ContentJson& s = *springsRecord;
        std::vector<std::string> slotNames;
        s.Texts("slots", slotNames, false);
        for (const auto& k : slotNames)
            if (auto* slot = slotOf(k)) springSlots.push_back(slot);
        auto modeName = Text(s, "mode", "PerFrameLate");
        // Off, PerFrame and PerFixedStep are matched exactly; other text gives PerFrameLate,
        // without a warning.
        mode = modeName == "Off"            ? SpringBonesManager::UpdateMode::Off
               : modeName == "PerFrame"     ? SpringBonesManager::UpdateMode::PerFrame
               : modeName == "PerFixedStep" ? SpringBonesManager::UpdateMode::PerFixedStep
                                            : SpringBonesManager::UpdateMode::PerFrameLate;
        // The axis is [x, y, z]; [x, y] lies in the picture's plane.
        Platform::Vector3 axis{1, 0, 0};
        // A missing axis keeps (1, 0, 0). The list [0, 1] gives (0, 1, 0): x and y are overwritten
        // and z keeps its 0. Other lengths are refused and the default stays.
        if (const auto a = s["axis"]; a.Exists()) {
            if (a.IsList() && (a.Size() == 2 || a.Size() == 3)) {
                a.At(0).Get(axis.x, -1e6f, 1e6f);
                a.At(1).Get(axis.y, -1e6f, 1e6f);
                if (a.Size() == 3) a.At(2).Get(axis.z, -1e6f, 1e6f);
            } else {
                a.Refuse("an axis [x, y, z]");
            }
        }
        builder->SetSpringAxis(axis);
        builder->SetDefaultSpringBoneSettings({Number(s, "stiffness", 0.5f), Number(s, "gravity", 0.5f)});
    }
    // Comes last so that the manager receives a builder whose axis and settings are already in
    // place.
    springs->Setup(builder, springSlots, mode);
    return root;
}

} // namespace QOVA
