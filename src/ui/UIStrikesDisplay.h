#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace QOVA {

// A row of strike marks, each inside a holder; a full row makes every holder pulse.
class UIStrikesDisplay : public Engine::Component {
public:
    // A full row pulses between each holder's own scale and this much of it, each way taking PulseSeconds.
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.3f;

    void SetMarks(std::vector<Engine::GameObject*> holders, std::vector<Engine::GameObject*> marks);
    int MarkCount() const { return static_cast<int>(_marks.size()); }

    // Shows the first n marks and hides the rest.
    void SetStrikes(int n);
    // Shows (marks - remaining) marks.
    void SetRemainingAttempts(int remaining) { SetStrikes(MarkCount() - remaining); }

    int ShownStrikes() const { return _shown; }
    bool IsPulsing() const { return _pulsing; }

private:
    void SetPulsing(bool pulsing);

    std::vector<Engine::ObjectRef<Engine::GameObject>> _holders;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _marks;
    int _shown = 0;
    bool _pulsing = false;
};

} // namespace QOVA
