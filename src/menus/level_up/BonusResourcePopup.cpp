/*
 * Takes a reward pop-up through one showing: Show grows it in, the end of the growth starts the
 * flight, the landing pays and saves, and Shrink leads to Finish, which hides the pop-up and calls
 * the caller back. Skip takes the same Land and Shrink steps early, while OnDisable pays without
 * the callback. These routes can overlap, so Land checks _paid. The completion callbacks of
 * growth, flight and shrinking also compare the showing number they captured with the current one.
 */
#include "menus/level_up/BonusResourcePopup.h"

#include <memory>
#include <vector>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/ExtraPearlAnimation.h"

namespace QOVA {

using VXToolbox::RandomToolbox;

void BonusResourcePopup::Show(int amount, std::function<void()> onComplete) {
    Engine::GameObject* object = GetGameObject();
    // A pop-up shown again before its last reward was paid pays that one first.
    if (_showing && !_paid) Land();
    _showing = true;
    _paid = false;
    _shrinking = false;
    // Must follow the Land above, which still pays the old amount: shown with 50 and again with 20
    // before landing, it pays 50 now and 20 later.
    _amount = amount;
    // Callbacks of an earlier showing (a flight still in the air) must not touch this one.
    const unsigned showing = ++_showings;
    // The callback of an interrupted showing is replaced here without being called.
    _onComplete = std::move(onComplete);
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({0, 0, 1});
    SetFlightLabel(amount);
    if (auto* label = _amountLabel.Get()) label->SetText("+" + std::to_string(amount));
    _starsStarted = false;
    if (auto* stars = _stars.Get()) {
        Engine::Transform& t = stars->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            Engine::GameObject* star = t.GetChild(i)->GetGameObject();
            // A twinkle left from an earlier showing would otherwise scale the star up again
            // before its turn.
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
    // The step callback is stored in the tween itself, so a shared pointer in it would be a cycle
    // that keeps the tween alive.
    std::weak_ptr<Engine::Tween> weak = grow;
    grow->SetEase(Engine::Ease::OutBack)
        .OnStep([self, weak] {
            auto* popup = self.Get();
            auto tween = weak.lock();
            if (!popup || popup->_starsStarted || !tween) return;
            // The stars start at the first step past half size; StartStars sets the flag that
            // stops later steps from starting them again.
            if (popup->GetGameObject()->GetTransform().LocalScale().x > 0.5f) popup->StartStars();
        })
        .OnComplete([self, showing] {
            auto* popup = self.Get();
            if (!popup || popup->_showings != showing || popup->_shrinking) return;
            ExtraResourceAnimation* flight = popup->Flight();
            // With no flight to wait for, the reward is paid as soon as the pop-up has grown.
            if (!flight) {
                popup->Land();
                popup->Shrink();
                return;
            }
            // The pop-up pays, so that a skipped or cut-short flight cannot pay twice or not at all.
            flight->SetPaysOnArrival(false);
            flight->PlayAnimationFromCurrentPosition(popup->_amount, [self, showing] {
                if (auto* p = self.Get(); p && p->_showings == showing) {
                    p->Land();
                    p->Shrink();
                }
            });
        });
}

void BonusResourcePopup::Skip() {
    // Nothing to skip before Show, after Finish or while the pop-up is already shrinking.
    if (!_showing || _shrinking) return;
    // Paid here because the flight is stopped below and its landing may never be reported.
    Land();
    if (ExtraResourceAnimation* flight = Flight()) {
        Engine::Tweens::Kill(flight->GetGameObject());
        // Keeps a half-flown reward from hanging on screen; Finish switches it on again for the
        // next showing.
        flight->GetGameObject()->SetActive(false);
    }
    Shrink();
}

void BonusResourcePopup::Land() {
    if (!_showing || _paid) return;
    // Set before the state is looked up, so a showing makes one attempt to pay: with no game state
    // the amount is logged and not tried again.
    _paid = true;
    const auto& state = Model::GameState::Current();
    if (!state) {
        Platform::Log::Error("[BonusPopup] No game state to pay " + std::to_string(_amount) + " to.");
        return;
    }
    Award(state->Player, _amount);
    // A reward is kept even if the game stops before the next menu.
    if (Top* top = Top::Instance()) top->SaveGame();
}

void BonusResourcePopup::Shrink() {
    if (_shrinking) return;
    _shrinking = true;
    Engine::GameObject* object = GetGameObject();
    // After a skip during the growth, this stops the grow tween from working against the shrink.
    Engine::Tweens::Kill(object);
    Engine::ObjectRef<BonusResourcePopup> self(this);
    const unsigned showing = _showings;
    Engine::ObjectTweens::Scale(object, {0, 0, 1}, ShrinkSeconds)
        ->SetEase(Engine::Ease::OutSine)
        .OnComplete([self, showing] {
            if (auto* p = self.Get(); p && p->_showings == showing) p->Finish();
        });
}

void BonusResourcePopup::Finish() {
    if (!_showing) return;
    // Cleared before the object is switched off below, so that OnDisable sees a finished showing
    // and returns at once.
    _showing = false;
    _shrinking = false;
    if (ExtraResourceAnimation* flight = Flight()) flight->GetGameObject()->SetActive(true);
    // Moved out first because the callback may call Show on this same pop-up and store a new one,
    // which clearing the member afterwards would wipe out.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    GetGameObject()->SetActive(false);
    if (done) done();
}

void BonusResourcePopup::OnDisable() {
    // Switched off with the reward still in the air (its screen went away): the reward is paid all
    // the same. Whoever switched it off has moved on, so nobody is called back.
    if (!_showing) return;
    Land();
    _showing = false;
    _shrinking = false;
    _onComplete = nullptr;
}

void BonusResourcePopup::StartStars() {
    // Set even when there are no stars to start, so the growth steps stop asking.
    _starsStarted = true;
    Engine::GameObject* stars = _stars.Get();
    if (!stars || !stars->ActiveSelf()) return;
    std::vector<Engine::GameObject*> order;
    Engine::Transform& t = stars->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) order.push_back(t.GetChild(i)->GetGameObject());
    // Shuffles a separate list, so the growing order changes while the children keep their places
    // in the hierarchy.
    VXToolbox::ArrayToolbox::Shuffle(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        Engine::GameObject* star = order[i];
        star->GetTransform().SetLocalScale({0, 0, 1});
        // Each star grows in turn, then twinkles at a pace of its own.
        const float peak = RandomToolbox::Range(1.2f, 1.4f);
        const float pace = RandomToolbox::Range(0.5f, 0.8f);
        Engine::ObjectRef<Engine::GameObject> ref(star);
        // Starts are 0.05 seconds apart: the sixth star (i = 5) waits 0.25 seconds and is full
        // size at 0.45.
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

// May be null, in which case the base class pays without a flight.
ExtraResourceAnimation* BonusCoinsPopup::Flight() const { return _extraCoinAnimation.Get(); }
void BonusCoinsPopup::SetFlightLabel(int amount) {
    if (auto* flight = _extraCoinAnimation.Get()) flight->SetCoinsText(amount);
}
void BonusCoinsPopup::Award(Model::Player& player, int amount) { player.AddCoins(amount); }

ExtraResourceAnimation* BonusPearlsPopup::Flight() const { return _extraPearlAnimation.Get(); }
void BonusPearlsPopup::SetFlightLabel(int amount) {
    if (auto* flight = _extraPearlAnimation.Get()) flight->SetAmount(amount);
}
void BonusPearlsPopup::Award(Model::Player& player, int amount) { player.AddPearls(amount); }

} // namespace QOVA
