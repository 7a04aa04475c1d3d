/*
 * Plays the result screen that follows a date and pays out what the date earned. SceneBegin fills
 * the panels from _analysis and starts SceneSequence; Skip stops that routine and starts
 * SkipSequence instead, and both run into PlayCard and then Finish. _stage records how far the
 * show has come and decides whether Skip is accepted and whether Continue must still finish the
 * screen. Payment goes through the Credit calls on _analysis, which the reputation card shares, so
 * several paths may ask for the same reward. SetParts has to come before SceneLoaded and
 * SceneBegin, since both work on the parts it stores.
 */
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "core/toolbox/ArrayToolbox.h"
#include "date/analysis/PostDateAnalysisCharactersUI.h"
#include "date/analysis/PostDateAnalysisHeartsUI.h"
#include "date/analysis/PostDateAnalysisReputationUI.h"
#include "date/analysis/PostDateAnalysisTotalCoinsUI.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateStandAlone.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
using Model::GameText;

// Null is accepted, since parts may be missing. This overload takes game objects; the template
// below takes components and switches the object they sit on.
void Show(Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
template <class T>
void Show(T* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}
// Scales up to full size from whatever scale the object has now, so the caller must have shrunk it
// first for the pop to be seen. With a null object nothing starts and then is not called.
void Pop(Engine::GameObject* object, float delay = 0, std::function<void()> then = {}) {
    if (!object) return;
    auto tween = Engine::ObjectTweens::Scale(object, {1, 1, 1}, 0.5f);
    tween->SetEase(Engine::Ease::OutBack).SetDelay(delay);
    if (then) tween->OnComplete(std::move(then));
}
} // namespace

void PostDateAnalysisSubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<PostDateAnalysisSubSceneRoot> self(this);
    // The click handlers hold an ObjectRef instead of this, and do nothing once it no longer
    // yields the root.
    if (auto* b = _parts.continueButton) b->AssignOnClick([self] {
        if (auto* root = self.Get()) root->ContinueButtonClicked();
    });
    if (auto* b = _parts.fullscreenButton) b->AssignOnClick([self] {
        if (auto* root = self.Get()) root->Skip();
    });
}

// Both buttons start hidden: SceneSequence brings in the fullscreen one at the Characters stage,
// Finish the Continue one.
void PostDateAnalysisSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    Show(_parts.continueButton, false);
    Show(_parts.fullscreenButton, false);
}

// Tiers 2 to 5 give their own key, 3 for instance "#title03"; 1 and any number outside the range
// fall back to "#title01".
std::string PostDateAnalysisSubSceneRoot::FeeTitleKey(int tier) {
    return tier >= 2 && tier <= 5 ? fmt::format("#title0{0}", tier) : std::string("#title01");
}

// Numbers other than 1 and 2 share the last key, so a fifth date also gets "#3datebonus". Callers
// must test for the empty result before looking it up as text.
std::string PostDateAnalysisSubSceneRoot::DateBonusKey(int dateNumber) {
    if (dateNumber == 1) return {};
    return dateNumber == 2 ? "#2datebonus" : "#3datebonus";
}

// An image on the container itself is dropped, so that scaling the stars does not scale their
// parent as well.
std::vector<Engine::UI::Image*> PostDateAnalysisSubSceneRoot::Stars() const {
    std::vector<Engine::UI::Image*> stars;
    if (_parts.stars)
        for (auto* image : _parts.stars->GetComponentsInChildren<Engine::UI::Image>(true))
            if (image->GetGameObject() != _parts.stars) stars.push_back(image);
    return stars;
}

void PostDateAnalysisSubSceneRoot::SetLabel(const std::string& text, bool good) {
    const LabelStyle& style = good ? _parts.goodStyle : _parts.badStyle;
    // Both labels take the text, but the styling stops at the front one; the label behind keeps
    // the look it already has.
    for (auto* label : {_parts.label, _parts.labelContainer}) {
        if (!label) continue;
        label->SetText(text);
        if (label != _parts.label) continue;
        label->SetColor(style.colour);
        // Only the bad news carries its colour gradient.
        label->gradient = good ? std::nullopt : style.gradient;
        label->outlineWidth = style.outlineWidth;
        label->outlineColor = style.outlineColour;
    }
}

void PostDateAnalysisSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    // Cleared here so that the screen can run again on the same root.
    _begun = _skipped = _continued = _coinFlightStarted = false;
    const auto& state = Model::GameState::Current();
    Top* top = Top::Instance();
    // On failure _begun stays false, which makes CreditEverything pay nothing and Skip return at
    // once.
    if (!state || !_analysis.Begin(*state, top ? top->GetOnlineManager() : nullptr)) {
        // Nothing to show: the player can still leave.
        Finish();
        return;
    }
    _begun = true;
    const auto& r = _analysis.Get();
    // Undoes the lock that ContinueButtonClicked leaves on the button.
    if (auto* b = _parts.continueButton; b && b->Button()) b->Button()->SetInteractable(true);
    if (auto* c = _parts.client) c->Setup(state->Client());
    if (auto* c = _parts.candidate) c->Setup(state->Candidate());
    if (auto* l = _parts.clientName) l->SetText(state->Client()->FirstName());
    if (auto* l = _parts.candidateName) l->SetText(state->Candidate()->FirstName());

    SetLabel(GameText::GetStringAndReplaceSymbols(r.labelKey), r.good);
    if (auto* l = _parts.summary) l->SetText(GameText::GetString(r.summaryKey));
    Show(_parts.stars, r.showStars);
    for (auto* star : Stars()) star->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});

    if (auto* c = _parts.client; c && c->Emote()) c->Emote()->ChangeExpression(r.clientComment.expression);
    if (auto* c = _parts.candidate; c && c->Emote()) c->Emote()->ChangeExpression(r.candidateComment.expression);

    if (auto* hearts = _parts.hearts) hearts->Setup(r.hearts, r.outcome);
    if (auto* characters = _parts.characters)
        characters->Setup(r.rewards.clientTip, r.rewards.candidateTip,
                          DateAnalysis::PostDateAnalysis::CommentText(r.clientComment, state->Client()->Gender),
                          DateAnalysis::PostDateAnalysis::CommentText(r.candidateComment, state->Candidate()->Gender),
                          r.clientLeaves, state->Client()->ID(), state->Candidate()->ID());
    if (auto* coins = _parts.totalCoins)
        coins->Setup(r.rewards.fee, r.reputationAtStart, r.rewards.Tips(), r.rewards.dateBonus, r.dateNumber,
                     r.rewards.avatarBonus);
    // The card works on the address of this root's own _analysis, so what it credits is also known
    // to CreditEverything.
    if (auto* card = _parts.reputation) {
        card->SetAnalysis(&_analysis);
        card->Setup(r.rewards.reputationChange, r.rewards.experience, r.rewards.pearls);
        card->GetGameObject()->SetActive(false);
    }
    Show(_parts.totalCoins, false);
    // The handle is kept so that Skip and an early Continue can stop the show.
    _sequence = StartRoutine(SceneSequence());
}

void PostDateAnalysisSubSceneRoot::SetStage(Stage stage) { _stage = stage; }

// The container pops for 0.5 s and its completion starts the summary's 0.5 s, which together fill
// the second SceneSequence waits after this call. The stars run alongside, each starting 0.1 s
// after the one before: the third starts at 0.2 s and is full size at 0.7 s.
void PostDateAnalysisSubSceneRoot::ShowTitle() {
    auto* container = _parts.labelContainer ? _parts.labelContainer->GetGameObject() : nullptr;
    auto* summary = _parts.summary ? _parts.summary->GetGameObject() : nullptr;
    Engine::ObjectRef<Engine::GameObject> summaryRef(summary);
    Pop(container, 0, [summaryRef] { Pop(summaryRef.Get()); });
    if (!_parts.stars || !_parts.stars->ActiveSelf()) return;
    // The stars twinkle in, in an order of their own: not a game event.
    std::vector<Engine::UI::Image*> stars = Stars();
    VXToolbox::ArrayToolbox::Shuffle(stars, false);
    for (std::size_t i = 0; i < stars.size(); ++i) Pop(stars[i]->GetGameObject(), 0.1f * static_cast<float>(i));
}

Engine::Routine PostDateAnalysisSubSceneRoot::SceneSequence() {
    SetStage(Stage::Title);
    // Shrunk before the first wait, so that the opening second shows neither text and ShowTitle
    // has something to scale up.
    for (auto* label : {_parts.labelContainer, _parts.summary})
        if (label) label->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
    co_await Engine::Wait::Seconds(1);
    ShowTitle();
    co_await Engine::Wait::Seconds(1);

    SetStage(Stage::Hearts);
    if (auto* hearts = _parts.hearts) co_await hearts->Show();

    SetStage(Stage::Characters);
    // The button arrives after the hearts have played, though Skip itself accepts a call from the
    // first stage on.
    if (auto* skip = _parts.fullscreenButton) {
        skip->GetGameObject()->SetActive(true);
        // The tap takes the focus, so Submit skips as a tap does.
        Focus(skip->GetGameObject());
    }
    if (auto* characters = _parts.characters) co_await characters->Show();

    SetStage(Stage::Coins);
    Engine::ObjectRef<PostDateAnalysisSubSceneRoot> self(this);
    if (auto* coins = _parts.totalCoins) {
        coins->GetGameObject()->SetActive(true);
        co_await coins->Show([self] {
            if (auto* root = self.Get()) root->LandCoins();
        });
    } else {
        // Without a panel there is no flight to wait for, so the coins are paid on the spot.
        LandCoins();
    }
    co_await PlayCard();
}

// The shared tail of both sequences. Hide fades the coins over a full second, so the card comes in
// while they are still fading.
Engine::Routine PostDateAnalysisSubSceneRoot::PlayCard() {
    if (auto* coins = _parts.totalCoins) coins->Hide();
    // Hidden before the wait: the stage is still Coins for that quarter second, and Skip would
    // accept a tap.
    Show(_parts.fullscreenButton, false);
    co_await Engine::Wait::Seconds(0.25);
    SetStage(Stage::Reputation);
    if (auto* card = _parts.reputation) {
        card->GetGameObject()->SetActive(true);
        co_await card->Show();
    }
    Finish();
}

void PostDateAnalysisSubSceneRoot::Skip() {
    // The comparison relies on the order of the Stage values, so a panel added to the enum before
    // Reputation can be skipped without a change here.
    if (!_begun || _skipped || static_cast<int>(_stage) >= static_cast<int>(Stage::Reputation)) return;
    _skipped = true;
    StopRoutine(_sequence);
    // The panels stand at their end.
    for (auto* label : {_parts.labelContainer, _parts.summary})
        if (label) {
            // Tweens run apart from the stopped routine. One left alive would go on writing the
            // scale and undo the end value set next.
            Engine::Tweens::Kill(label->GetGameObject());
            label->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
        }
    for (auto* star : Stars()) {
        Engine::Tweens::Kill(star->GetGameObject());
        star->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (auto* hearts = _parts.hearts) hearts->SkipToEnd();
    if (auto* characters = _parts.characters) characters->SkipToEnd();
    if (auto* coins = _parts.totalCoins) {
        coins->GetGameObject()->SetActive(true);
        coins->SkipToEnd();
    }
    Show(_parts.fullscreenButton, false);
    SetStage(Stage::Coins);
    // Stored in the same handle, so that an early Continue stops this routine too.
    _sequence = StartRoutine(SkipSequence());
}

Engine::Routine PostDateAnalysisSubSceneRoot::SkipSequence() {
    co_await Engine::Wait::Seconds(1);
    FlyCoins();
    co_await Engine::Wait::Seconds(2);
    // A flight that never lands (its object gone) still pays, so the screen cannot stall.
    const double deadline = Engine::Time::ScaledTime() + MaxFlightSeconds;
    co_await Engine::Wait::Until([this, deadline] { return _analysis.CoinsCredited() || Engine::Time::ScaledTime() >= deadline; });
    LandCoins();
    co_await PlayCard();
}

void PostDateAnalysisSubSceneRoot::FlyCoins() {
    // If the player skipped while the panel's total was in the air, that flight still carries its
    // own callback to LandCoins, and a second one must not start.
    auto* coins = _parts.totalCoins;
    // Once: the panel's own flight may already be on its way.
    if (_coinFlightStarted || _analysis.CoinsCredited() || (coins && coins->IsFlying())) return;
    _coinFlightStarted = true;
    Engine::ObjectRef<PostDateAnalysisSubSceneRoot> self(this);
    // Nothing to fly with: the date's coins are the player's all the same.
    if (!coins || !coins->AddCoinsAnimation([self] {
            if (auto* root = self.Get()) root->LandCoins();
        }))
        LandCoins();
}

// Reached from the flight's landing, the timeout and CreditEverything alike. The sound depends on
// CreditCoins reporting a payment, so a call that pays nothing stays silent.
void PostDateAnalysisSubSceneRoot::LandCoins() {
    const auto& state = Model::GameState::Current();
    if (state && _analysis.CreditCoins(state->Player)) OneShotAudio::PlayOneShot("add_money");
}

// _coinFlightStarted stays set until the next SceneBegin, so it is the credited coins that mark
// the end of a flight.
bool PostDateAnalysisSubSceneRoot::CoinsFlying() const {
    const bool flying = _coinFlightStarted || (_parts.totalCoins && _parts.totalCoins->IsFlying());
    return flying && !_analysis.CoinsCredited();
}

int PostDateAnalysisSubSceneRoot::HeartsShown() const { return _parts.hearts ? _parts.hearts->HeartsToShow() : 0; }

UINameBadge* PostDateAnalysisSubSceneRoot::NameBadge() const {
    return _parts.reputation ? _parts.reputation->GetParts().nameBadge : nullptr;
}

// Pays whatever has not been paid yet. The results for coins, pearls and experience are not
// needed; the one for reputation decides whether a tutorial about a changed tier follows.
void PostDateAnalysisSubSceneRoot::CreditEverything() {
    const auto& state = Model::GameState::Current();
    if (!state || !_begun) return;
    auto& player = state->Player;
    LandCoins();
    _analysis.CreditPearls(player);
    _analysis.CreditExperience(player);
    if (!_analysis.CreditReputation(player)) return;
    // Only when the card did not play: left early.
    const auto before = _analysis.Get().reputationAtStart;
    const auto after = player.Reputation();
    Top* top = Top::Instance();
    if (!top || before == after) return;
    // A move from tier 2 to 3 shows "#tutorial31", one from 3 to 2 "#tutorial32"; an unchanged
    // tier has already returned.
    top->ShowTutorial(static_cast<int>(after) > static_cast<int>(before) ? "#tutorial31" : "#tutorial32");
}

// Ends the screen after the card, after a failed start or on an early Continue. The rewards are
// credited before the Continue button appears, so the player cannot use it to leave unpaid.
void PostDateAnalysisSubSceneRoot::Finish() {
    SetStage(Stage::Done);
    CreditEverything();
    Show(_parts.fullscreenButton, false);
    Show(_parts.continueButton, true);
    if (auto* b = _parts.continueButton) Focus(b->GetGameObject());
}

void PostDateAnalysisSubSceneRoot::ContinueButtonClicked() {
    if (_continued) return;
    _continued = true;
    // Leaving early still pays what the date earned, once.
    if (_stage != Stage::Done) {
        // Stopped first, or the routine would resume later, play on and call Finish a second time.
        StopRoutine(_sequence);
        Finish();
    }
    Top* top = Top::Instance();
    const auto& state = Model::GameState::Current();
    // Sent after Finish, so that the reported level, reputation and progress include this date's
    // rewards. Without an online manager the step is passed over and the date still moves on.
    if (OnlineManager* online = top ? top->GetOnlineManager() : nullptr; online && state) {
        const auto& p = state->Player;
        online->UpdatePlayerDetails(p.GetDisplayLevel(), p.GameCompletedCount, p.ReputationPoints(),
                                    p.NormalizedProgressToNextLevel, p.BelvyPinsProgress.MainPin(), nullptr);
    }
    if (auto* b = _parts.continueButton; b && b->Button()) b->Button()->SetInteractable(false);
    DateSceneRoot* date = nullptr;
    if (top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void PostDateAnalysisSubSceneRoot::Focus(Engine::GameObject* object) {
    if (!object) return;
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(object);
}

// StartDate runs only if MakeMissingCouple returns true.
void PostDateAnalysisSubSceneRoot::CreateTestData() {
    if (DateStandAlone::MakeMissingCouple()) DateStandAlone::StartDate();
}

} // namespace QOVA
