/*
 * Queues achievement and challenge notices and shows them one after another. Both Show methods
 * build a Request and pass it to Enqueue, which wakes the object and starts QueueRoutine unless it
 * is already running. The routine calls Setup for the front request, slides the pop-up in, plays
 * the steps for that type, slides it out and restores the alphas before the next one. When the
 * queue is empty it switches the object off. Tweens run alongside the routine, which keeps pace by
 * waiting for the same durations.
 */
#include "shell/achievements/UIAchievementPopup.h"

#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/render/Sprites.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/text/GameText.h"
#include "shell/ShellSprites.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraCoinAnimation.h"

namespace QOVA {

void UIAchievementPopup::OnSceneLoaded() {
    if (Top* top = Top::Instance()) top->SetAchievementDisplay(this);
    // Init comes before any slide, while the pop-up still stands at the position it was laid out
    // in.
    Init();
    GetGameObject()->SetActive(false);
}

void UIAchievementPopup::ShowAchievement(const std::string& name, const std::string& description,
                                         const std::string& iconName, int coinAmount) {
    Enqueue({RequestType::Achievement, name, description, iconName, coinAmount});
}

void UIAchievementPopup::ShowChallenge(const std::string& description, std::int32_t pearlAmount) {
    Enqueue({RequestType::Challenge, "", description, "", pearlAmount});
}

void UIAchievementPopup::Enqueue(Request request) {
    GetGameObject()->SetActive(true);
    Init();
    _queue.push_back(std::move(request));
    // While the routine runs, a new request only joins the queue and the loop reaches it in turn.
    // A second routine would move the same widgets.
    if (!_routineRunning) StartRoutine(QueueRoutine());
}

void UIAchievementPopup::Init() {
    // Runs once only: a later pass could read the y of a pop-up that has slid in and take it for
    // the hidden position.
    if (_initialised) return;
    _initialised = true;
    _rect = Engine::UI::RectTransform::Of(GetGameObject());
    _hiddenY = _rect ? _rect->AnchoredPosition().y : 0;
    if (_parts.iconGroup) _parts.iconGroup->alpha = 0;
    if (_parts.coinGroup) _parts.coinGroup->alpha = 0;
}

// The same widgets serve both request types, so each call sets the visibility of both icons
// instead of relying on what the last request left.
void UIAchievementPopup::Setup(const Request& request) {
    const bool challenge = request.type == RequestType::Challenge;
    if (_parts.nameLabel)
        _parts.nameLabel->SetText(challenge ? Model::GameText::GetString("#challengeComplete") : request.name);
    if (_parts.achievementIcon) {
        _parts.achievementIcon->GetGameObject()->SetActive(!challenge);
        if (!challenge) _parts.achievementIcon->sprite = ShellSprites::AchievementIcon(request.iconName);
    }
    if (_parts.challengeIcon) {
        _parts.challengeIcon->GetGameObject()->SetActive(challenge);
        if (challenge) {
            _parts.challengeIcon->sprite = ShellSprites::Get(checkmarkSprite);
            // Starts at zero size so that QueueRoutine can grow the checkmark to full scale.
            _parts.challengeIcon->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
        }
    }
    if (!challenge) {
        if (_parts.coinLabel) {
            std::string text = Model::GameText::GetString("#achievementCoinsReward");
            // The localised text carries the placeholder, so a reward of 50 puts "50" wherever
            // "@coins" stands.
            VXToolbox::StringToolbox::ReplaceAll(text, "@coins", std::to_string(request.rewardAmount));
            _parts.coinLabel->SetText(text);
        }
        if (_parts.currencyIcon) _parts.currencyIcon->sprite = ShellSprites::Get(coinSprite);
    }
    if (_parts.descriptionLabel) _parts.descriptionLabel->SetText(request.description);
}

void UIAchievementPopup::FadeGroup(Engine::UI::CanvasGroup* group, float to, float seconds) {
    if (!group) return;
    // Ends a fade still running on this object, so that two tweens do not write the same alpha.
    Engine::Tweens::Kill(group->GetGameObject());
    Engine::ObjectTweens::Alpha(group->GetGameObject(), to, seconds);
}

Engine::Routine UIAchievementPopup::QueueRoutine() {
    _routineRunning = true;
    if (Engine::GameObject* glow = _parts.glow) {
        // The spin loops without end, so one left from an earlier run is removed before a new one
        // starts from zero.
        Engine::Tweens::Kill(glow);
        glow->GetTransform().SetLocalRotation(0);
        Engine::ObjectTweens::RotateZBy(glow, -360, glowRotationDuration)
            ->SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    }
    while (!_queue.empty()) {
        // The request stays at the front until its turn is over, which is how Current can report
        // it.
        const Request request = _queue.front();
        Setup(request);
        GetGameObject()->SetActive(true);
        Engine::GameObject* self = GetGameObject();
        Engine::Tweens::Kill(self);
        if (_rect) {
            Platform::Vector2 at = _rect->AnchoredPosition();
            // Only y is animated; x keeps its present value.
            _rect->SetAnchoredPosition({at.x, _hiddenY});
            Engine::ObjectTweens::AnchoredY(self, visibleY, moveDuration)->SetEase(Engine::Ease::OutBack);
        }
        if (_parts.iconGroup)
            Engine::ObjectTweens::Alpha(_parts.iconGroup->GetGameObject(), 1, iconFadeInTime)->SetDelay(0.1f);
        // The growth ends 0.71 seconds after the slide starts, so it runs on into the
        // description's display time.
        if (request.type == RequestType::Challenge && _parts.challengeIcon)
            Engine::ObjectTweens::Scale(_parts.challengeIcon->GetGameObject(), {1, 1, 1}, 0.5f)
                ->SetEase(Engine::Ease::OutBack)
                .SetDelay(0.21f);
        co_await Engine::Wait::Seconds(moveDuration);

        if (request.type == RequestType::Challenge) {
            co_await Engine::Wait::Seconds(challengeDescriptionShowDuration);
            FadeGroup(_parts.descriptionGroup, 0, iconFadeInTime);
            co_await Engine::Wait::Seconds(iconFadeInTime);
            // The text is swapped while its group is faded out, so the change is not seen.
            if (_parts.descriptionLabel)
                _parts.descriptionLabel->SetText(Model::GameText::GetString("#dailyChallengeClaimReminder"));
            FadeGroup(_parts.descriptionGroup, 1, iconFadeInTime);
            // One wait covers the fade-in and the reading time, 0.3 + 1.5 seconds by default.
            co_await Engine::Wait::Seconds(iconFadeInTime + coinShowDuration);
            FadeGroup(_parts.coinGroup, 0, iconFadeInTime);
            co_await Engine::Wait::Seconds(iconFadeInTime);
        } else {
            co_await Engine::Wait::Seconds(iconShowDuration);
            FadeGroup(_parts.iconGroup, 0, iconFadeInTime);
            FadeGroup(_parts.coinGroup, 1, iconFadeInTime);
            co_await Engine::Wait::Seconds(iconFadeInTime);
            co_await Engine::Wait::Seconds(coinShowDuration);
            // The coins were paid when the achievement unlocked; the flight only shows them.
            ExtraCoinAnimation* flight = nullptr;
            // A reward below 1 gets no flight, and the routine then waits just for the coin group
            // to fade. The flight is created under the pop-up's parent, so the pop-up's own slide
            // does not carry it along.
            if (coinRewardFlightTemplate && request.rewardAmount >= 1)
                flight = coinRewardFlightTemplate(
                    self->GetTransform().Parent() ? self->GetTransform().Parent()->GetGameObject() : nullptr);
            FadeGroup(_parts.coinGroup, 0, iconFadeInTime);
            if (flight) {
                ++_flightsStarted;
                // Shared by the flight's callback and the wait below. PlayAnimation may set it
                // before returning, when there is no canvas or player, and the wait then has
                // nothing left to wait for.
                auto done = std::make_shared<bool>(false);
                Platform::Vector3 start = _parts.coinGroup
                                              ? _parts.coinGroup->GetGameObject()->GetTransform().Position()
                                              : self->GetTransform().Position();
                start.z = 0;
                Engine::ObjectRef<Engine::GameObject> flightObject(flight->GetGameObject());
                flight->PlayAnimation(start, request.rewardAmount, [done] { *done = true; });
                // A named wait: GCC 12 destroys a lambda temporary inside a co_await expression twice.
                Engine::WaitFor landed = Engine::Wait::Until(
                    [done, flightObject] { return *done || !flightObject.Get(); });
                co_await landed;
                // A landed flight does not remove itself, so the routine destroys it here.
                if (Engine::GameObject* gone = flightObject.Get()) Engine::Destroy(gone);
            } else {
                co_await Engine::Wait::Seconds(iconFadeInTime);
            }
        }

        if (_rect) Engine::ObjectTweens::AnchoredY(self, _hiddenY, moveDuration)->SetEase(Engine::Ease::InBack);
        co_await Engine::Wait::Seconds(moveDuration);
        co_await Engine::Wait::Seconds(delayBetweenPopups);
        // Setup does not touch these alphas, so they are reset here while the pop-up is out of
        // view. Otherwise the next request would start with the last one's fades.
        if (_parts.iconGroup) _parts.iconGroup->alpha = 0;
        if (_parts.coinGroup) _parts.coinGroup->alpha = 0;
        if (_parts.descriptionGroup) _parts.descriptionGroup->alpha = 1;
        _queue.pop_front();
    }
    GetGameObject()->SetActive(false);
    _routineRunning = false;
}

} // namespace QOVA
