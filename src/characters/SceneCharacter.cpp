/*
 * Dresses a rig to match a character's appearance and plays its animations. Setup wakes the rig,
 * puts the default parts back, then layers features, clothing, scales and special looks on top.
 * For features and clothing the appearance gives a row number, that row of a generation table
 * gives an asset name, and the catalogue turns the name into a part for the customizer. Configure
 * has to supply the customizer and catalogue before Setup is given a character. While clips play,
 * their events change the face through the emote component.
 */
#include "characters/SceneCharacter.h"

#include <algorithm>

#include "characters/CharacterSecretModeHelper.h"
#include "characters/ColorData.h"
#include "characters/SpringBonesManager.h"
#include "core/helpers/SceneToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/ui/EventSystem.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

using Model::CharacterClothingStrings;
using Model::CharacterFeatureStrings;
using Model::GenerationTable;

// Holds plain pointers, so the destructor has to take out what the constructor added, or All()
// would hand out dead objects.
std::vector<SceneCharacter*>& Registry() {
    static std::vector<SceneCharacter*> all;
    return all;
}

// Leaves row untouched when the key is absent, so row means something only after a true result.
bool TryFeature(const Model::CharacterAppearance& appearance, const std::string& key, std::int32_t& row) {
    auto it = appearance.Features.find(key);
    if (it == appearance.Features.end()) return false;
    row = it->second;
    return true;
}

const std::string& CellOf(const std::string& table, std::int32_t row, const char* column) {
    auto view = GenerationTable::Get(table);
    return view.Cell(row, view.ColumnIndex(column));
}

Platform::Color WithAlpha(Platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

constexpr Platform::Color MidGrey{0.5f, 0.5f, 0.5f, 1};

} // namespace

std::function<void(const Model::Character&, const std::string&)>& SceneCharacter::VoicePlayer() {
    static std::function<void(const Model::Character&, const std::string&)> player;
    return player;
}

const std::vector<SceneCharacter*>& SceneCharacter::All() { return Registry(); }

SceneCharacter::SceneCharacter() { Registry().push_back(this); }

SceneCharacter::~SceneCharacter() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void SceneCharacter::Configure(CharacterCustomizer* customizer, CharacterScaleManager* scaleManager,
                               SceneCharacterCustomizationDataPtr catalogue,
                               std::vector<Engine::AnimationClipPtr> clips, CharacterType type,
                               std::shared_ptr<const BelvyAppearanceCustomizationData> belvy) {
    _characterCustomizer = customizer;
    _scaleManager = scaleManager;
    _customizationData = std::move(catalogue);
    _animationClipsCollection = std::move(clips);
    _characterType = type;
    _belvyAppearanceCustomizationData = std::move(belvy);
    _animationPlayer = nullptr; // wake again with the new clips
}

// _animationPlayer doubles as the mark that this has run. A rig without a player never gets the
// mark, so each call searches again and resets the parts.
void SceneCharacter::Wake() {
    if (_animationPlayer) return;
    _animationPlayer = GetComponentInChildren<CharacterAnimationPlayer>(true);
    _emote = GetComponentInChildren<CharacterEmote>(true);
    springBonesManager = GetComponentInChildren<SpringBonesManager>(true);
    if (_animationPlayer) {
        if (!_animationPlayer->GetAnimation())
            _animationPlayer->SetAnimation(_animationPlayer->GetComponent<Engine::Animation>());
        for (auto& clip : _animationClipsCollection) _animationPlayer->AddClip(clip);
        if (auto* animation = _animationPlayer->GetAnimation())
            _clipEvents = animation->OnEvent.Subscribe(
                [this](const Engine::AnimationEvent& event) { OnClipEvent(event); });
    }
    ResetToDefaults();
}

// Unknown event names are ignored, and an argument that does not parse as a shape leaves the face
// as it was. In both branches shape has no value until TryParse succeeds, so it is used only
// behind that test.
void SceneCharacter::OnClipEvent(const Engine::AnimationEvent& event) {
    if (!_emote) return;
    if (event.name == "Expression") {
        _emote->ChangeExpression(event.argument);
    } else if (event.name == "Mouth") {
        MouthShape shape;
        if (Platform::EnumInfo<MouthShape>::TryParse(event.argument, shape) && _emote->GetMouthController())
            _emote->GetMouthController()->ChangeMouth(shape);
    } else if (event.name == "Eyes") {
        EyesShape shape;
        if (Platform::EnumInfo<EyesShape>::TryParse(event.argument, shape) && _emote->GetEyesController())
            _emote->GetEyesController()->ChangeEyes(shape);
    }
}

// Puts the defaults over what an earlier character wore, so a part that the next appearance leaves
// out does not linger. Does nothing until both catalogue and customizer are set.
void SceneCharacter::ResetToDefaults() {
    if (!_customizationData || !_characterCustomizer) return;
    for (auto& data : _customizationData->GetDefaults(nullptr)) {
        _characterCustomizer->ApplyCustomization(data);
        // Most parts have no overlay variants; only those that do start on their first.
        if (!data->OverlayDatas().empty()) _characterCustomizer->ApplyOverlay(data, 0);
    }
}

// A null character leaves the rig in its defaults, whatever the appearance; a null appearance
// means the character's own. The rig is made active for the work, and its parent and active state
// are put back at the end.
void SceneCharacter::Setup(std::shared_ptr<Model::Character> character, const Model::CharacterAppearance* appearance) {
    auto* go = GetGameObject();
    bool inactiveSelf = false, inactiveInHierarchy = false;
    Engine::Transform* parent = nullptr;
    Engine::ObjectRef<Engine::GameObject> parentRef;
    // Under an inactive parent an object stays inactive whatever its own flag says, so it is moved
    // to the root before being switched on. One that is itself on needs just the move.
    if (!go->ActiveInHierarchy()) {
        inactiveInHierarchy = true;
        parent = go->GetTransform().Parent();
        if (parent) parentRef = Engine::ObjectRef<Engine::GameObject>(parent->GetGameObject());
        VXToolbox::SceneToolbox::SetParent(go, nullptr, true);
    }
    if (!go->ActiveSelf()) {
        inactiveSelf = true;
        go->SetActive(true);
    }

    Wake();
    // Needed although Wake also resets: once a player has been found, later calls to Wake return
    // early.
    ResetToDefaults();
    // Copied first: the caller may pass the stored appearance of this very character.
    std::optional<Model::CharacterAppearance> look;
    if (character) look = appearance ? *appearance : character->Appearance;
    _appearance.reset();
    _character = std::move(character);
    if (_character && _characterCustomizer) {
        _appearance = std::move(look);
        // The order decides which look wins: the secret mode's skin colour and parts override
        // those set by the features, and the Belvy customizations go on last.
        ApplyFeatures(*_appearance);
        ApplyClothing(*_appearance, *_character);
        ApplyScales(*_appearance);
        ApplySecretModeFeatures(*_appearance);
        if (_belvyAppearanceCustomizationData && _character->IsBelvyTressil())
            _belvyAppearanceCustomizationData->ApplyCustomizations(*_characterCustomizer);
    }

    // Undone in reverse order: off first, then back under the parent. An object that had no parent
    // leaves parentRef empty and stays at the root.
    if (inactiveSelf) go->SetActive(false);
    if (inactiveInHierarchy && parentRef) VXToolbox::SceneToolbox::SetParent(go, parentRef.Get(), false);
}

// Returns the part that was put on, or null when the appearance lacks the key or the catalogue
// lacks the asset. Callers use the result to colour just what was applied.
CustomizationDataPtr SceneCharacter::ApplyFeature(const Model::CharacterAppearance& appearance, const std::string& key,
                                                  const std::string& table) {
    std::int32_t row = 0;
    if (!TryFeature(appearance, key, row)) return nullptr;
    CustomizationDataPtr data;
    if (!_customizationData->TryGetCustomizationDataByAssetName(CellOf(table, row, "Filename"), data)) return nullptr;
    _characterCustomizer->ApplyCustomization(data);
    ApplyOverlayFromRow(data, table, row);
    return data;
}

// True means the row itself named an overlay, so the caller may colour it. Without an Overlay
// column the first variant is put on, if there is one; a cell that is not a whole number applies
// nothing. Both of these give false.
bool SceneCharacter::ApplyOverlayFromRow(const CustomizationDataPtr& data, const std::string& table, std::int32_t row) {
    auto view = GenerationTable::Get(table);
    int column = view.ColumnIndex("Overlay");
    if (column < 0) {
        if (!data->OverlayDatas().empty()) _characterCustomizer->ApplyOverlay(data, 0);
        return false;
    }
    std::int32_t overlay = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(view.Cell(row, column), overlay)) return false;
    _characterCustomizer->ApplyOverlay(data, overlay);
    return true;
}

void SceneCharacter::ApplyFeatures(const Model::CharacterAppearance& a) {
    auto& c = *_characterCustomizer;
    std::int32_t row = 0;
    // Accepts a null part, so ApplyFeature's result can be passed straight in. Eyebrows, hairstyle
    // and facial hair share the one hairColor row.
    auto hairColour = [&](const CustomizationDataPtr& data) {
        if (data && TryFeature(a, CharacterFeatureStrings::hairColor, row))
            c.SetCustomizationColor(data->GetCustomizationType(), ColorData::GetColor("hair_colour", row));
    };
    ApplyFeature(a, CharacterFeatureStrings::head, "heads");
    ApplyFeature(a, CharacterFeatureStrings::faceDetail, "face_detail");
    ApplyFeature(a, CharacterFeatureStrings::nose, "noses");
    if (auto eyes = ApplyFeature(a, CharacterFeatureStrings::eyes, "eyes"))
        c.SetOverlayColor(eyes->GetCustomizationType(), {0, 0, 0, 1});
    hairColour(ApplyFeature(a, CharacterFeatureStrings::eyebrows, "eyebrows"));
    if (auto mouth = ApplyFeature(a, CharacterFeatureStrings::mouth, "mouths")) {
        auto type = mouth->GetCustomizationType();
        // Lipstick takes precedence over skin colour for the mouth. Gloss counts only with
        // lipstick: it applies overlay 1 after the one ApplyFeature chose, in the lipstick's
        // colour at half opacity.
        if (TryFeature(a, CharacterFeatureStrings::lipstickColor, row)) {
            auto lipstick = ColorData::GetColor("lipstick_colour", row);
            c.SetCustomizationColor(type, lipstick);
            if (a.Features.count(CharacterFeatureStrings::lipgloss)) {
                c.ApplyOverlay(mouth, 1);
                c.SetOverlayColor(type, WithAlpha(lipstick, 0.5f));
            }
        } else if (TryFeature(a, CharacterFeatureStrings::skinColor, row)) {
            c.SetCustomizationColor(type, ColorData::GetColor("skin_colour", row));
        }
    }
    hairColour(ApplyFeature(a, CharacterFeatureStrings::hairstyle, "hairstyles"));
    hairColour(ApplyFeature(a, CharacterFeatureStrings::facialHair, "facial_hair"));

    // Stays 0 without a heaviness feature, so the blush and eyeshadow colours set below are then
    // fully transparent. The cell is on a 0..255 scale: 102 becomes 102 / 255 = 0.4.
    float makeupAlpha = 0;
    if (TryFeature(a, CharacterFeatureStrings::makeupHeaviness, row)) {
        // A table without a usable "Alpha" cell leaves the make-up unseen instead of stopping the rig.
        std::int32_t alpha = 0;
        if (VXToolbox::StringToolbox::TryParseInt(CellOf("makeup_heaviness", row, "Alpha"), alpha))
            makeupAlpha = static_cast<float>(alpha) / 255.0f;
        else
            Platform::Log::Warning("[SceneCharacter] makeup_heaviness row " + std::to_string(row) +
                                   " has no whole-number Alpha.");
    }
    if (auto blush = ApplyFeature(a, CharacterFeatureStrings::blush, "blush"))
        if (TryFeature(a, CharacterFeatureStrings::blushColor, row))
            c.SetCustomizationColor(blush->GetCustomizationType(),
                                    WithAlpha(ColorData::GetColor("blush_colour", row), makeupAlpha));
    if (auto shadow = ApplyFeature(a, CharacterFeatureStrings::eyeshadow, "eyeshadow"))
        if (TryFeature(a, CharacterFeatureStrings::eyeshadowColor, row)) {
            auto colour = WithAlpha(ColorData::GetColor("eyeshadow_colour", row), makeupAlpha);
            c.SetCustomizationColor(shadow->GetCustomizationType(), colour);
            c.SetSecondCustomizationColor(shadow->GetCustomizationType(), colour);
        }

    CustomizationDataPtr irises;
    // The iris is one fixed asset, with just its colour taken from the appearance; if the
    // catalogue lacks it, the eye colour is skipped.
    if (_customizationData->TryGetCustomizationDataByAssetName("Irises01", irises)) {
        c.ApplyCustomization(irises);
        if (TryFeature(a, CharacterFeatureStrings::eyeColor, row))
            c.SetCustomizationColor(irises->GetCustomizationType(), ColorData::GetColor("eye_colour", row));
    }
    if (TryFeature(a, CharacterFeatureStrings::skinColor, row)) c.SetSkinColor(ColorData::GetColor("skin_colour", row));
}

// Gives the ending of a gendered garment's asset name. With an Unknown body the gender decides:
// Female gives F, any other gender M. Body types other than Masculine and Unknown give F.
std::string SceneCharacter::BodySuffix(const Model::CharacterAppearance& appearance,
                                       const Model::Character& character) {
    switch (appearance.BodyType) {
    case Model::BodyType::Masculine:
        return "M";
    case Model::BodyType::Unknown:
        return character.Gender == Model::Gender::Female ? "F" : "M";
    default:
        return "F";
    }
}

// keys[0] finds the item's row, keys[1] and keys[2] its two colours, and keys[3] the overlay
// colour. Without keys[0], or without a matching asset, the slot is left as it was.
void SceneCharacter::ApplyClothingItem(const Model::CharacterAppearance& a, const Model::Character& character,
                                       const CharacterClothingStrings::Keys& keys, const std::string& table,
                                       IsGenderedClothingItem gendered) {
    auto item = a.Clothing.find(keys[0]);
    if (item == a.Clothing.end()) return;
    std::int32_t row = item->second;
    const std::string& file = CellOf(table, row, "Filename");
    CustomizationDataPtr data;
    bool found = false;
    // For a cell "Coat" and a Masculine body, Yes looks up "CoatM" and No looks up "Coat". Unknown
    // tries "Coat" first and "CoatM" second, so the plain asset wins when both exist.
    switch (gendered) {
    case IsGenderedClothingItem::Yes:
        found = _customizationData->TryGetCustomizationDataByAssetName(file + BodySuffix(a, character), data);
        break;
    case IsGenderedClothingItem::No:
        found = _customizationData->TryGetCustomizationDataByAssetName(file, data);
        break;
    case IsGenderedClothingItem::Unknown:
        found = _customizationData->TryGetCustomizationDataByAssetName(file, data) ||
                _customizationData->TryGetCustomizationDataByAssetName(file + BodySuffix(a, character), data);
        break;
    }
    if (!found) return;
    // A colour key missing from the clothing gives mid grey, so the item still gets a definite
    // colour.
    auto colour = [&](const std::string& key) {
        auto it = a.Clothing.find(key);
        return it == a.Clothing.end() ? MidGrey : ColorData::GetColor("clothes_colour", it->second);
    };
    auto& c = *_characterCustomizer;
    auto type = data->GetCustomizationType();
    c.ApplyCustomization(data);
    c.SetCustomizationColor(type, colour(keys[1]));
    c.SetSecondCustomizationColor(type, colour(keys[2]));
    if (ApplyOverlayFromRow(data, table, row)) c.SetOverlayColor(type, colour(keys[3]));
}

void SceneCharacter::ApplyClothing(const Model::CharacterAppearance& a, const Model::Character& character) {
    using G = IsGenderedClothingItem;
    // Waiters and stylists read both layers from their uniform's table, but the row numbers still
    // come from the appearance: inner row 3 means row 3 of waiter_clothes.
    std::string inner = "inner_clothes", outer = "outer_clothes";
    if (_characterType == CharacterType::Waiter) inner = outer = "waiter_clothes";
    if (_characterType == CharacterType::Stylist) inner = outer = "stylist_clothes";
    ApplyClothingItem(a, character, CharacterClothingStrings::innerClothes, inner, G::Yes);
    ApplyClothingItem(a, character, CharacterClothingStrings::outerClothes, outer, G::No);
    ApplyClothingItem(a, character, CharacterClothingStrings::hat, "hats", G::No);
    ApplyClothingItem(a, character, CharacterClothingStrings::glasses, "glasses", G::No);
    ApplyClothingItem(a, character, CharacterClothingStrings::earrings, "earrings", G::No);
    ApplyClothingItem(a, character, CharacterClothingStrings::hairAccessory, "hair_accessories", G::No);
    ApplyClothingItem(a, character, CharacterClothingStrings::skinBodyAccessory, "body_accessories", G::Unknown);
    ApplyClothingItem(a, character, CharacterClothingStrings::innerBodyAccessory, "body_accessories", G::Unknown);
    ApplyClothingItem(a, character, CharacterClothingStrings::outerBodyAccessory, "body_accessories", G::Unknown);
}

// Values go to the customizers by position, so the manager's list must run body, ears, eyes, nose,
// then the one for BigHead. A null entry is skipped but keeps its place, and entries past the
// fifth are not touched. Mannequins get 0.5, midway between the limits, for the first four.
void SceneCharacter::ApplyScales(const Model::CharacterAppearance& a) {
    if (!_scaleManager) return;
    bool mannequin = _characterType == CharacterType::Mannequin;
    const float values[] = {mannequin ? 0.5f : a.BodyScale, mannequin ? 0.5f : a.EarsScale,
                            mannequin ? 0.5f : a.EyesScale, mannequin ? 0.5f : a.NoseScale,
                            CharacterSecretModeHelper::SecretMode == CharacterSecretMode::BigHead ? 1.0f : 0.0f};
    auto& customizers = _scaleManager->ScaleCustomizers();
    for (std::size_t i = 0; i < customizers.size() && i < 5; ++i)
        if (customizers[i]) _scaleManager->SetScale(customizers[i]->GetCustomizationType(), values[i]);
}

// The offset is added to the character's skin row: with row 3, Elf reads row 15 and Alien row 9.
// The parts go on even when the appearance has no skin colour.
void SceneCharacter::ApplySecretModeFeatures(const Model::CharacterAppearance& a) {
    int offset = 0;
    std::vector<std::string> assets;
    switch (CharacterSecretModeHelper::SecretMode) {
    case CharacterSecretMode::Elf:
        offset = 12;
        assets = {"EarsElf", "NoseElf"};
        break;
    case CharacterSecretMode::Alien:
        offset = 6;
        assets = {"EyesAlien", "NoseAlien"};
        break;
    default:
        return;
    }
    std::int32_t row = 0;
    if (TryFeature(a, CharacterFeatureStrings::skinColor, row))
        _characterCustomizer->SetSkinColor(ColorData::GetColor("skin_colour", row + offset));
    for (auto& name : assets) {
        CustomizationDataPtr data;
        if (_customizationData->TryGetCustomizationDataByAssetName(name, data))
            _characterCustomizer->ApplyCustomization(data);
        else
            Platform::Log::Warning("[SceneCharacter] Secret mode asset '" + name +
                                   "' not found in customization data.");
    }
}

// The voice goes first and does not need an animation player, so a rig without one can still
// speak. It does need a character from Setup and an assigned VoicePlayer.
float SceneCharacter::PlayAnimation(const std::string& animationName, bool playVocals, float animationSpeed) {
    if (playVocals && _character)
        if (auto& voice = VoicePlayer()) voice(*_character, animationName);
    if (!_animationPlayer) {
        Platform::Log::Warning("[SceneCharacter] " + Name() + " has no animation player for " + animationName + ".");
        return 0;
    }
    return _animationPlayer->PlayAnimation(animationName, animationSpeed);
}

void SceneCharacter::PressAt(Platform::Vector2 screen) {
    _raycastResults.clear();
    if (auto* events = Engine::UI::EventSystem::Current()) {
        auto hits = events->RaycastAll(screen);
        _raycastResults.insert(_raycastResults.end(), hits.begin(), hits.end());
    }
    // One hit with a graphic keeps the press from reaching the character. Without a current event
    // system the list is empty and the poke goes through.
    for (auto& hit : _raycastResults)
        if (hit.graphic) return;
    Poke();
}

} // namespace QOVA
