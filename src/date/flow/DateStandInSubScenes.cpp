/*
 * Runs a screen with a caption and one button: SetParts wires the button, SceneBegin readies the
 * screen, and Continue passes the date on once per showing.
 */
#include "date/flow/DateStandInSubScenes.h"

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "date/flow/DateSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "shell/Top.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;

} // namespace

void DateStandInSubSceneRoot::SetParts(const Parts& parts) {
    _caption = parts.caption;
    _continueButton = parts.continueButton;
    if (auto* button = _continueButton.Get()) {
        // The handler tests this reference on each click, so a tap after the screen is gone does
        // nothing.
        Engine::ObjectRef<DateStandInSubSceneRoot> self(this);
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->Continue();
        });
    }
}

void DateStandInSubSceneRoot::Continue() {
    // A second tap while the screen hands over would start the hand-over again.
    if (_continued) return;
    // Set before OnContinue, so a call back into Continue from there returns at once.
    _continued = true;
    OnContinue();
    DateSceneRoot* date = nullptr;
    // Without a Top or a date root the screen stays as it is, though OnContinue has run.
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void DateStandInSubSceneRoot::FocusContinue() {
    if (auto* button = _continueButton.Get())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
}

void DateStandInSubSceneRoot::OnDisable() {
    SubSceneRoot::OnDisable();
}

void DateStandInSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    // Makes Continue work again when the screen is shown another time.
    _continued = false;
    if (auto* caption = _caption.Get()) caption->SetText(Describe());
    // The one control takes the focus, so keys and pad work at once.
    FocusContinue();
}

} // namespace QOVA
