#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

namespace QOVA {

class UIBio;
class IBioInfoProvider;

// Walks the items of the client card's page and then the candidate card's, one bubble at a time.
class UIBioInfoModeController : public Engine::Component {
public:
    void Initialize(UIBio* clientBio, UIBio* candidateBio);
    void SetComparisonMode(UIBio* candidateBio);
    void ToggleInfoMode();
    void EnterInfoMode();
    void ExitInfoMode();
    void NavigateNext();
    void NavigatePrevious();
    void OnPageChanged(int pageIndex);
    bool IsInfoModeActive() const { return _active; }
    int CurrentIndex() const { return _index; }
    bool OnCandidateSide() const { return _onCandidate; }

    Engine::Event<bool> OnInfoModeChanged;

private:
    IBioInfoProvider* Current() const;
    void ShowCurrentInfo();
    void HideCurrentInfo();
    Engine::ObjectRef<UIBio> _client;
    Engine::ObjectRef<UIBio> _candidate;
    bool _active = false;
    bool _onCandidate = false;
    int _index = 0;
};

} // namespace QOVA
