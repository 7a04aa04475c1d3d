/*
 * Declares the delete question as a component that holds references to its widgets and gives the
 * answer to its owner through events.
 */
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Event.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace QOVA::Model {
class LetterInformationBase;
}

namespace QOVA {

class UIButton;
class UILetterButton;

// Asks before a read letter is thrown away, showing the letter's entry as it stands in the list.
class UIDeleteLetterScreen : public Engine::Component {
public:
    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        UILetterButton* preview = nullptr;
        UIButton* confirmButton = nullptr;
        UIButton* cancelButton = nullptr;
    };
    void SetParts(const Parts& parts);

    // Activates the object but leaves the canvas group alone; after an earlier Hide it stays
    // transparent and closed to input until Show is called.
    void Setup(std::shared_ptr<Model::LetterInformationBase> letter);
    void Show();
    void Hide();
    void ConfirmButtonClicked();
    void CancelButtonClicked();

    UIButton* ConfirmButton() const { return _confirmButton.Get(); }
    UIButton* CancelButton() const { return _cancelButton.Get(); }
    UILetterButton* Preview() const { return _preview.Get(); }

    // Both events carry no letter, so the listener has to remember which entry the question was
    // about.
    Platform::Event<> OnDeleteConfirmed;
    Platform::Event<> OnDeleteCancelled;

private:
    // Filled by SetParts; each may be empty and is checked before use.
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<UILetterButton> _preview;
    Engine::ObjectRef<UIButton> _confirmButton;
    Engine::ObjectRef<UIButton> _cancelButton;
};

} // namespace QOVA
