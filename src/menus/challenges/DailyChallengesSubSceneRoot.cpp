/*
 * Opens and closes the challenges screen around its list. Setup fills the list, turns on the
 * screen's controls, listens for the list's OnClosed and shows the pearl counter. The back button
 * calls the list's BackButtonClicked, whose event leads to OnCloseClicked; that reverses the
 * controls and the counter and raises the root's own OnClosed.
 */
#include "menus/challenges/DailyChallengesSubSceneRoot.h"

#include "engine/GameObject.h"
#include "input/InputReader.h"
#include "menus/challenges/DailyChallengesList.h"
#include "shell/Top.h"
#include "ui/UIButton.h"
#include "ui/UIPearlsDisplay.h"

namespace QOVA {

void DailyChallengesSubSceneRoot::SetParts(const Parts& parts) {
    _dailyChallengesList = parts.list;
    _backButton = parts.backButton;
    _pearlsDisplay = parts.pearlsDisplay;
    Engine::ObjectRef<DailyChallengesSubSceneRoot> self(this);
    if (UIButton* back = parts.backButton) {
        // Does not close the screen directly: the list clears itself first, and its event closes
        // the root only once Setup has subscribed to it.
        auto action = [self] {
            if (auto* root = self.Get())
                if (auto* list = root->List()) list->BackButtonClicked();
        };
        back->AssignOnClick(action);
        back->AssignOnCancel(action);
    }
}

// Prefers the display given in the parts, then the shared one; null when neither exists, which
// callers check.
UIPearlsDisplay* DailyChallengesSubSceneRoot::PearlsDisplay() const {
    if (auto* own = _pearlsDisplay.Get()) return own;
    Top* top = Top::Instance();
    Engine::GameObject* shared = top ? top->PearlsDisplay() : nullptr;
    return shared ? shared->GetComponent<UIPearlsDisplay>() : nullptr;
}

void DailyChallengesSubSceneRoot::Setup() {
    DailyChallengesList* list = _dailyChallengesList.Get();
    if (list) list->Setup();
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) reader->EnableDailyChallengesControls();
    Engine::ObjectRef<DailyChallengesSubSceneRoot> self(this);
    if (list)
        _listClosed = list->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnCloseClicked();
        });
    if (UIPearlsDisplay* pearls = PearlsDisplay()) pearls->Show();
}

void DailyChallengesSubSceneRoot::OnCloseClicked() {
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) reader->DisableDailyChallengesControls();
    _listClosed.Reset();
    if (UIPearlsDisplay* pearls = PearlsDisplay()) pearls->Hide();
    // Hidden before the event goes out, so listeners find the screen already closed.
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

} // namespace QOVA
