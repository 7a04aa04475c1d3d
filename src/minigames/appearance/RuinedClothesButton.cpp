/*
 * Shows one outfit of the line-up and, after the choice, its verdict. Setup comes first, as
 * Clicked and ShowResult work on the character, figure and correctness it passes on.
 */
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

// For example, red 1 becomes 0.45, and alpha 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64.
Platform::Color RuinedClothesButton::Darken(Platform::Color c) {
    constexpr float k = 0.55f;
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a + (1 - c.a) * k};
}

void RuinedClothesButton::Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter,
                                bool isCorrect, int index, const Model::CharacterAppearance* appearance) {
    if (_parts.shadow) _parts.shadow->SetActive(true);
    Dress(_parts, std::move(character), sceneCharacter, isCorrect, appearance);
    if (_parts.captionLabel) _parts.captionLabel->SetText(std::to_string(index));
}

void RuinedClothesButton::Clicked() {
    if (onButtonPressed) onButtonPressed(_character);
}

// The right outfit keeps its shadow and colours. Darkening starts from the current colour, so a
// second call would take 0.45 down to about 0.2.
void RuinedClothesButton::ShowResult() {
    ShowVerdict(_parts);
    if (_parts.shadow) _parts.shadow->SetActive(_isCorrect);
    if (!_isCorrect && _sceneCharacter)
        for (auto* renderer : _sceneCharacter->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            renderer->color = Darken(renderer->color);
}

} // namespace QOVA
