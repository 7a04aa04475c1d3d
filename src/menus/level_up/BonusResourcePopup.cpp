#include "menus/level_up/BonusResourcePopup.h"

#include <memory>
#include <vector>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/ExtraPearlAnimation.h"

namespace QOVA {

using VXToolbox::RandomToolbox;

void BonusResourcePopup::Show(int amount, std::function<void()> onComplete) {
    Engine::GameObject* object = GetGameObject();
    object->GetTransform().SetLocalScale({0, 0, 1});
    SetFlightLabel(amount);
    if (auto* label = _amountLabel.Get()) label->SetText("+" + std::to_string(amount));
    _starsStarted = false;
    if (auto* stars = _stars.Get()) {
        Engine::Transform& t = stars->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            Engine::GameObject* star = t.GetChild(i)->GetGameObject();
            Engine::Tweens::Kill(star);
            star->GetTransform().SetLocalScale({0, 0, 1});
        }
    }
    if (auto* title = _titleText.Get()) {
        Engine::GameObject* titleObject = title->GetGameObject();
        const Platform::Vector3 s = titleObject->GetTransform().LocalScale();
        Engine::ObjectTweens::Scale(titleObject, {s.x * 1.05f, s.y * 1.05f, s.z}, 0.75f)
            ->SetEase(Engine::Ease::InOutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::ObjectRef<BonusResourcePopup> self(this);
    auto grow = Engine::ObjectTweens::Scale(object, {1, 1, 1}, GrowSeconds);
    std::weak_ptr<Engine::Tween> weak = grow;
    grow->SetEase(Engine::Ease::OutBack)
        .OnStep([self, weak] {
            auto* popup = self.Get();
            auto tween = weak.lock();
            if (!popup || popup->_starsStarted || !tween) return;
            if (popup->GetGameObject()->GetTransform().LocalScale().x > 0.5f) popup->StartStars();
        })
        .OnComplete([self, amount, onComplete = std::move(onComplete)]() mutable {
            auto* popup = self.Get();
            if (!popup) return;
            ExtraResourceAnimation* flight = popup->Flight();
            auto shrink = [self, onComplete = std::move(onComplete)]() mutable {
                auto* p = self.Get();
                if (!p) {
                    if (onComplete) onComplete();
                    return;
                }
                Engine::ObjectTweens::Scale(p->GetGameObject(), {0, 0, 1}, ShrinkSeconds)
                    ->SetEase(Engine::Ease::OutSine)
                    .OnComplete([self, onComplete = std::move(onComplete)] {
                        if (auto* q = self.Get()) q->GetGameObject()->SetActive(false);
                        if (onComplete) onComplete();
                    });
            };
            if (flight) flight->PlayAnimationFromCurrentPosition(amount, std::move(shrink), false);
            else shrink();
        });
}

void BonusResourcePopup::StartStars() {
    _starsStarted = true;
    Engine::GameObject* stars = _stars.Get();
    if (!stars || !stars->ActiveSelf()) return;
    std::vector<Engine::GameObject*> order;
    Engine::Transform& t = stars->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) order.push_back(t.GetChild(i)->GetGameObject());
    VXToolbox::ArrayToolbox::Shuffle(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        Engine::GameObject* star = order[i];
        star->GetTransform().SetLocalScale({0, 0, 1});
        // Each star grows in turn, then twinkles at a pace of its own.
        const float peak = RandomToolbox::Range(1.2f, 1.4f);
        const float pace = RandomToolbox::Range(0.5f, 0.8f);
        Engine::ObjectRef<Engine::GameObject> ref(star);
        Engine::ObjectTweens::Scale(star, {1, 1, 1}, 0.2f)
            ->SetDelay(0.05f * static_cast<float>(i))
            .OnComplete([ref, peak, pace] {
                if (auto* s = ref.Get())
                    Engine::ObjectTweens::Scale(s, {peak, peak, 1}, pace)
                        ->SetEase(Engine::Ease::InOutSine)
                        .SetLoops(-1, Engine::LoopType::Yoyo);
            });
    }
}

ExtraResourceAnimation* BonusCoinsPopup::Flight() const { return _extraCoinAnimation.Get(); }
void BonusCoinsPopup::SetFlightLabel(int amount) {
    if (auto* flight = _extraCoinAnimation.Get()) flight->SetCoinsText(amount);
}

ExtraResourceAnimation* BonusPearlsPopup::Flight() const { return _extraPearlAnimation.Get(); }
void BonusPearlsPopup::SetFlightLabel(int amount) {
    if (auto* flight = _extraPearlAnimation.Get()) flight->SetAmount(amount);
}

} // namespace QOVA
