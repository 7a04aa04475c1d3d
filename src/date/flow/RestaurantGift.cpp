/*
 * Plays the gift box's appearance and opening. Show grows the closed box from nothing and raises
 * OnGiftShown at full size; OpenGift starts the opening clip and, after a delay, swaps the box for
 * the item and raises OnGiftOpened. Both tweens are kept so that Show and Hide can stop them.
 */
#include "date/flow/RestaurantGift.h"

#include "date/flow/GiftSpriteRegistry.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void RestaurantGift::SetParts(const Parts& p) {
    _giftBox = p.giftBox;
    _giftItem = p.giftItem;
    _registry = p.registry;
    _particleSystem = p.particleSystem;
    _animation = p.animation;
    _scaleParent = p.scaleParent;
}

void RestaurantGift::StopTweens() {
    if (_grow) _grow->Kill();
    if (_reveal) _reveal->Kill();
    _grow = nullptr;
    _reveal = nullptr;
}

void RestaurantGift::Show(const std::string& spriteName) {
    // A reveal still pending from an earlier gift would otherwise open the new box by itself.
    StopTweens();
    Engine::GameObject* object = GetGameObject();
    // Set before the object is switched on, so it never appears at full size ahead of the growth.
    GetTransform().SetLocalScale({0, 0, 1});
    object->SetActive(true);
    if (auto* box = _giftBox.Get()) box->SetActive(true);
    if (auto* item = _giftItem.Get()) {
        item->GetGameObject()->SetActive(false);
        if (_registry)
            if (auto sprite = _registry->GetSprite(spriteName)) item->SetSprite(sprite);
    }
    Engine::ObjectRef<RestaurantGift> self(this);
    _grow = Engine::ObjectTweens::Scale(object, {1, 1, 1}, GrowSeconds);
    _grow->SetEase(Engine::Ease::OutBounce).OnComplete([self] {
        if (auto* gift = self.Get()) gift->OnGiftShown.Invoke();
    });
    OneShotAudio::Event("GiftAppearSFX")();
}

void RestaurantGift::OpenGift() {
    if (auto* animation = _animation.Get()) animation->Play(OpenClip);
    Engine::ObjectRef<RestaurantGift> self(this);
    // Opening again restarts the delay, so two quick calls give one reveal.
    if (_reveal) _reveal->Kill();
    _reveal = Engine::Tweens::DelayedCall(RevealDelaySeconds, [self] {
        auto* gift = self.Get();
        if (!gift) return;
        if (auto* particles = gift->_particleSystem.Get()) particles->Play();
        OneShotAudio::Event("GiftRevealSFX")();
        if (auto* scale = gift->_scaleParent.Get()) scale->GetTransform().SetLocalScale({1, 1, 1});
        // The box opens to show what is inside.
        if (auto* box = gift->_giftBox.Get()) box->SetActive(false);
        if (auto* item = gift->_giftItem.Get()) item->GetGameObject()->SetActive(true);
        gift->OnGiftOpened.Invoke();
    });
}

void RestaurantGift::Hide() {
    // Stopped first, or a pending reveal would still play its sound, switch the item on and raise
    // OnGiftOpened for a hidden gift.
    StopTweens();
    GetGameObject()->SetActive(false);
    GetTransform().SetLocalScale({1, 1, 1});
    if (auto* box = _giftBox.Get()) box->SetActive(false);
    if (auto* item = _giftItem.Get()) item->GetGameObject()->SetActive(false);
}

} // namespace QOVA
