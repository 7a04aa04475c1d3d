/*
 * Writes the time left into a label that may be missing; writes are then skipped and Text()
 * returns an empty string.
 */
#include "agency/flow/UILobbyClock.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace QOVA {

std::string UILobbyClock::Format(Platform::TimeSpan span) {
    if (span.Ticks() < 0) span = Platform::TimeSpan::FromTicks(0);
    // Padding the seconds turns a span of 65 seconds into "1:05".
    return fmt::format("{0:d}:{1:02d}", span.Minutes(), span.Seconds());
}

void UILobbyClock::Show() { GetGameObject()->SetActive(true); }

// Changes the text alone; the clock's object stays active.
void UILobbyClock::Hide() {
    if (auto* label = _timeText.Get()) label->SetText(NoTime);
}

void UILobbyClock::UpdateDisplay(Platform::TimeSpan span) {
    if (auto* label = _timeText.Get()) label->SetText(Format(span));
}

std::string UILobbyClock::Text() const {
    auto* label = _timeText.Get();
    return label ? label->Text() : std::string();
}

} // namespace QOVA
