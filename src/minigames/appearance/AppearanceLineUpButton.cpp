/*
 * Dresses one place of a line-up before the pick and marks it right or wrong afterwards. Dress
 * stores the person, the rig and whether this is the right answer; ShowVerdict reads that stored
 * answer, so Dress has to come first. A missing part only skips its own step.
 */
#include "minigames/appearance/AppearanceLineUpButton.h"

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

void AppearanceLineUpButton::Dress(const LineUpParts& parts, std::shared_ptr<Model::Character> character,
                                   SceneCharacter* sceneCharacter, bool isCorrect,
                                   const Model::CharacterAppearance* appearance) {
    _character = std::move(character);
    _sceneCharacter = sceneCharacter;
    _isCorrect = isCorrect;
    if (_sceneCharacter) {
        _sceneCharacter->Setup(_character, appearance);
        // The mirror takes its customizer from the rig, so the rig is set up first; without a rig
        // the mirror is not set up either.
        if (parts.uiCharacter) parts.uiCharacter->Setup(_sceneCharacter->GetCharacterCustomizer());
    }
    if (parts.resultImage) parts.resultImage->GetGameObject()->SetActive(false);
    if (!parts.button) return;
    // The state controller is preferred because it handles both style and input. A button without
    // one gets no style, only its interactable flag.
    if (auto* controller = parts.button->ButtonStateController()) {
        if (parts.defaultButtonStyle) controller->ChangeStyle(parts.defaultButtonStyle);
        controller->SetInteractable(true);
    } else if (auto* inner = parts.button->Button()) {
        inner->SetInteractable(true);
    }
}

void AppearanceLineUpButton::ShowVerdict(const LineUpParts& parts, bool lock) {
    if (parts.resultImage) {
        parts.resultImage->GetGameObject()->SetActive(true);
        parts.resultImage->ChangeSprite(_isCorrect ? "IC_Accept" : "IC_Cancel");
    }
    if (!parts.button) return;
    // Without a controller only the lock has an effect; an unlocked button is then left as it is.
    if (auto* controller = parts.button->ButtonStateController()) {
        const UIButtonStyle& style = _isCorrect ? parts.correctButtonStyle : parts.incorrectButtonStyle;
        if (style) controller->ChangeStyle(style);
        if (lock)
            controller->SetInteractable(false);
        else
            controller->ForceInputStateChange(UIButtonInputState::None);
    } else if (auto* inner = parts.button->Button(); inner && lock) {
        inner->SetInteractable(false);
    }
}

} // namespace QOVA
