#include "date/flow/TaxiHomeSubSceneRoot.h"

#include <fmt/format.h>

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/TaxiHomeRules.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/dates/DateVenueHelper.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::DateOutcome;
using Model::GameText;

// The option styles: Disabled, Pink (back), Green, Yellow, Red.
enum Style { Disabled = 0, Pink = 1, Green = 2, Yellow = 3, Red = 4 };

Platform::Color Fill(int style) {
    switch (style) {
    case Pink: return {0.98f, 0.6f, 0.75f, 1};
    case Green: return {0.45f, 0.85f, 0.5f, 1};
    case Yellow: return {1.0f, 0.85f, 0.35f, 1};
    case Red: return {0.95f, 0.45f, 0.4f, 1};
    default: return {0.6f, 0.6f, 0.62f, 1};
    }
}

std::string ChoiceKey(DateOutcome outcome) {
    switch (outcome) {
    case DateOutcome::Success:
    case DateOutcome::GreatSuccess: return "#taxihome02";
    case DateOutcome::SeeAgain: return "#taxihome03";
    case DateOutcome::Rejected: return "#taxihome04";
    default: return {};
    }
}

Model::GameState* State() { return Model::GameState::Current().get(); }
} // namespace

void TaxiHomeSubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    for (int i = 0; i < 3; ++i)
        if (auto* b = _parts.options[i]) b->AssignOnClick([self, i] {
            if (auto* root = self.Get()) root->ChooseOption(i);
        });
    if (auto* b = _parts.back) b->AssignOnClick([self] {
        if (auto* root = self.Get()) root->ChooseBack();
    });
    if (auto* b = _parts.cat) b->AssignOnClick([self] {
        if (auto* root = self.Get()) root->CatchCat();
    });
}

void TaxiHomeSubSceneRoot::SceneActivatedBeforeBegin() {
    SubSceneRoot::SceneActivatedBeforeBegin();
    auto* state = State();
    _ended = false;
    _catCaught = false;
    _clientDateOutcome = _actualDateOutcome = DateOutcome::Unknown;
    _walkoutReason = Model::WalkoutReason::NotApplicable;
    _stage = Stage::Choose;
    if (auto* h = _parts.header) h->SetText({});
    HideOptions();
    if (!state || !state->Date) return;
    _isTutorialDate = state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0;
    const TaxiHome::Walkout walkout = TaxiHome::CheckWalkout(*state->Date);
    if (walkout.happens) {
        _clientDateOutcome = _actualDateOutcome = DateOutcome::CandidateWalkout;
        _walkoutReason = walkout.reason;
    }
    if (auto* c = _parts.client; c && state->Client()) c->Setup(state->Client());
    if (auto* c = _parts.candidate) {
        // A candidate who walked out is not in the taxi.
        if (!walkout.happens && state->Candidate()) c->Setup(state->Candidate());
        c->GetGameObject()->SetActive(!walkout.happens);
    }
    _catPresent = VXToolbox::RandomToolbox::Next(TaxiHome::CatChance, true) == 0;
    if (auto* cat = _parts.cat) cat->GetGameObject()->SetActive(_catPresent);
}

void TaxiHomeSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    auto* state = State();
    if (!state || !state->Date || !state->Client() || !state->Candidate()) {
        ShowWalkout();
        return;
    }
    auto& date = *state->Date;
    if (_isTutorialDate) TaxiHome::LiftTutorialScores(date);
    const auto thresholds = Model::GenerationTable::Get(TaxiHome::ThresholdsTable);
    auto affluence = [](const Model::Character& c) { return c.Personality ? c.Personality->Affluence() : 1; };
    _clientScore = TaxiHome::DecisionScore(thresholds, date.ClientScore, affluence(*state->Client()));
    _candidateScore = TaxiHome::DecisionScore(thresholds, date.CandidateScore, affluence(*state->Candidate()));
    Platform::Log::Message(fmt::format("End of date scores (Client = {0}) / (Candidate = {1})", date.ClientScore,
                                       date.CandidateScore));

    if (_actualDateOutcome == DateOutcome::CandidateWalkout) ShowWalkout();
    else ShowChoose();
}

void TaxiHomeSubSceneRoot::SetOption(int slot, const std::string& text, int style, Action action) {
    auto* button = _parts.options[slot];
    _actions[slot] = action;
    if (!button) return;
    button->GetGameObject()->SetActive(true);
    if (auto* label = button->GetGameObject()->GetComponentInChildren<Engine::UI::Label>()) label->SetText(text);
    // The face is the first image under the edge.
    auto images = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>();
    if (images.size() > 1) images[1]->SetColor(Fill(style));
    if (auto* b = button->Button()) b->SetInteractable(style != Disabled);
}

void TaxiHomeSubSceneRoot::HideOptions() {
    for (int i = 0; i < 3; ++i) {
        _actions[i] = Action::None;
        if (auto* b = _parts.options[i]) b->GetGameObject()->SetActive(false);
    }
    if (auto* b = _parts.back) b->GetGameObject()->SetActive(false);
}

void TaxiHomeSubSceneRoot::FocusFirstOption() {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    for (auto* b : _parts.options)
        if (b && b->GetGameObject()->ActiveSelf() && b->Button() && b->Button()->Interactable()) {
            events->SetSelectedGameObject(b->GetGameObject());
            return;
        }
}

void TaxiHomeSubSceneRoot::ShowWalkout() {
    _stage = Stage::Walkout;
    HideOptions();
    const bool late = _walkoutReason == Model::WalkoutReason::ClientLate;
    if (auto* h = _parts.header) h->SetText(GameText::GetStringAndReplaceSymbols(late ? "#taxihomeWalkoutLate" : "#taxihomeWalkoutStrikes"));
    SetOption(0, GameText::GetString("#taxihomeGoHome"), Pink, Action::Next);
    FocusFirstOption();
}

void TaxiHomeSubSceneRoot::ShowChoose() {
    _stage = Stage::Choose;
    HideOptions();
    auto* state = State();
    const auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID());
    const auto options = TaxiHome::OptionsFor(_clientScore, static_cast<std::int32_t>(history->Dates.size()));
    if (auto* h = _parts.header)
        h->SetText(GameText::GetStringAndReplaceSymbols(
            GameText::ConvertKeyForVoiceType("#taxihome01", state->Client()->SpeechVoice)));
    SetOption(0, GameText::GetString(ChoiceKey(options.proposal)), options.canPropose ? Green : Disabled, Action::Propose);
    SetOption(1, GameText::GetString(ChoiceKey(DateOutcome::SeeAgain)), options.canSeeAgain ? Yellow : Disabled,
              Action::SeeAgain);
    SetOption(2, GameText::GetString(ChoiceKey(DateOutcome::Rejected)), Red, Action::Friends);
    if (auto* c = _parts.client; c && c->Emote()) c->Emote()->ChangeExpression("worried player");
    FocusFirstOption();
    if (Top* top = Top::Instance()) top->ShowTutorial("#tutorial39");
}

void TaxiHomeSubSceneRoot::ShowConfirm(DateOutcome outcome) {
    _stage = Stage::Confirm;
    _confirming = outcome;
    HideOptions();
    if (auto* h = _parts.header) h->SetText(GameText::GetStringAndReplaceSymbols("#taxihome09"));
    const int style = outcome == DateOutcome::Rejected ? Red : outcome == DateOutcome::SeeAgain ? Yellow : Green;
    SetOption(0, GameText::GetString(ChoiceKey(outcome)), style, Action::Confirm);
    if (auto* b = _parts.back) {
        b->GetGameObject()->SetActive(true);
        if (auto* label = b->GetGameObject()->GetComponentInChildren<Engine::UI::Label>())
            label->SetText(GameText::GetString("#taxihome10"));
    }
    FocusFirstOption();
    if (!_isTutorialDate) {
        const char* tutorial = outcome == DateOutcome::Rejected ? "#tutorial42"
                               : outcome == DateOutcome::SeeAgain ? "#tutorial41"
                                                                  : "#tutorial40";
        if (Top* top = Top::Instance()) top->ShowTutorial(tutorial);
    }
}

void TaxiHomeSubSceneRoot::ShowAnswer() {
    _stage = Stage::Answer;
    HideOptions();
    _actualDateOutcome = TaxiHome::AnswerFromCandidate(_clientDateOutcome, _candidateScore, _actualDateOutcome);
    if (_actualDateOutcome == DateOutcome::Unknown) {
        ShowBeg();
        return;
    }
    const std::string key = "#taxihomeAnswer" + TaxiHome::OpinionName(_candidateScore);
    if (auto* h = _parts.header) h->SetText(GameText::GetStringAndReplaceSymbols(key));
    if (auto* c = _parts.candidate; c && c->Emote())
        c->Emote()->ChangeExpression(Model::DateHistory::IsGood(_actualDateOutcome) ? "happy player" : "irritated player");
    SetOption(0, GameText::GetString("#taxihomeGoHome"), Pink, Action::Next);
    FocusFirstOption();
}

void TaxiHomeSubSceneRoot::ShowBeg() {
    _stage = Stage::Beg;
    HideOptions();
    if (auto* h = _parts.header) h->SetText(GameText::GetStringAndReplaceSymbols("#taxihome06"));
    SetOption(0, GameText::GetString("#taxihome07"), Green, Action::Beg);
    SetOption(1, GameText::GetString("#taxihome08"), Red, Action::DontBeg);
    FocusFirstOption();
    if (Top* top = Top::Instance()) top->ShowTutorial("#tutorial43");
}

void TaxiHomeSubSceneRoot::ChooseOption(int slot) {
    if (slot < 0 || slot >= 3 || _ended) return;
    auto* b = _parts.options[slot];
    // A disabled option cannot be chosen, by any device.
    if (b && (!b->GetGameObject()->ActiveSelf() || (b->Button() && !b->Button()->Interactable()))) return;
    Run(_actions[slot]);
}

void TaxiHomeSubSceneRoot::ChooseBack() {
    if (_stage == Stage::Confirm) ShowChoose();
}

void TaxiHomeSubSceneRoot::Run(Action action) {
    const auto options = TaxiHome::OptionsFor(_clientScore, 1);
    switch (action) {
    case Action::Propose: ShowConfirm(options.proposal); break;
    case Action::SeeAgain: ShowConfirm(DateOutcome::SeeAgain); break;
    case Action::Friends: ShowConfirm(DateOutcome::Rejected); break;
    case Action::Confirm:
        if (_isTutorialDate && !Model::DateHistory::IsMatch(_confirming)) {
            // The very first date is meant to end in a match: the hostess says so and asks again.
            if (auto* h = _parts.header) h->SetText(GameText::GetStringAndReplaceSymbols("#belvytaxihome01"));
            return;
        }
        _clientDateOutcome = _confirming;
        if (_confirming == DateOutcome::Rejected) {
            _actualDateOutcome = DateOutcome::Rejected;
            Continue();
        } else {
            ShowAnswer();
        }
        break;
    case Action::Beg:
    case Action::DontBeg:
        _actualDateOutcome = TaxiHome::BegOutcome(action == Action::Beg);
        Continue();
        break;
    case Action::Next: Continue(); break;
    case Action::None: break;
    }
}

void TaxiHomeSubSceneRoot::CatchCat() {
    if (!_catPresent || _catCaught) return;
    _catCaught = true;
    auto* state = State();
    if (auto* cat = _parts.cat) cat->GetGameObject()->SetActive(false);
    if (!state || !state->Date) return;
    const auto difficulty = Model::DateVenueHelper::GetDifficultyForVenue(state->Date->Venue);
    const int coins = TaxiHome::CatCoins(Model::GenerationTable::Get(TaxiHome::CatTable), difficulty);
    if (coins > 0) state->Player.AddCoins(coins);
}

void TaxiHomeSubSceneRoot::Continue() {
    if (_ended) return;
    _ended = true;
    _stage = Stage::Ended;
    auto* state = State();
    if (state && state->ClientDatingHistory && state->Candidate()) {
        auto* record = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID())->CurrentDate();
        if (record && (_actualDateOutcome != DateOutcome::Unknown || record->Outcome == DateOutcome::Unknown)) {
            record->Outcome = _actualDateOutcome;
            record->WalkoutReason = _walkoutReason;
        }
        Platform::Log::Message(fmt::format("Finishing date with {0} with outcome: {1}", state->Candidate()->FirstName(),
                                           Platform::EnumInfo<DateOutcome>::ToString(record ? record->Outcome : _actualDateOutcome)));
    }
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void TaxiHomeSubSceneRoot::OnDisable() {
    SubSceneRoot::OnDisable();
}

} // namespace QOVA
