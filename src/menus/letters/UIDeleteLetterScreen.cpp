/*
 * Fills a preview entry with the letter in question, shows the screen and reports the player's
 * answer through one of two events. Setup comes first and activates the object; Show then makes
 * the canvas group visible and moves the focus. Either answer raises its event and then hides the
 * screen, and the deleting itself is left to whoever listens.
 */
#include "menus/letters/UIDeleteLetterScreen.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "menus/letters/UILetterButton.h"
#include "ui/UIButton.h"

namespace QOVA {

void UIDeleteLetterScreen::SetParts(const Parts& parts) {
    _canvasGroup = parts.canvasGroup;
    _preview = parts.preview;
    _confirmButton = parts.confirmButton;
    _cancelButton = parts.cancelButton;
    // The handlers hold an ObjectRef and look the screen up at each click, so a click that finds
    // no screen does nothing.
    Engine::ObjectRef<UIDeleteLetterScreen> self(this);
    if (auto* confirm = _confirmButton.Get())
        confirm->AssignOnClick([self] {
            if (auto* screen = self.Get()) screen->ConfirmButtonClicked();
        });
    if (auto* cancel = _cancelButton.Get()) {
        auto onCancel = [self] {
            if (auto* screen = self.Get()) screen->CancelButtonClicked();
        };
        cancel->AssignOnClick(onCancel);
        cancel->AssignOnCancel(onCancel);
        // Cancelling while the confirm button has the focus also counts as keeping the letter.
        if (auto* confirm = _confirmButton.Get()) confirm->AssignOnCancel(onCancel);
    }
}

void UIDeleteLetterScreen::Setup(std::shared_ptr<Model::LetterInformationBase> letter) {
    if (auto* preview = _preview.Get()) {
        preview->Setup(std::move(letter));
        // The preview is a whole list entry with a delete button of its own, which must not show
        // inside the question.
        if (auto* button = preview->DeleteButton()) button->GetGameObject()->SetActive(false);
    }
    GetGameObject()->SetActive(true);
}

void UIDeleteLetterScreen::Show() {
    if (auto* group = _canvasGroup.Get()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    // The question takes the focus, so keyboard and pad players answer it first; keeping is the safe answer.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* cancel = _cancelButton.Get()) events->SetSelectedGameObject(cancel->GetGameObject());
}

void UIDeleteLetterScreen::Hide() {
    GetGameObject()->SetActive(false);
    if (auto* group = _canvasGroup.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void UIDeleteLetterScreen::ConfirmButtonClicked() {
    // Listeners run before Hide, while the screen is still active and its preview still set up.
    OnDeleteConfirmed.Invoke();
    Hide();
}

void UIDeleteLetterScreen::CancelButtonClicked() {
    OnDeleteCancelled.Invoke();
    Hide();
}

} // namespace QOVA
