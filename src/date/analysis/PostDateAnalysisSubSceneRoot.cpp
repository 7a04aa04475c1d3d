#include "date/analysis/PostDateAnalysisSubSceneRoot.h"

#include <fmt/format.h>

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "date/flow/DateSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/ExtraPearlAnimation.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"
#include "ui/UIPearlsDisplay.h"

namespace QOVA {

namespace {
using Model::GameText;

void Show(Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
template <class T>
void Show(T* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}

std::string TipText(int affluence, int coins) {
    return fmt::format("{0}\n{1}", GameText::GetString(PostDateAnalysisSubSceneRoot::TipStarsKey(affluence)),
                       fmt::format(fmt::runtime(GameText::GetString("#postDateTipCoins")), coins));
}

std::string Signed(int value) { return value < 0 ? fmt::format("-{0}", -value) : fmt::format("+{0}", value); }
} // namespace

void PostDateAnalysisSubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<PostDateAnalysisSubSceneRoot> self(this);
    if (auto* b = _parts.continueButton) b->AssignOnClick([self] {
        if (auto* root = self.Get()) root->ContinueButtonClicked();
    });
    if (auto* b = _parts.skipButton) b->AssignOnClick([self] {
        if (auto* root = self.Get()) root->Skip();
    });
}

void PostDateAnalysisSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    Show(_parts.continueButton, false);
    Show(_parts.skipButton, false);
}

std::string PostDateAnalysisSubSceneRoot::FeeTitleKey(int tier) {
    return tier >= 2 && tier <= 5 ? fmt::format("#title0{0}", tier) : std::string("#title01");
}

std::string PostDateAnalysisSubSceneRoot::TipStarsKey(int affluence) {
    // Tip cards show the tipper's affluence as stars; the richest tip as VIPs.
    switch (affluence) {
    case 1: return "#postDateTipOneStar";
    case 2: return "#postDateTipTwoStars";
    case 3: return "#postDateTipThreeStars";
    default: return "#postDateTipVip";
    }
}

std::string PostDateAnalysisSubSceneRoot::DateBonusKey(int dateNumber) {
    if (dateNumber == 1) return {};
    return dateNumber == 2 ? "#2datebonus" : "#3datebonus";
}

void PostDateAnalysisSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    const auto& state = Model::GameState::Current();
    Top* top = Top::Instance();
    if (!state || !_analysis.Begin(*state, top ? top->GetOnlineManager() : nullptr)) {
        // Nothing to show: the player can still leave.
        ShowStage(Stage::Done);
        return;
    }
    _coinFlightStarted = _cardStarted = false;
    const auto& r = _analysis.Get();
    if (auto* c = _parts.client) c->Setup(state->Client());
    if (auto* c = _parts.candidate) c->Setup(state->Candidate());
    if (auto* l = _parts.clientName) l->SetText(state->Client()->FirstName());
    if (auto* l = _parts.candidateName) l->SetText(state->Candidate()->FirstName());
    if (auto* c = _parts.client; c && c->Emote()) c->Emote()->ChangeExpression(r.clientComment.expression);
    if (auto* c = _parts.candidate; c && c->Emote()) c->Emote()->ChangeExpression(r.candidateComment.expression);

    if (auto* l = _parts.label) {
        l->SetText(GameText::GetStringAndReplaceSymbols(r.labelKey));
        // Good news glows gold to pink; bad news sinks from grey to blue.
        l->SetColor(r.good ? Platform::Color{1.0f, 0.85f, 0.3f, 1} : Platform::Color{0.75f, 0.8f, 0.95f, 1});
        l->gradient = r.good ? std::nullopt
                             : std::optional<std::pair<Platform::Color, Platform::Color>>(
                                   {{1, 1, 1, 1}, {0.45f, 0.5f, 0.8f, 1}});
    }
    if (auto* l = _parts.summary) l->SetText(GameText::GetString(r.summaryKey));
    if (auto* l = _parts.clientComment)
        l->SetText(DateAnalysis::PostDateAnalysis::CommentText(r.clientComment, state->Client()->Gender));
    if (auto* l = _parts.candidateComment)
        l->SetText(DateAnalysis::PostDateAnalysis::CommentText(r.candidateComment, state->Candidate()->Gender));
    auto affluence = [](const Model::Character& c) { return c.Personality ? c.Personality->Affluence() : 1; };
    if (auto* l = _parts.clientTip) l->SetText(TipText(affluence(*state->Client()), r.rewards.clientTip));
    if (auto* l = _parts.candidateTip) l->SetText(TipText(affluence(*state->Candidate()), r.rewards.candidateTip));
    for (std::size_t i = 0; i < _parts.hearts.size(); ++i) {
        auto* heart = _parts.hearts[i];
        if (!heart) continue;
        heart->SetColor(r.brokenHearts ? Platform::Color{0.35f, 0.3f, 0.35f, 1} : Platform::Color{0.95f, 0.2f, 0.4f, 1});
    }
    if (auto* l = _parts.reputationRows) l->SetText(ReputationText());

    _running = true;
    ShowStage(Stage::Title);
    Show(_parts.skipButton, true);
    Focus(_parts.skipButton);

}

int PostDateAnalysisSubSceneRoot::HeartsShown() const {
    const auto& r = _analysis.Get();
    // A match always fills the three hearts.
    const bool match = r.outcome == Model::DateOutcome::Success || r.outcome == Model::DateOutcome::GreatSuccess;
    return std::min(match ? 3 : r.hearts, static_cast<int>(_parts.hearts.size()));
}

std::vector<std::pair<std::string, int>> PostDateAnalysisSubSceneRoot::CoinRows() const {
    const auto& r = _analysis.Get();
    std::vector<std::pair<std::string, int>> rows;
    if (r.rewards.Tips() > 0) rows.emplace_back(GameText::GetString("#postDateTips"), r.rewards.Tips());
    rows.emplace_back(fmt::format("{0} ({1})", GameText::GetString("#postDateFee"),
                                  GameText::GetString(FeeTitleKey(static_cast<int>(r.reputationAtStart)))),
                      r.rewards.fee);
    if (r.rewards.dateBonus > 0) rows.emplace_back(GameText::GetString(DateBonusKey(r.dateNumber)), r.rewards.dateBonus);
    if (r.rewards.avatarBonus > 0) rows.emplace_back(GameText::GetString("#postDateAvatarBonus"), r.rewards.avatarBonus);
    return rows;
}

void PostDateAnalysisSubSceneRoot::ShowCoinRows(std::size_t shown) {
    const auto rows = CoinRows();
    std::string text;
    int total = 0;
    for (std::size_t i = 0; i < rows.size() && i < shown; ++i) {
        if (!text.empty()) text += "\n";
        text += fmt::format("{0}: {1}", rows[i].first, rows[i].second);
        total += rows[i].second;
    }
    if (auto* l = _parts.coinRows) l->SetText(text);
    if (auto* l = _parts.coinTotal) l->SetText(fmt::format("{0}: {1}", GameText::GetString("#postDateTotal"), total));
}

std::string PostDateAnalysisSubSceneRoot::ReputationText() const {
    const auto& r = _analysis.Get().rewards;
    std::string text = fmt::format("{0}: {1}", GameText::GetString("#postDateReputation"), Signed(r.reputationChange));
    if (r.experience >= 1) text += fmt::format("\n{0}: +{1}", GameText::GetString("#postDateExperience"), r.experience);
    if (r.pearls > 0) text += fmt::format("\n{0}: +{1}", GameText::GetString("#postDatePearls"), r.pearls);
    return text;
}

void PostDateAnalysisSubSceneRoot::ShowStage(Stage stage) {
    _stage = stage;
    _stageTime = 0;
    const auto& r = _analysis.Get();
    auto reached = [&](Stage s) { return static_cast<int>(stage) >= static_cast<int>(s); };
    for (auto* star : _parts.stars) Show(star, r.showStars);
    // The hearts pop in one by one as their panel plays; any later stage shows them all.
    for (std::size_t i = 0; i < _parts.hearts.size(); ++i) {
        Show(_parts.hearts[i], reached(Stage::Characters) && static_cast<int>(i) < HeartsShown());
        if (auto* heart = _parts.hearts[i]; heart && reached(Stage::Characters))
            heart->GetTransform().SetLocalScale({1, 1, 1});
    }
    Show(_parts.commentCards, reached(Stage::Characters));
    // A client who has had enough of the agency walks off once the comments are said.
    Show(_parts.client, !(reached(Stage::Coins) && r.clientLeaves));
    Show(_parts.coinPanel, stage == Stage::Coins);
    Show(_parts.reputationPanel, reached(Stage::Reputation));
    if (stage == Stage::Hearts) StartRoutine(HeartsAppear());
    if (stage == Stage::Characters) StartRoutine(CommentsAppear());
    if (stage == Stage::Coins) StartRoutine(RowsAppear());
    if (stage == Stage::Reputation && !_cardStarted) {
        _cardStarted = true;
        Show(_parts.skipButton, false);
        StartRoutine(ReputationCard());
    }
    if (stage == Stage::Done) {
        CreditReputationCard();
        _running = false;
        Show(_parts.skipButton, false);
        Show(_parts.continueButton, true);
        Focus(_parts.continueButton);
    }
}

void PostDateAnalysisSubSceneRoot::Update() {
    if (!_running) return;
    _stageTime += Engine::Time::DeltaTime();
    const auto& t = _parts.timings;
    switch (_stage) {
    case Stage::Title:
        if (_stageTime >= t.title) ShowStage(Stage::Hearts);
        break;
    case Stage::Hearts:
        if (_stageTime >= t.hearts) ShowStage(Stage::Characters);
        break;
    case Stage::Characters:
        if (_stageTime >= t.characters) ShowStage(Stage::Coins);
        break;
    case Stage::Coins:
        // The rows are shown; the total flies and the card waits for it to land.
        if (_stageTime >= t.coins) FlyCoins();
        // A flight that never lands (its object gone) still pays, so the screen cannot stall.
        if (_stageTime >= t.coins + MaxFlightSeconds) LandCoins();
        if (_analysis.CoinsCredited()) ShowStage(Stage::Reputation);
        break;
    default: break; // the card plays itself to its end
    }
}

void PostDateAnalysisSubSceneRoot::Skip() {
    if (!_running || static_cast<int>(_stage) >= static_cast<int>(Stage::Reputation)) return;
    // The panels' own sounds and pops stop; they stand at their end.
    ShowStage(Stage::Coins);
    StopAllRoutines();
    ShowCoinRows(CoinRows().size());
    Show(_parts.skipButton, false);
    FlyCoins();
}

void PostDateAnalysisSubSceneRoot::FlyCoins() {
    if (_coinFlightStarted || _analysis.CoinsCredited()) return;
    _coinFlightStarted = true;
    const int total = _analysis.Get().rewards.TotalCoins();
    ExtraCoinAnimation* flight = _parts.canvas ? ExtraCoinAnimation::Create(_parts.canvas) : nullptr;
    if (!flight) {
        // Nothing to fly with: the date's coins are the player's all the same.
        LandCoins();
        return;
    }
    // Paid here on landing, once, or at once when the flight cannot start.
    flight->SetPaysOnArrival(false);
    Engine::ObjectRef<PostDateAnalysisSubSceneRoot> self(this);
    Engine::ObjectRef<Engine::GameObject> flightObject(flight->GetGameObject());
    Engine::UI::RectTransform* from =
        _parts.coinTotal ? Engine::UI::RectTransform::Of(_parts.coinTotal->GetGameObject()) : nullptr;
    flight->PlayAnimationFromUI(from, total, [self, flightObject] {
        if (auto* root = self.Get()) root->LandCoins();
        if (auto* f = flightObject.Get()) Engine::Destroy(f);
    });
}

void PostDateAnalysisSubSceneRoot::LandCoins() {
    const auto& state = Model::GameState::Current();
    if (state && _analysis.CreditCoins(state->Player)) OneShotAudio::PlayOneShot("add_money");
}

void PostDateAnalysisSubSceneRoot::LandPearls() {
    const auto& state = Model::GameState::Current();
    if (state) _analysis.CreditPearls(state->Player);
}

Engine::Routine PostDateAnalysisSubSceneRoot::HeartsAppear() {
    const bool broken = _analysis.Get().brokenHearts;
    const int count = HeartsShown();
    for (int i = 0; i < count; ++i) {
        auto* heart = _parts.hearts[static_cast<std::size_t>(i)];
        if (!heart) continue;
        Show(heart, true);
        heart->GetTransform().SetLocalScale({0, 0, 1});
        Engine::ObjectTweens::Scale(heart->GetGameObject(), {1, 1, 1}, 0.35f)->SetEase(Engine::Ease::OutBack);
        OneShotAudio::PlayOneShot(broken ? "rewards_heart_appear_broken" : "rewards_heart_appear_positive");
        co_await Engine::Wait::Seconds(0.35);
    }
}

Engine::Routine PostDateAnalysisSubSceneRoot::CommentsAppear() {
    // Each side's comment, then its tip.
    for (int side = 0; side < 2; ++side) {
        OneShotAudio::PlayOneShot("rewards_comments_appear");
        co_await Engine::Wait::Seconds(0.3);
        OneShotAudio::PlayOneShot("rewards_tip_appear");
        co_await Engine::Wait::Seconds(0.35);
    }
}

Engine::Routine PostDateAnalysisSubSceneRoot::RowsAppear() {
    // The total starts at nothing and grows by each row as it comes in, the tips first.
    const std::size_t rows = CoinRows().size();
    const double pause = _parts.timings.coins / static_cast<double>(rows + 1);
    ShowCoinRows(0);
    for (std::size_t i = 1; i <= rows; ++i) {
        co_await Engine::Wait::Seconds(pause / 2);
        ShowCoinRows(i);
        OneShotAudio::PlayOneShot("rewards_money_banking");
        co_await Engine::Wait::Seconds(pause / 2);
    }
}

Engine::Routine PostDateAnalysisSubSceneRoot::ReputationCard() {
    const auto& state = Model::GameState::Current();
    if (!state) {
        ShowStage(Stage::Done);
        co_return;
    }
    auto& player = state->Player;
    const auto& r = _analysis.Get().rewards;
    const double beat = std::max(0.1f, _parts.timings.reputation / 3);
    Top* top = Top::Instance();
    UINameBadge* badge = _parts.nameBadge;
    if (badge) badge->Setup();

    // Pearls fly to their counter, which slides in for them.
    if (r.pearls > 0) {
        auto* pearls = top && top->PearlsDisplay() ? top->PearlsDisplay()->GetComponent<UIPearlsDisplay>() : nullptr;
        if (pearls) pearls->Show();
        OneShotAudio::PlayOneShot("rewards_reward_appear");
        co_await Engine::Wait::Seconds(beat);
        ExtraPearlAnimation* flight = _parts.canvas ? ExtraPearlAnimation::Create(_parts.canvas) : nullptr;
        if (!flight) {
            LandPearls();
        } else {
            flight->SetPaysOnArrival(false);
            Engine::ObjectRef<PostDateAnalysisSubSceneRoot> self(this);
            Engine::ObjectRef<Engine::GameObject> flightObject(flight->GetGameObject());
            Engine::UI::RectTransform* from =
                _parts.reputationRows ? Engine::UI::RectTransform::Of(_parts.reputationRows->GetGameObject()) : nullptr;
            flight->PlayAnimationFromUI(from, r.pearls, [self, flightObject] {
                if (auto* root = self.Get()) root->LandPearls();
                if (auto* f = flightObject.Get()) Engine::Destroy(f);
            });
        }
        const double deadline = Engine::Time::ScaledTime() + MaxFlightSeconds;
        co_await Engine::Wait::Until(
            [this, deadline] { return _analysis.PearlsCredited() || Engine::Time::ScaledTime() >= deadline; });
        co_await Engine::Wait::Seconds(beat);
        if (pearls) pearls->Hide();
    }
    LandPearls();

    // Experience fills the badge's bar; a new level shows once, with the level reached.
    if (r.experience >= 1) {
        OneShotAudio::PlayOneShot("rewards_reward_appear");
        co_await Engine::Wait::Seconds(beat);
        OneShotAudio::PlayOneShot("rewards_reward_bulge");
    }
    const int levelBefore = player.GetDisplayLevel();
    const float progressBefore = player.NormalizedProgressToNextLevel;
    _analysis.CreditExperience(player);
    const int levelAfter = player.GetDisplayLevel();
    const float progressAfter = player.NormalizedProgressToNextLevel;
    OneShotAudio::PlayOneShot("rewards_promotion_up");
    if (badge && levelAfter > levelBefore) {
        badge->AnimateXPBar(progressBefore, 1, 1, [] { OneShotAudio::PlayOneShot("events_result_positive"); });
        co_await Engine::Wait::Seconds(1);
        badge->AnimateLevelUp(levelAfter);
        co_await Engine::Wait::Seconds(0.5);
        if (progressAfter > 0) {
            badge->AnimateXPBar(0, progressAfter, 1, {});
            co_await Engine::Wait::Seconds(1);
        }
    } else if (badge) {
        badge->AnimateXPBar(progressBefore, progressAfter, 0.5f, {});
        co_await Engine::Wait::Seconds(0.5);
    }

    // Reputation moves the gauge, unless the date changed nothing.
    OneShotAudio::PlayOneShot("rewards_reward_appear");
    co_await Engine::Wait::Seconds(beat);
    OneShotAudio::PlayOneShot("rewards_reward_bulge");
    if (r.reputationChange != 0) {
        const float from = player.NormalizedReputation();
        _analysis.CreditReputation(player);
        const float to = player.NormalizedReputation();
        if (badge && badge->reputationMeter) {
            auto moved = std::make_shared<bool>(false);
            badge->AnimateReputation(from, to, [moved] { *moved = true; });
            const double deadline = Engine::Time::ScaledTime() + MaxFlightSeconds;
            // The wait reads the flag through the frame's own pointer: a shared pointer copied into an
            // awaited temporary is released twice by this compiler.
            const bool* hasMoved = moved.get();
            co_await Engine::Wait::Until([hasMoved, deadline] { return *hasMoved || Engine::Time::ScaledTime() >= deadline; });
        }
        co_await Engine::Wait::Seconds(beat);
    }
    _analysis.CreditReputation(player);

    // A new reputation tier is explained once the gauge has settled.
    const auto before = _analysis.Get().reputationAtStart;
    const auto after = player.Reputation();
    if (top && before != after) {
        auto read = std::make_shared<bool>(false);
        top->ShowTutorial(static_cast<int>(after) > static_cast<int>(before) ? "#tutorial31" : "#tutorial32",
                          [read] { *read = true; });
        const bool* wasRead = read.get();
        co_await Engine::Wait::Until([wasRead] { return *wasRead; });
    }
    co_await Engine::Wait::Seconds(beat);
    ShowStage(Stage::Done);
}

void PostDateAnalysisSubSceneRoot::CreditCoins() {
    const auto& state = Model::GameState::Current();
    if (state) _analysis.CreditCoins(state->Player);
}

void PostDateAnalysisSubSceneRoot::CreditReputationCard() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    CreditCoins();
    auto& player = state->Player;
    _analysis.CreditPearls(player);
    _analysis.CreditExperience(player);
    if (!_analysis.CreditReputation(player)) return;
    // Only when the card did not play: left early.
    const auto before = _analysis.Get().reputationAtStart;
    const auto after = player.Reputation();
    Top* top = Top::Instance();
    if (!top || before == after) return;
    top->ShowTutorial(static_cast<int>(after) > static_cast<int>(before) ? "#tutorial31" : "#tutorial32");
}

void PostDateAnalysisSubSceneRoot::ContinueButtonClicked() {
    if (_continued) return;
    _continued = true;
    // Leaving early still pays what the date earned, once.
    if (_stage != Stage::Done) ShowStage(Stage::Done);
    Top* top = Top::Instance();
    const auto& state = Model::GameState::Current();
    if (OnlineManager* online = top ? top->GetOnlineManager() : nullptr; online && state) {
        const auto& p = state->Player;
        online->UpdatePlayerDetails(p.GetDisplayLevel(), p.GameCompletedCount, p.ReputationPoints(),
                                    p.NormalizedProgressToNextLevel, p.BelvyPinsProgress.MainPin(), nullptr);
    }
    if (auto* b = _parts.continueButton; b && b->Button()) b->Button()->SetInteractable(false);
    DateSceneRoot* date = nullptr;
    if (top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void PostDateAnalysisSubSceneRoot::Focus(UIButton* button) {
    if (!button) return;
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
}

void PostDateAnalysisSubSceneRoot::OnDisable() {
    SubSceneRoot::OnDisable();
}

} // namespace QOVA
