/*
 * Runs one figure of the dark line-up: dresses it, swaps its materials between lit and dark,
 * passes clicks on and shows the outcome on its face and caption. Setup comes first, because
 * TurnLights works on the rig it stores and ShowResult on the stored answer. Whether a click
 * counts is decided by the receiver of onButtonPressed.
 */
#include "minigames/appearance/FindInTheDarkButton.h"

#include <algorithm>
#include <cctype>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

// Irises are tested first and win over the exclusions. "Irises" and "Eyes" give true, while
// "Eyebrow" gives false because it holds both "eye" and "brow".
bool FindInTheDarkButton::KeepsMaterialInTheDark(const std::string& objectName) {
    // The rig names its parts with capitals ("Eyes", "Irises"), so the rule reads them in lower case.
    std::string name = objectName;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("iris")) return true;
    return has("eye") && !has("skin") && !has("brow") && !has("shadow");
}

void FindInTheDarkButton::Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter,
                                bool isCorrect, const Model::CharacterAppearance* appearance) {
    Dress(_parts, std::move(character), sceneCharacter, isCorrect, appearance);
    if (_parts.captionLabel) _parts.captionLabel->SetText(Model::GameText::GetString("#uiHidden01"));
}

void FindInTheDarkButton::Clicked() {
    if (onButtonPressed) onButtonPressed();
}

// The flag is stored even without a rig, so IsLit reports the last request and not what is on
// screen.
void FindInTheDarkButton::TurnLights(bool on) {
    _lit = on;
    // The figure mirrors its rig, materials included, so the rig's parts carry the look.
    if (!_sceneCharacter) return;
    for (auto* renderer : _sceneCharacter->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        if (KeepsMaterialInTheDark(renderer->GetGameObject()->Name())) continue;
        renderer->SetMaterial(on ? _parts.uiCharacterDefaultMaterial : _parts.uiCharacterDarkMaterial);
    }
}

// After a wrong pick the right person is distraught, the picked one worried and the rest neutral.
// After a right pick only the right person changes, to ecstatic.
void FindInTheDarkButton::ShowResult(FindInTheDarkMiniGameResult result, bool picked) {
    const char* expression = "default player";
    if (result == FindInTheDarkMiniGameResult::Fail) {
        if (_isCorrect)
            expression = "distraught player";
        else if (picked)
            expression = "worried player";
    } else if (_isCorrect) {
        expression = "ecstatic player";
    }
    AppearanceGameKit::Expression(_sceneCharacter, expression);
    ShowVerdict(_parts);
    if (_parts.captionLabel)
        _parts.captionLabel->SetText(
            Model::GameText::GetString(_isCorrect ? "#minigameResultCorrect" : "#minigameResultWrong"));
}

} // namespace QOVA
