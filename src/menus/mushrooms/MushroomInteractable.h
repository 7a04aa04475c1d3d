#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "menus/mushrooms/MushroomColor.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

namespace QOVA {

// One coloured mushroom of the street's daily puzzle. Clicks count only in the main menu's view mode.
class MushroomInteractable : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    static constexpr float Scale = 0.75f;

    MushroomColor _color = MushroomColor::Red;
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    Engine::ObjectRef<Engine::Collider2D> _collider;
    Engine::ObjectRef<Engine::ParticleSystem> _particleSystem;
    Engine::ObjectRef<Engine::ParticleSystem> _sporesParticleSystem;
    Engine::SpritePtr _normalSprite, _positiveSprite, _failSprite;
    // A halo behind the cap while it is done: the sprites are all tinted in the mushroom's colour.
    Engine::ObjectRef<Engine::GameObject> _positiveHalo;

    MushroomColor Color() const { return _color; }
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    void Show();
    void Hide(bool animate);
    void ResetState();
    void SetPositiveState();
    void SetFailState();
    void PlayFeedback();

    enum class Look { Normal, Positive, Fail };
    Look CurrentLook() const { return _look; }
    bool IsClickable() const;

private:
    void SetSprite(const Engine::SpritePtr& sprite);
    void SetCollider(bool on);
    void SetHalo(bool on);
    Look _look = Look::Normal;
};

} // namespace QOVA
