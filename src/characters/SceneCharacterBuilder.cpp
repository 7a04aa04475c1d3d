/*
 * Assembles a playable person by adding face controllers, emotes, clip playback, turning and
 * idling to one content rig and wiring them together. Create draws on two caches: shape sets,
 * rebuilt when the catalogue's generation changes, and clips, kept until Forget empties them. A
 * part is added before whatever is handed a pointer to it, so the emote follows the face
 * controllers and the idling follows the clip player. The scene character is configured first and
 * then set up with nobody, which gives the default look.
 */
#include "characters/SceneCharacterBuilder.h"

#include "characters/FacialHairDeformController.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/ContentJson.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterIdling.h"
#include "characters/CharacterRigBuilder.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationTypes.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

// Every design's set of one face part: the asset "<design>" is its Neutral, "<design>_<Shape>" the others.
template <class TShape>
std::vector<ShapeSetDataPtr<TShape>> SetsOf(const std::string& kindName) {
    // An asset counts only when its name starts with the kind name and its data is of that kind,
    // since a shared prefix alone does not prove the kind.
    auto& catalogue = CustomizationCatalogue::Instance();
    auto kind = CustomizationTypes::Get(kindName);
    std::map<std::string, std::shared_ptr<ShapeSetData<TShape>>> byDesign;
    std::vector<std::string> order;
    for (auto& name : catalogue.AssetNames()) {
        CustomizationDataPtr data;
        if (name.rfind(kindName, 0) != 0 || !catalogue.TryGetCustomizationDataByAssetName(name, data) || !data ||
            data->GetCustomizationType() != kind)
            continue;
        // For "Eyes03_Wide" the cut is 6, giving design "Eyes03" and shape text "Wide"; the asset
        // is skipped if that text is no shape name. Without an underscore the shape stays Neutral.
        // Only the first underscore splits, so "Eyes_03_Wide" would give design "Eyes" and shape
        // text "03_Wide".
        auto cut = name.find('_');
        std::string design = name.substr(0, cut);
        TShape shape = TShape::Neutral;
        if (cut != std::string::npos && !Platform::EnumInfo<TShape>::TryParse(name.substr(cut + 1), shape)) continue;
        auto& set = byDesign[design];
        if (!set) {
            set = std::make_shared<ShapeSetData<TShape>>(design);
            order.push_back(design);
        }
        set->Add(shape, data);
    }
    // The map sorts by name, so the separate list restores the order in which the catalogue first
    // named each design.
    std::vector<ShapeSetDataPtr<TShape>> sets;
    for (auto& design : order) sets.push_back(byDesign[design]);
    return sets;
}

// The sets match a face's asset by identity, so they are built again once the catalogue has been
// read again: sets of the old assets would match no face built after.
template <class TShape>
const std::vector<ShapeSetDataPtr<TShape>>& CachedSets(const std::string& kindName) {
    // One cache exists per shape type, not per kind name, so a shape type must keep to one kind
    // name; a second name would get the first one's sets.
    static std::vector<ShapeSetDataPtr<TShape>> sets;
    static std::optional<unsigned> builtFor;
    const unsigned generation = CustomizationCatalogue::Instance().Generation();
    // An empty optional differs from every number, so the first call builds even when the
    // generation is 0.
    if (builtFor != generation) {
        sets = SetsOf<TShape>(kindName);
        builtFor = generation;
    }
    return sets;
}

// Searches depth first from the root itself, with a stack instead of recursion. The last child
// pushed is visited first, so among siblings of the same name the later one wins. Returns null
// when no name matches.
Engine::Transform* Child(Engine::GameObject* root, const std::string& name) {
    std::vector<Engine::Transform*> open{&root->GetTransform()};
    while (!open.empty()) {
        auto* t = open.back();
        open.pop_back();
        if (t->GetGameObject()->Name() == name) return t;
        for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
    }
    return nullptr;
}

Engine::Transform* RecordTransform(CustomizationManager* manager, const std::string& kind, RendererSetKind set,
                                   std::size_t index) {
    CustomizationSlot* slot = manager ? manager->FindSlotByTypeName(kind) : nullptr;
    if (!slot || slot->Set(set).size() <= index) return nullptr;
    return &slot->Set(set)[index]->SpriteRenderer()->GetTransform();
}

} // namespace

namespace {
// An empty optional means not read yet, while an empty list means read with no clips. A failed
// read is therefore remembered and not repeated until Forget.
std::optional<std::vector<Engine::AnimationClipPtr>>& LoadedClips() {
    static std::optional<std::vector<Engine::AnimationClipPtr>> clips;
    return clips;
}

std::vector<Engine::AnimationClipPtr> ReadClips() {
    std::vector<Engine::AnimationClipPtr> out;
    const std::string address = "characters/clips.json";
    auto path = Platform::ContentIndex::Resolve(address);
    if (!path) {
        Platform::Log::Error("[SceneCharacter] \"" + address + "\" could not be read: it is not in the content pack.");
        return out;
    }
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    const auto content = Platform::ContentJson::Parse(text.str(), address, {"[SceneCharacter] "});
    if (!content.IsLoaded()) return out; // the reason is logged
    if (!content["clips"].IsList()) {
        content["clips"].Warn("expected the list of clips, found " + content["clips"].Describe() + "; no clips");
        return out;
    }
    // A bad entry costs only itself: it is reported and the remaining clips are still loaded.
    for (const auto& entry : content["clips"].Items()) {
        std::string error;
        if (auto clip = Engine::AnimationClip::FromContent(entry, &error))
            out.push_back(clip);
        else
            entry.Warn("clip skipped: " + error);
    }
    return out;
}
} // namespace

const std::vector<Engine::AnimationClipPtr>& SceneCharacterBuilder::GameClips() {
    auto& clips = LoadedClips();
    if (!clips) clips = ReadClips();
    return *clips;
}

// Destroys the list, so a reference obtained earlier from GameClips must not be used afterwards;
// call GameClips again.
void SceneCharacterBuilder::Forget() { LoadedClips().reset(); }

SceneCharacter* SceneCharacterBuilder::Create(Engine::Transform* parent, const std::string& name,
                                              SceneCharacter::CharacterType type) {
    auto* root = CharacterRigBuilder::Build(parent, name);
    auto* customizer = root->GetComponent<CharacterCustomizer>();
    auto* manager = root->GetComponent<CustomizationManager>();

    auto* eyes = root->AddComponent<EyesController>();
    auto* brows = root->AddComponent<EyebrowsController>();
    auto* mouth = root->AddComponent<MouthController>();
    eyes->Setup(customizer, manager, CustomizationTypes::Get("Eyes"));
    brows->Setup(customizer, manager, CustomizationTypes::Get("Eyebrows"));
    mouth->Setup(customizer, manager, CustomizationTypes::Get("Mouth"));
    eyes->SetSetDatas(CachedSets<EyesShape>("Eyes"));
    brows->SetSetDatas(CachedSets<EyebrowsShape>("Eyebrows"));
    mouth->SetSetDatas(CachedSets<MouthShape>("Mouth"));
    // The pupils ride on the irises, so moving an iris moves the whole look.
    Engine::Transform* irises[2] = {RecordTransform(manager, "Irises", RendererSetKind::First, 0),
                                    RecordTransform(manager, "Irises", RendererSetKind::First, 1)};
    // Pupil and iris pair by index, and a pair with either part missing is left as it was.
    // SetPupils then receives the irises, since the pupils follow as their children.
    for (std::size_t i = 0; i < 2; ++i)
        if (auto* pupil = RecordTransform(manager, "Eyes", RendererSetKind::Overlay, i); pupil && irises[i])
            pupil->SetParent(irises[i], true);
    eyes->SetPupils(irises[0], irises[1]);

    // Beards and moustaches bend with the mouth.
    if (auto* deformer = root->GetComponentInChildren<FacialHairDeformController>(true)) deformer->SetMouth(mouth);

    auto* emote = root->AddComponent<CharacterEmote>();
    emote->SetControllers(mouth, eyes, brows);
    emote->SetExpressions(ExpressionData::GameExpressions());

    root->AddComponent<Engine::Animation>();
    auto* player = root->AddComponent<CharacterAnimationPlayer>();
    auto* direction = root->AddComponent<CharacterDirectionController>();
    direction->SetTransforms(Child(root, "Body"), Child(root, "Head"));
    root->AddComponent<CharacterAnimation>()->SetParts(emote, direction);

    auto* scene = root->AddComponent<SceneCharacter>();
    scene->Configure(customizer, root->GetComponent<CharacterScaleManager>(), SceneCharacterCustomizationData::Game(),
                     GameClips(), type);

    std::vector<Engine::AnimationClipPtr> idle, towards;
    // The exact name goes to the front and longer names follow in file order:
    // "characterAnim_idle2", "characterAnim_idle", "characterAnim_idle3" become idle, idle2,
    // idle3.
    for (auto& clip : GameClips()) {
        if (clip->name == "characterAnim_idle")
            idle.insert(idle.begin(), clip);
        else if (clip->name.rfind("characterAnim_idle", 0) == 0)
            idle.push_back(clip);
    }
    root->AddComponent<CharacterIdling>()->Setup(player, idle, towards, StartIdle::Idle, true);
    scene->Setup(nullptr);
    return scene;
}

} // namespace QOVA
