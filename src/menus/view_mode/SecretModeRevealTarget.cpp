/*
 * Passes a click on a revealed object to the current sequence controller, which decides whether it
 * counts as a catch.
 */
#include "menus/view_mode/SecretModeRevealTarget.h"

#include "menus/view_mode/SecretModeInteractable.h"
#include "menus/view_mode/SecretModeSequenceController.h"

namespace QOVA {

void SecretModeRevealTarget::OnPointerClick(Engine::UI::PointerEventData&) {
    if (SecretModeSequenceController* controller = SecretModeInteractable::CurrentController())
        controller->OnRevealObjectClicked(this);
}

} // namespace QOVA
