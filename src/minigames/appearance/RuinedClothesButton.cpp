#include "minigames/appearance/RuinedClothesButton.h"

#include <string>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

Platform::Color RuinedClothesButton::Darken(Platform::Color c) {
    constexpr float k = 0.55f;
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a + (1 - c.a) * k};
}

void RuinedClothesButton::Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter,
                                bool isCorrect, int index, const Model::CharacterAppearance* appearance) {
    _character = std::move(character);
    _sceneCharacter = sceneCharacter;
    _isCorrect = isCorrect;
    if (_parts.shadow) _parts.shadow->SetActive(true);
    if (_sceneCharacter) {
        _sceneCharacter->Setup(_character, appearance);
        if (_parts.uiCharacter) _parts.uiCharacter->Setup(_sceneCharacter->GetCharacterCustomizer());
    }
    if (_parts.resultImage) _parts.resultImage->GetGameObject()->SetActive(false);
    if (_parts.resultLabel) _parts.resultLabel->SetText(std::to_string(index));
    if (_parts.button)
        if (auto* controller = _parts.button->ButtonStateController()) {
            if (_parts.defaultButtonStyle) controller->ChangeStyle(_parts.defaultButtonStyle);
            controller->SetInteractable(true);
        }
}

void RuinedClothesButton::Clicked() {
    if (onButtonPressed) onButtonPressed(_character);
}

void RuinedClothesButton::ShowResult() {
    if (_parts.resultImage) {
        _parts.resultImage->GetGameObject()->SetActive(true);
        _parts.resultImage->ChangeSprite(_isCorrect ? "IC_Accept" : "IC_Cancel");
    }
    if (_parts.button) {
        if (auto* controller = _parts.button->ButtonStateController()) {
            const UIButtonStyle& style = _isCorrect ? _parts.correctButtonStyle : _parts.incorrectButtonStyle;
            if (style) controller->ChangeStyle(style);
            controller->SetInteractable(false);
        } else if (auto* inner = _parts.button->Button()) {
            inner->SetInteractable(false);
        }
    }
    if (_parts.shadow) _parts.shadow->SetActive(_isCorrect);
    if (!_isCorrect && _sceneCharacter)
        for (auto* renderer : _sceneCharacter->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            renderer->color = Darken(renderer->color);
}

} // namespace QOVA
