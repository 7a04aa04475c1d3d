#include "date/analysis/PostDateAnalysisSubSceneRoot.h"

#include <fmt/format.h>

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "date/flow/DateSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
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
#include "ui/UIButton.h"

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

// Tip cards show the tipper's affluence as stars; the richest tip as VIPs.
std::string TipText(int affluence, int coins) {
    const std::string stars = affluence == 1   ? "#postDateTipOneStar"
                              : affluence == 2 ? "#postDateTipTwoStars"
                              : affluence == 3 ? "#postDateTipThreeStars"
                                               : "#postDateTipVip";
    return fmt::format("{0}\n{1}", GameText::GetString(stars),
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
    if (auto* l = _parts.coinRows) l->SetText(CoinRowsText());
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

std::string PostDateAnalysisSubSceneRoot::CoinRowsText() const {
    const auto& r = _analysis.Get();
    std::string rows;
    auto line = [&](const std::string& title, int value) {
        if (!rows.empty()) rows += "\n";
        rows += fmt::format("{0}: {1}", title, value);
    };
    if (r.rewards.Tips() > 0) line(GameText::GetString("#postDateTips"), r.rewards.Tips());
    line(fmt::format("{0} ({1})", GameText::GetString("#postDateFee"),
                     GameText::GetString(FeeTitleKey(static_cast<int>(r.reputationAtStart)))),
         r.rewards.fee);
    if (r.rewards.dateBonus > 0) line(GameText::GetString(DateBonusKey(r.dateNumber)), r.rewards.dateBonus);
    if (r.rewards.avatarBonus > 0) line(GameText::GetString("#postDateAvatarBonus"), r.rewards.avatarBonus);
    return rows;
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
    for (std::size_t i = 0; i < _parts.hearts.size(); ++i)
        Show(_parts.hearts[i], reached(Stage::Hearts) && static_cast<int>(i) < HeartsShown());
    Show(_parts.commentCards, reached(Stage::Characters));
    // A client who has had enough of the agency walks off once the comments are said.
    Show(_parts.client, !(reached(Stage::Coins) && r.clientLeaves));
    Show(_parts.coinPanel, stage == Stage::Coins);
    if (auto* total = _parts.coinTotal)
        total->SetText(fmt::format("{0}: {1}", GameText::GetString("#postDateTotal"), r.rewards.TotalCoins()));
    Show(_parts.reputationPanel, reached(Stage::Reputation));
    if (reached(Stage::Reputation)) CreditCoins();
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
    const float length = _stage == Stage::Title        ? t.title
                         : _stage == Stage::Hearts     ? t.hearts
                         : _stage == Stage::Characters ? t.characters
                         : _stage == Stage::Coins      ? t.coins
                                                       : t.reputation;
    if (_stageTime >= length) ShowStage(static_cast<Stage>(static_cast<int>(_stage) + 1));
}

void PostDateAnalysisSubSceneRoot::Skip() {
    if (_stage == Stage::Done) return;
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
