#pragma once
#include <optional>
#include <vector>

#include "characters/CharacterSecretMode.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"

namespace QOVA {

class AgencyViewModeController;
class SecretModeInteractable;
class SecretModeRevealTarget;

// One secret: the objects to click in this order and the look it switches on, at once or after
// its reveal target has been caught (0 seconds keeps the target out until it is clicked).
struct SecretModeSequenceConfig {
    CharacterSecretMode Mode = CharacterSecretMode::None;
    std::vector<Engine::ObjectRef<SecretModeInteractable>> Sequence;
    Engine::ObjectRef<SecretModeRevealTarget> RevealTarget;
    float RevealWindowDuration = 0;
};

// Watches the clicks on the street's posts for the secret sequences, tried in list order.
class SecretModeSequenceController : public Engine::Component {
public:
    std::vector<SecretModeSequenceConfig> _sequences;
    float _sequenceResetTimeout = 3;
    Engine::ObjectRef<AgencyViewModeController> _agencyViewModeController;

    void Setup();
    void OnInteractableClicked(SecretModeInteractable* interactable);
    void OnRevealObjectClicked(SecretModeRevealTarget* target);
    bool IsViewModeActive() const;
    bool IsRevealing() const { return _activeRevealConfig.has_value(); }

    bool MatchesSequence(const SecretModeSequenceConfig& config) const;
    void TriggerReveal(const SecretModeSequenceConfig& config);
    void TriggerRevealObject(const SecretModeSequenceConfig& config);
    void HideRevealObject(const SecretModeSequenceConfig& config);
    void PlayActivationSFX(CharacterSecretMode mode);
    void PlayRevealSFX(CharacterSecretMode mode);

    const std::vector<Engine::ObjectRef<SecretModeInteractable>>& ClickHistory() const { return _clickHistory; }
    bool HasRevealWindow() const { return _revealWindowRoutine.IsValid(); }

protected:
    void Update() override;

private:
    Engine::Routine RevealWindow(SecretModeSequenceConfig config);
    void StopRevealSfx();

    std::vector<Engine::ObjectRef<SecretModeInteractable>> _clickHistory;
    double _lastClickTime = 0;
    Engine::RoutineHandle _revealWindowRoutine;
    std::optional<SecretModeSequenceConfig> _activeRevealConfig;
    Engine::SoundHandle _revealSfx;
};

} // namespace QOVA
