/*
 * Shows a character through one of two scene characters: the assigned one, or a mannequin made on
 * first need. Each setup clears the button's click listeners, hides the other figure and passes
 * the active one's customizer to uiCharacter. Click listeners must therefore be added after a
 * setup, not before.
 */
#include "ui/UICharacterButton.h"

#include "engine/GameObject.h"
#include "model/characters/Character.h"

namespace QOVA {

void UICharacterButton::Awake() {
    if (!uiButton) uiButton = GetComponent<UIButton>();
}

// The mannequin wins even after a plain Setup has hidden it, so this is not always the figure on
// show.
QOVA::SceneCharacter* UICharacterButton::SceneCharacter() const {
    return _mannequinInstance ? _mannequinInstance.Get() : sceneCharacter.Get();
}

void UICharacterButton::Setup(std::shared_ptr<Model::Character> character) {
    // Points into the character, which the shared pointer keeps alive during the call; a null
    // character gives a null appearance.
    const Model::CharacterAppearance* appearance = character ? &character->Appearance : nullptr;
    Setup(character, appearance);
}

void UICharacterButton::Setup(std::shared_ptr<Model::Character> character,
                              const Model::CharacterAppearance* appearance) {
    if (uiButton) uiButton->ClearOnClick();
    _character = std::move(character);
    // Hidden rather than destroyed, so the next SetupAsMannequin can reuse it.
    if (_mannequinInstance) _mannequinInstance->GetGameObject()->SetActive(false);
    if (!sceneCharacter) return;
    sceneCharacter->GetGameObject()->SetActive(true);
    sceneCharacter->Setup(_character, appearance);
    if (uiCharacter) uiCharacter->Setup(sceneCharacter->GetCharacterCustomizer());
}

void UICharacterButton::SetupAsMannequin(std::shared_ptr<Model::Character> character,
                                         const Model::CharacterAppearance* appearance,
                                         const Engine::ObjectTemplate& mannequinTemplate) {
    if (uiButton) uiButton->ClearOnClick();
    _character = std::move(character);
    // Made only once: later calls keep the first mannequin, even when they pass another template.
    if (!_mannequinInstance && sceneCharacter) {
        Engine::Transform& own = sceneCharacter->GetTransform();
        Engine::GameObject* go = Engine::GameObject::Instantiate(mannequinTemplate, own.Parent());
        if (go) {
            // Both share a parent, so copying the local position and scale puts the mannequin in
            // the scene character's place.
            go->GetTransform().SetLocalPosition(own.LocalPosition());
            go->GetTransform().SetLocalScale(own.LocalScale());
            _mannequinInstance = go->GetComponent<QOVA::SceneCharacter>();
        }
    }
    if (sceneCharacter) sceneCharacter->GetGameObject()->SetActive(false);
    if (!_mannequinInstance) return;
    _mannequinInstance->GetGameObject()->SetActive(true);
    _mannequinInstance->Setup(_character, appearance);
    if (uiCharacter) uiCharacter->Setup(_mannequinInstance->GetCharacterCustomizer());
}

} // namespace QOVA
