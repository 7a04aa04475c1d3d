#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "platform/Event.h"

namespace Engine::UI {
class Label;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

// A notice with one close button, for errors and plain news alike.
class UIErrorModalWindow : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Label* header = nullptr;
        Engine::UI::Label* description = nullptr;
        UIButton* closeButton = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    Platform::Event<> OnModalOpened;
    Platform::Event<> OnModalClosed;

    void Show(const std::string& header, const std::string& description, std::function<void()> onClose = {});
    // The close action runs after the window has told its listeners that it closed.
    void Close();
    bool IsOpen() const { return _open; }

private:
    Parts _parts;
    std::function<void()> _onClose;
    bool _open = false;
};

} // namespace QOVA
