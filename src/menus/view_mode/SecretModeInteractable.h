#pragma once
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace QOVA {

class SecretModeSequenceController;

// Something in the street whose clicks count towards the secret sequences. It only answers in
// view mode, while nothing revealed is out, and when the main menu is the scene shown.
class SecretModeInteractable : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    virtual void PlayInteractableSFX() = 0;

    // The main menu's sequence controller, when the main menu is the scene shown.
    static SecretModeSequenceController* CurrentController();
};

} // namespace QOVA
