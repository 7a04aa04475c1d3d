#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/DateTime.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

// The lobby's wall clock: minutes and seconds to the next arrival, or "--:--".
class UILobbyClock : public Engine::Component {
public:
    static constexpr const char* NoTime = "--:--";
    void SetTimeText(Engine::UI::Label* label) { _timeText = label; }
    void Show();
    void Hide();
    void UpdateDisplay(Platform::TimeSpan span);
    std::string Text() const;
    // A negative span reads as zero; hours are not shown.
    static std::string Format(Platform::TimeSpan span);

private:
    Engine::ObjectRef<Engine::UI::Label> _timeText;
};

} // namespace QOVA
