#pragma once
#include <memory>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/EventHandlers.h"
#include "platform/Event.h"
#include "ui/UIButton.h"

namespace QOVA {
namespace Model {
class Character;
class CharacterAppearance;
} // namespace Model

// A button showing a person: a scene character built from a model character (or the same person on
// a mannequin), mirrored into the button's images.
class UICharacterButton : public Engine::Component,
                          public Engine::UI::ISelectHandler,
                          public Engine::UI::IDeselectHandler {
public:
    Engine::ObjectRef<UIButton> uiButton;
    Engine::ObjectRef<QOVA::SceneCharacter> sceneCharacter;
    Engine::ObjectRef<UICharacter> uiCharacter;
    Platform::Event<> OnSelected;
    Platform::Event<> OnDeselected;

    void Setup(std::shared_ptr<Model::Character> character);
    void Setup(std::shared_ptr<Model::Character> character, const Model::CharacterAppearance* appearance);
    void SetupAsMannequin(std::shared_ptr<Model::Character> character, const Model::CharacterAppearance* appearance,
                          const Engine::ObjectTemplate& mannequinTemplate);

    // The mannequin once one was made (even while hidden), else the scene character.
    QOVA::SceneCharacter* SceneCharacter() const;
    UIButton* Button() const { return uiButton.Get(); }
    const std::shared_ptr<Model::Character>& Character() const { return _character; }

    void OnSelect() override { OnSelected.Invoke(); }
    void OnDeselect() override { OnDeselected.Invoke(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<Model::Character> _character;
    Engine::ObjectRef<QOVA::SceneCharacter> _mannequinInstance;
};

} // namespace QOVA
