#pragma once
#include <functional>
#include <memory>

#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Math.h"
#include "ui/UICharacterButton.h"

namespace QOVA {

// One button of an option page: the option's character (or a bare mannequin wearing its item), its
// number, a warning mark when taking it changes something else, and a highlight on the current choice.
class UIPlayerCreationPersonalizeButton : public UICharacterButton {
public:
    Engine::ObjectRef<Engine::UI::RectTransform> _counterContainer;
    Engine::ObjectRef<Engine::UI::Label> _counterText;
    Engine::ObjectRef<Engine::GameObject> _warning;
    Engine::ObjectRef<Engine::UI::Image> _highlightImage;
    // The scene's click binding, put back after every set-up (which clears the button's listeners).
    std::function<void()> sceneBinding;

    void Setup(std::shared_ptr<Model::Character> character, int number, bool valid, Platform::Vector3 position,
               Platform::Vector3 scale);
    // The mannequin is the button's own rig showing the mannequin look.
    void SetupAsMannequin(std::shared_ptr<Model::Character> character, const Model::CharacterAppearance& mannequin,
                          int number, bool valid, Platform::Vector3 position, Platform::Vector3 scale);
    void SetHighLightEnabled(bool enabled);

private:
    void Finish(int number, bool valid, Platform::Vector3 position, Platform::Vector3 scale);
    std::shared_ptr<Model::CharacterAppearance> _mannequinLook;
};

} // namespace QOVA
