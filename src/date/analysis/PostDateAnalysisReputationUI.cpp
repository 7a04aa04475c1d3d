/*
 * Runs the reward card as one long routine: pearls, then the card with experience, then
 * reputation, and a tutorial if the tier has changed. Setup() must run before the rewards are
 * credited, since it records the tier that the end of Show() compares against. The amounts given
 * to Setup() fill the texts and decide which steps run, while the sums paid come from the
 * analysis, which credits each kind once. Show() reads the player before and after a credit to
 * know where the bar and gauge start and end.
 */
#include "date/analysis/PostDateAnalysisReputationUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/helpers/DelayedCall.h"
#include "core/helpers/GameTweenLibrary.h"
#include "date/analysis/PostDateAnalysis.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/analysis/PostDateAnalysisTotalCoinsUI.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraPearlAnimation.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UINameBadge.h"
#include "ui/UIPearlsDisplay.h"

namespace QOVA {

namespace {
using Engine::ObjectTweens;


// A missing group counts as opaque, so an active item without one is taken as shown and Appear()
// skips its fade and pause.
bool Visible(const PostDateAnalysisReputationUI::Item& item) {
    return item.rect && item.rect->GetGameObject()->ActiveSelf() && (!item.group || item.group->alpha > 0.01f);
}

// Waits for a flag that a callback sets; the frame keeps the flag alive for the callback.
struct Flag {
    std::shared_ptr<bool> set = std::make_shared<bool>(false);
    // The setter shares ownership of the bool, so a callback that fires after the routine has
    // ended still writes to live memory. The waits read it through a raw pointer, which holds
    // because the Flag stays in the waiting routine's frame.
    std::function<void()> Setter() const {
        return [s = set] { *s = true; };
    }
};
} // namespace

void PostDateAnalysisReputationUI::SetParts(const Parts& parts) { _parts = parts; }

std::string PostDateAnalysisReputationUI::SignedText(int change) {
    return change < 0 ? fmt::format("-{0}", -change) : fmt::format("+{0}", change);
}

void PostDateAnalysisReputationUI::Setup(int reputation, int promotionPoints, int pearls) {
    const auto& state = Model::GameState::Current();
    _tierAtSetup = state ? state->Player.Reputation() : Model::Reputation::Poor;
    _reputation = reputation;
    _experience = promotionPoints;
    _pearls = pearls;
    if (auto* badge = _parts.nameBadge) badge->Setup();
}

// Undoes the zero scale and end position left by an earlier run, and kills tweens that would still
// be moving the item. The group's alpha is left alone, so Appear() can still tell that the item is
// hidden.
void PostDateAnalysisReputationUI::Place(const Item& item) const {
    if (!item.rect) return;
    Engine::GameObject* object = item.rect->GetGameObject();
    Engine::Tweens::Kill(object);
    object->SetActive(true);
    object->GetTransform().SetLocalScale({1, 1, 1});
    item.rect->SetAnchoredPosition(item.initialPosition);
}

Engine::Routine PostDateAnalysisReputationUI::Appear(const Item& item) {
    // An item already on show only bounces.
    if (Visible(item)) co_return;
    FadeGroup(item.group, 1, 0.5f);
    OneShotAudio::PlayOneShot("rewards_reward_appear");
    co_await Engine::Wait::Seconds(1.5);
}

Engine::Routine PostDateAnalysisReputationUI::BounceAway(const Item& item) {
    if (!item.rect) co_return;
    Engine::GameObject* object = item.rect->GetGameObject();
    Flag bounced;
    GameTweenLibrary::BounceAttract(object)->OnComplete(bounced.Setter());
    OneShotAudio::PlayOneShot("rewards_reward_bulge");
    const bool* done = bounced.set.get();
    const double deadline = Engine::Time::ScaledTime() + 1;
    // Goes on after one second of scaled time even if the bounce never reports its end, so a lost
    // tween cannot hold up the rewards.
    co_await Engine::Wait::Until([done, deadline] { return *done || Engine::Time::ScaledTime() >= deadline; });
    ObjectTweens::AnchoredPosition(object, item.finalPosition, HalfDelay)->SetEase(Engine::Ease::Linear);
    ObjectTweens::Scale(object, {0, 0, 1}, HalfDelay);
    co_await Engine::Wait::Seconds(HalfDelay);
}

Engine::Routine PostDateAnalysisReputationUI::Show() {
    const auto& state = Model::GameState::Current();
    if (!state) co_return;
    auto& player = state->Player;
    Top* top = Top::Instance();
    UINameBadge* badge = _parts.nameBadge;
    // Everything has to start hidden: Appear() would take a visible item as already on show and
    // skip its fade and sound.
    for (auto* group : {_parts.cardGroup, _parts.pearls.group, _parts.experience.group, _parts.reputation.group})
        if (group) group->alpha = 0;
    for (const Item* item : {&_parts.pearls, &_parts.experience, &_parts.reputation})
        if (item->rect) item->rect->GetGameObject()->SetActive(false);

    // Pearls fly to their counter, which slides in for them, and are paid on landing.
    if (_pearls > 0) {
        auto* counter = top && top->PearlsDisplay() ? top->PearlsDisplay()->GetComponent<UIPearlsDisplay>() : nullptr;
        if (counter) counter->Show();
        const Item& item = _parts.pearls;
        Place(item);
        if (item.text) item.text->SetText(fmt::format("+{0}", _pearls));
        co_await Appear(item);
        Flag landed;
        // Called by the flight and again after the wait; CreditPearls() pays once, so the repeat
        // changes nothing. The game state is fetched anew because the landing may come after the
        // routine has ended.
        auto land = [analysis = _analysis, set = landed.Setter()] {
            const auto& s = Model::GameState::Current();
            if (analysis && s) analysis->CreditPearls(s->Player);
            set();
        };
        ExtraPearlAnimation* flight = _parts.canvas ? ExtraPearlAnimation::Create(_parts.canvas) : nullptr;
        if (!flight) {
            land();
        } else {
            // The land callback does the paying, so the flight must not pay as well.
            flight->SetPaysOnArrival(false);
            Engine::ObjectRef<Engine::GameObject> flightObject(flight->GetGameObject());
            flight->PlayAnimationFromUI(item.rect, _pearls, [land, flightObject] {
                land();
                if (auto* f = flightObject.Get()) Engine::Destroy(f);
            });
            if (item.rect) ObjectTweens::Scale(item.rect->GetGameObject(), {0, 0, 1}, HalfDelay);
        }
        const bool* hasLanded = landed.set.get();
        const double deadline = Engine::Time::ScaledTime() + PostDateAnalysisSubSceneRoot::MaxFlightSeconds;
        co_await Engine::Wait::Until([hasLanded, deadline] { return *hasLanded || Engine::Time::ScaledTime() >= deadline; });
        // Covers a flight that missed its deadline: the pearls are credited before the next step
        // either way.
        land();
        if (counter) {
            Engine::ObjectRef<UIPearlsDisplay> counterRef(counter);
            DelayedCall::AfterSeconds(1, [counterRef] {
                if (auto* c = counterRef.Get()) c->Hide();
            });
        }
    }
    FadeGroup(_parts.cardGroup, 1, 1);
    co_await Engine::Wait::Seconds(1);

    // Experience fills the badge's bar; a new level shows once, with the level reached.
    if (_experience >= 1) {
        const Item& item = _parts.experience;
        Place(item);
        if (item.text) item.text->SetText(fmt::format("{0}", _experience));
        co_await Appear(item);
        co_await BounceAway(item);
    }
    // Level and progress must be read before the credit, which changes them; the bar is then
    // animated from the old values to the new.
    const int levelBefore = player.GetDisplayLevel();
    const float progressBefore = player.NormalizedProgressToNextLevel;
    if (_analysis) _analysis->CreditExperience(player);
    const int levelAfter = player.GetDisplayLevel();
    const float progressAfter = player.NormalizedProgressToNextLevel;
    OneShotAudio::PlayOneShot("rewards_promotion_up");
    // A bar at 0.8 on level 4 that ends at 0.3 on level 5 runs from 0.8 to 1, shows level 5, then
    // runs from 0 to 0.3. Several levels gained at once still give a single pass that names the
    // last one. If the new level starts at exactly 0, the second run is dropped.
    if (badge && levelAfter > levelBefore) {
        badge->AnimateXPBar(progressBefore, 1, 1, [] { OneShotAudio::PlayOneShot("events_result_positive"); });
        co_await Engine::Wait::Seconds(1);
        badge->AnimateLevelUp(levelAfter);
        co_await Engine::Wait::Seconds(BaseDelay);
        if (progressAfter > 0) {
            badge->AnimateXPBar(0, progressAfter, 1, {});
            co_await Engine::Wait::Seconds(1);
        }
    } else if (badge) {
        badge->AnimateXPBar(progressBefore, progressAfter, BaseDelay, {});
        co_await Engine::Wait::Seconds(BaseDelay);
    }

    // The reputation change is always shown; the gauge moves only for a change.
    {
        const Item& item = _parts.reputation;
        Place(item);
        if (item.text) {
            item.text->SetText(SignedText(_reputation));
            item.text->gradient = _reputation < 0 ? _parts.badGradient : _parts.goodGradient;
        }
        co_await Appear(item);
        co_await BounceAway(item);
    }
    if (_reputation != 0) {
        // Read before the credit for the same reason as the experience. Without an analysis both
        // readings are equal and the gauge stays put.
        const float from = player.NormalizedReputation();
        if (_analysis) _analysis->CreditReputation(player);
        const float to = player.NormalizedReputation();
        if (badge && badge->reputationMeter) {
            Flag moved;
            badge->AnimateReputation(from, to, moved.Setter());
            const bool* hasMoved = moved.set.get();
            const double deadline = Engine::Time::ScaledTime() + PostDateAnalysisSubSceneRoot::MaxFlightSeconds;
            co_await Engine::Wait::Until([hasMoved, deadline] { return *hasMoved || Engine::Time::ScaledTime() >= deadline; });
        }
        co_await Engine::Wait::Seconds(1);
    }

    // A new reputation tier is explained once the gauge has settled.
    const auto after = player.Reputation();
    // The numeric order of the tiers picks the text: a higher value than at Setup() gives the
    // first, a lower one the second. Unlike the waits above, this one has no deadline and lasts
    // until the tutorial reports back.
    if (top && after != _tierAtSetup) {
        Flag read;
        top->ShowTutorial(static_cast<int>(after) > static_cast<int>(_tierAtSetup) ? "#tutorial31" : "#tutorial32",
                          read.Setter());
        const bool* wasRead = read.set.get();
        co_await Engine::Wait::Until([wasRead] { return *wasRead; });
    }
    co_await Engine::Wait::Seconds(BaseDelay);
}

} // namespace QOVA
