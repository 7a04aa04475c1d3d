/*
 * Sets up a character button in two stages: the base class takes the character, then Finish adds
 * the number, the warning mark and the placement. The mannequin path differs only in passing the
 * base a look that this button owns.
 */
#include "player_creation/avatar_editor/UIPlayerCreationPersonalizeButton.h"

#include "engine/GameObject.h"
#include "model/characters/Character.h"

namespace QOVA {

void UIPlayerCreationPersonalizeButton::Setup(std::shared_ptr<Model::Character> character, int number, bool valid,
                                              Platform::Vector3 position, Platform::Vector3 scale) {
    UICharacterButton::Setup(std::move(character));
    Finish(number, valid, position, scale);
}

void UIPlayerCreationPersonalizeButton::SetupAsMannequin(std::shared_ptr<Model::Character> character,
                                                         const Model::CharacterAppearance& mannequin, int number,
                                                         bool valid, Platform::Vector3 position,
                                                         Platform::Vector3 scale) {
    // The rig keeps a pointer to the look it shows, so the button owns its copy.
    _mannequinLook = std::make_shared<Model::CharacterAppearance>(mannequin);
    // The base gets a raw pointer into _mannequinLook, so the copy is stored in the member first
    // and outlives this call.
    UICharacterButton::Setup(std::move(character), _mannequinLook.get());
    Finish(number, valid, position, scale);
}

// Each reference is tested on its own, so a button without a badge or warning object still gets
// the rest.
void UIPlayerCreationPersonalizeButton::Finish(int number, bool valid, Platform::Vector3 position,
                                               Platform::Vector3 scale) {
    if (sceneBinding && uiButton) uiButton->AssignOnClick(sceneBinding);
    if (auto* badge = _counterContainer.Get()) badge->GetGameObject()->SetActive(true);
    if (auto* text = _counterText.Get()) text->SetText(std::to_string(number));
    if (auto* warning = _warning.Get()) warning->SetActive(!valid);
    if (auto* mirror = uiCharacter.Get()) {
        // A mirror with a rect transform takes only x and y as its anchored position and z is
        // dropped; otherwise all three go into the local position. The scale applies either way.
        if (auto* rect = Engine::UI::RectTransform::Of(mirror->GetGameObject()))
            rect->SetAnchoredPosition({position.x, position.y});
        else
            mirror->GetTransform().SetLocalPosition(position);
        mirror->GetTransform().SetLocalScale(scale);
    }
}

// Finish does not touch the highlight, so it is switched separately from the set-up.
void UIPlayerCreationPersonalizeButton::SetHighLightEnabled(bool enabled) {
    if (auto* image = _highlightImage.Get()) image->GetGameObject()->SetActive(enabled);
}

} // namespace QOVA
