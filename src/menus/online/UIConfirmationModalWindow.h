#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "platform/Event.h"

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

// What one showing of the confirmation window says and does; empty texts keep the defaults.
struct UIConfirmationModalWindowConfig {
    std::function<void()> OnClose;
    std::function<void()> OnCancel;
    std::function<void()> OnConfirm;
    std::function<void()> OnExtraButton;
    std::string HeaderText;
    std::string DescriptionText;
    Engine::SpritePtr Icon;
    std::string CancelButtonText;
    std::string ConfirmButtonText;
    std::string ExtraButtonText;
    bool HideExtraButton = false;

    static UIConfirmationModalWindowConfig CreateForEditorSetup() { return {}; }
};

// A question with confirm, cancel and an optional third button. Confirming or cancelling closes the
// window before the handler runs; the extra button runs its handler and leaves the window open.
class UIConfirmationModalWindow : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Label* header = nullptr;
        Engine::UI::Label* description = nullptr;
        UIButton* confirmButton = nullptr;
        UIButton* cancelButton = nullptr;
        UIButton* extraButton = nullptr;
        Engine::UI::Image* icon = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    Platform::Event<> OnModalOpened;
    Platform::Event<> OnModalClosed;
    // Used only by a showing whose config has no handler of its own.
    Platform::Event<> _onConfirmed;
    Platform::Event<> _onCancelled;
    Platform::Event<> _onExtraButton;

    void Show(UIConfirmationModalWindowConfig config);
    void Show() { Show(UIConfirmationModalWindowConfig::CreateForEditorSetup()); }
    void Close();
    void Confirm();
    void Cancel();
    void ExtraButton();
    bool IsOpen() const { return _open; }

private:
    void Label(Engine::UI::Label* label, const std::string& text);
    Parts _parts;
    UIConfirmationModalWindowConfig _config;
    Platform::Subscription _extraAction;
    bool _open = false;
};

} // namespace QOVA
