#pragma once
#include <string>

#include "engine/Component.h"
#include "platform/Event.h"

namespace Engine::UI {
class Label;
} // namespace Engine::UI

namespace QOVA {

// Shown while a request is under way; it has no button, the menus close it on the answer.
class UILoadingModalWindow : public Engine::Component {
public:
    Engine::UI::Label* header = nullptr;

    Platform::Event<> OnModalOpened;
    Platform::Event<> OnModalClosed;

    void Show(const std::string& headerText);
    void Close();
    bool IsOpen() const { return _open; }

private:
    bool _open = false;
};

} // namespace QOVA
