/*
 * Declares a map location that keeps its own state and look but leaves the meaning of a choice to
 * its listeners. The owner wires the references, calls Setup, subscribes to the events and marks
 * the location as pending while the player is asked to confirm.
 */
#pragma once
#include "engine/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "model/characters/Stereotype.h"
#include "platform/Event.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
class Animator;
} // namespace Engine

namespace QOVA {

// One location of the town map: a picture standing for a stereotype, black while locked, pulsing
// while it can be unlocked, enlarged with its name while looked at. Picked by a click or by the
// gamepad's submit.
class LocationController : public Engine::UI::Selectable, public Engine::UI::ISubmitHandler {
public:
    // The references may be empty; the methods check each one before use and skip that part of the
    // look.
    Engine::ObjectRef<Engine::Collider2D> _collider;
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    Engine::ObjectRef<Engine::SpriteRenderer> _buttonPrompt;
    Engine::ObjectRef<Engine::SpriteRenderer> _lockedIcon;
    Engine::ObjectRef<Engine::ParticleSystem> _unlockParticles;
    Engine::ObjectRef<Engine::TextRenderer> _stereotypeLabel;
    Engine::ObjectRef<Engine::Animator> _animator;
    // Scale while looked at. The label and the prompt are scaled by its inverse.
    float _selectedScale = 1.2f;
    Engine::ObjectRef<Engine::ParticleSystem> _unlockableParticlesRays;
    Engine::ObjectRef<Engine::ParticleSystem> _unlockableParticlesStars;

    Platform::Event<LocationController*> OnLocationSelected;
    Platform::Event<LocationController*> OnLocationDeselected;
    Platform::Event<LocationController*> OnLocationHovered;

    Model::Stereotype LocationStereotype() const { return _stereotype; }
    bool IsLocked() const { return _isLocked; }
    bool IsUnlockable() const { return _isUnlockable; }
    bool IsPendingConfirmation() const { return _isPendingConfirmation; }
    // Only stores the flag. To drop the enlarged look, clear it first and then call OnDeselect,
    // which leaves the look alone while the flag is set.
    void SetPendingConfirmation(bool pending) { _isPendingConfirmation = pending; }
    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }

    void Setup(Model::Stereotype stereotype, bool isUnlocked, bool isUnlockable);
    void SetInteractable(bool flag);
    void PlayUnlockableFeedback();
    void PlayUnlockAnimation();
    void TurnOffUnlockable();
    void UpdateButtonPrompt();

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Interact();
    void SetPromptShown(bool shown);
    void SetLabelShown(bool shown);
    void StopTweens();
    static bool GamepadInUse();

    Model::Stereotype _stereotype = Model::Stereotype::Edgy;
    bool _isLocked = true;
    // Counts only together with _isLocked: a location that is neither unlocked nor unlockable
    // cannot be made interactable.
    bool _isUnlockable = false;
    bool _isPendingConfirmation = false;
    // Held only while enabled; OnDisable resets both.
    Platform::Subscription _inputTypeChanged, _inputDeviceChanged;
};

} // namespace QOVA
