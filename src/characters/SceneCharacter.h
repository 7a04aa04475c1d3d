#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/BelvyAppearanceCustomizationData.h"
#include "characters/CharacterAnimationPlayer.h"
#include "characters/CharacterCustomizer.h"
#include "characters/CharacterEmote.h"
#include "characters/CharacterScaleManager.h"
#include "characters/SceneCharacterCustomizationData.h"
#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "model/characters/Character.h"

namespace QOVA {

class SpringBonesManager;

// A model person shown as a dressed, coloured, scaled rig that acts its clips with its voice.
// Screens call Setup whenever the person or the look changes; each run starts from the defaults.
class SceneCharacter : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    QOVA_NESTED_ENUM(CharacterType, Regular = 0, Waiter = 1, Mannequin = 2, Stylist = 3)
    QOVA_NESTED_ENUM(IsGenderedClothingItem, Unknown = 0, Yes = 1, No = 2)

    // The voice of a clip; the shell fills it (this library cannot reach the shell's audio).
    static std::function<void(const Model::Character&, const std::string&)>& VoicePlayer();
    // Every scene character alive, for the look mode's re-setup.
    static const std::vector<SceneCharacter*>& All();

    SceneCharacter();
    ~SceneCharacter() override;

    void Configure(CharacterCustomizer* customizer, CharacterScaleManager* scaleManager,
                   SceneCharacterCustomizationDataPtr catalogue, std::vector<Engine::AnimationClipPtr> clips,
                   CharacterType type = CharacterType::Regular,
                   std::shared_ptr<const BelvyAppearanceCustomizationData> belvy = nullptr);
    CharacterType GetCharacterType() const { return _characterType; }

    // `appearance` none means the character's own; `character` none means nobody (defaults only).
    void Setup(std::shared_ptr<Model::Character> character, const Model::CharacterAppearance* appearance = nullptr);
    // The duration the caller should wait; the voice first when asked and a voice player exists.
    float PlayAnimation(const std::string& animationName, bool playVocals = true, float animationSpeed = 1);
    void Poke() { PlayAnimation("characterAnim_poked01", true, 1); }
    // A press on the character pokes it unless an interface element lies under the point.
    void OnPointerDown(Engine::UI::PointerEventData& data) override { PressAt(data.position); }
    void PressAt(Platform::Vector2 screen);

    CharacterCustomizer* GetCharacterCustomizer() const { return _characterCustomizer; }
    CharacterAnimationPlayer* AnimationPlayer() const { return _animationPlayer; }
    CharacterEmote* Emote() const { return _emote; }
    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    const Model::CharacterAppearance* Appearance() const { return _appearance ? &*_appearance : nullptr; }
    SpringBonesManager* springBonesManager = nullptr;

    // The body suffix of gendered clothing assets, "M" or "F".
    static std::string BodySuffix(const Model::CharacterAppearance& appearance, const Model::Character& character);

protected:
    void Awake() override { Wake(); }

private:
    void Wake();
    void ResetToDefaults();
    // Clips set the face through "Expression", "Mouth" and "Eyes" events.
    void OnClipEvent(const Engine::AnimationEvent& event);
    void ApplyFeatures(const Model::CharacterAppearance& appearance);
    void ApplyClothing(const Model::CharacterAppearance& appearance, const Model::Character& character);
    void ApplyScales(const Model::CharacterAppearance& appearance);
    void ApplySecretModeFeatures(const Model::CharacterAppearance& appearance);
    CustomizationDataPtr ApplyFeature(const Model::CharacterAppearance& appearance, const std::string& key,
                                      const std::string& table);
    bool ApplyOverlayFromRow(const CustomizationDataPtr& data, const std::string& table, std::int32_t row);
    void ApplyClothingItem(const Model::CharacterAppearance& appearance, const Model::Character& character,
                           const Model::CharacterClothingStrings::Keys& keys, const std::string& table,
                           IsGenderedClothingItem gendered);

    CharacterCustomizer* _characterCustomizer = nullptr;
    CharacterScaleManager* _scaleManager = nullptr;
    SceneCharacterCustomizationDataPtr _customizationData;
    std::vector<Engine::AnimationClipPtr> _animationClipsCollection;
    std::shared_ptr<const BelvyAppearanceCustomizationData> _belvyAppearanceCustomizationData;
    CharacterType _characterType = CharacterType::Regular;
    CharacterAnimationPlayer* _animationPlayer = nullptr;
    CharacterEmote* _emote = nullptr;
    std::shared_ptr<Model::Character> _character;
    std::optional<Model::CharacterAppearance> _appearance;
    std::vector<Engine::UI::RaycastResult> _raycastResults;
    Platform::Subscription _clipEvents;
};

} // namespace QOVA
