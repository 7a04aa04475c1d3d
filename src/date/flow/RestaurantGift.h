#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animation;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace QOVA {

class GiftSpriteRegistry;

// The gift box on the table: it grows in, opens with its clip and reveals the gift.
class RestaurantGift : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.75f;
    static constexpr float RevealDelaySeconds = 1.1f;
    static constexpr const char* OpenClip = "GiftOpen";

    struct Parts {
        Engine::GameObject* giftBox = nullptr;
        Engine::SpriteRenderer* giftItem = nullptr;
        std::shared_ptr<const GiftSpriteRegistry> registry;
        Engine::ParticleSystem* particleSystem = nullptr;
        Engine::Animation* animation = nullptr;
        Engine::GameObject* scaleParent = nullptr;
    };
    void SetParts(const Parts& parts);

    // Grows the box in from nothing; the gift inside takes the registry's sprite for the name.
    void Show(const std::string& spriteName);
    void OpenGift();
    // Off and reset, even halfway through growing or opening.
    void Hide();

    Engine::Event<> OnGiftShown;
    Engine::Event<> OnGiftOpened;

    Engine::GameObject* GiftBox() const { return _giftBox.Get(); }
    Engine::SpriteRenderer* GiftItem() const { return _giftItem.Get(); }

private:
    void StopTweens();
    Engine::ObjectRef<Engine::GameObject> _giftBox;
    Engine::ObjectRef<Engine::SpriteRenderer> _giftItem;
    std::shared_ptr<const GiftSpriteRegistry> _registry;
    Engine::ObjectRef<Engine::ParticleSystem> _particleSystem;
    Engine::ObjectRef<Engine::Animation> _animation;
    Engine::ObjectRef<Engine::GameObject> _scaleParent;
    Engine::TweenPtr _grow;
    Engine::TweenPtr _reveal;
};

} // namespace QOVA
