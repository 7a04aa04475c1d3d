/*
 * Runs a placeholder screen made of a caption, a forward button and an optional back button.
 * SetParts wires the clicks, and SceneBegin fills the caption, focuses the forward button and lets
 * Cancel step back. Both steps end in a virtual hook that receives the agency's root, so they do
 * nothing while the agency is not the main scene.
 */
#include "agency/flow/AgencyStandInSubScenes.h"

#include "agency/flow/DatingAgencySceneRoot.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;

using AgencyRoot::Agency;

} // namespace

void AgencyStandInSubSceneRoot::SetParts(const Parts& parts) {
    _caption = parts.caption;
    _forwardButton = parts.forwardButton;
    _backButton = parts.backButton;
    // The handlers hold an ObjectRef instead of a bare this and do nothing once it resolves to
    // null.
    Engine::ObjectRef<AgencyStandInSubSceneRoot> self(this);
    if (auto* button = _forwardButton.Get())
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->Forward();
        });
    if (auto* button = _backButton.Get())
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->Back();
        });
}

void AgencyStandInSubSceneRoot::OnForward(DatingAgencySceneRoot& root) { root.GoToNextScreen(); }

void AgencyStandInSubSceneRoot::Forward() {
    // Cancel is released before the hook runs, because the hook may switch screens and this one
    // must not react to Cancel after that.
    _padCancel.Reset();
    if (auto* root = Agency()) OnForward(*root);
}

void AgencyStandInSubSceneRoot::Back() {
    // Without a back button, Cancel has no effect and its registration stays in place.
    if (!_backButton.Get()) return;
    _padCancel.Reset();
    if (auto* root = Agency()) OnBack(*root);
}

void AgencyStandInSubSceneRoot::OnDisable() {
    _padCancel.Reset();
    SubSceneRoot::OnDisable();
}

void AgencyStandInSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (auto* caption = _caption.Get()) caption->SetText(Describe());
    if (auto* button = _forwardButton.Get())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    // Keys and the pad reach the focused button through the event system; Cancel from any device steps back.
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<AgencyStandInSubSceneRoot> self(this);
        _padCancel = reader->Cancels().Register(GetGameObject(), [self] {
            auto* root = self.Get();
            if (!root) return false;
            root->Back();
            return true;
        });
    }
}

std::string LocationsStandInSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInLocations"); }

// The agency's GoToNextScreen has no step for the map, so going forward here raises the close
// event instead.
void LocationsStandInSubSceneRoot::OnForward(DatingAgencySceneRoot&) { OnClosed.Invoke(); }

} // namespace QOVA
