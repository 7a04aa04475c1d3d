/*
 * Lets a click through only while view mode is on and no reveal is under way, then hands it to the
 * main menu's sequence controller.
 */
#include "menus/view_mode/SecretModeInteractable.h"

#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/view_mode/SecretModeSequenceController.h"
#include "shell/Top.h"

namespace QOVA {

SecretModeSequenceController* SecretModeInteractable::CurrentController() {
    Top* top = Top::Instance();
    MainMenuSceneRoot* menu = nullptr;
    if (!top || !top->TryGetSceneRoot(menu, false)) return nullptr;
    return menu->SecretModeSequenceController();
}

void SecretModeInteractable::OnPointerClick(Engine::UI::PointerEventData&) {
    SecretModeSequenceController* controller = CurrentController();
    if (!controller || !controller->IsViewModeActive() || controller->IsRevealing()) return;
    // Comes first because counting the click may complete a sequence and start a reveal.
    PlayInteractableSFX();
    controller->OnInteractableClicked(this);
}

} // namespace QOVA
