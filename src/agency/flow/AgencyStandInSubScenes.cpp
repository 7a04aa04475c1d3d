#include "agency/flow/AgencyStandInSubScenes.h"

#include <fmt/format.h>

#include <cctype>

#include "agency/bio/UIBio.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "agency/bio/UISexualityDisplay.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "model/characters/StereotypeHelper.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "model/characters/Character.h"
#include "model/matchmaking/Lobby.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;

DatingAgencySceneRoot* Agency() {
    DatingAgencySceneRoot* root = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSceneRoot(root);
    return root;
}

std::string FirstName(const std::shared_ptr<Model::Character>& c) { return c ? c->FirstName() : std::string(); }
} // namespace

void AgencyStandInSubSceneRoot::SetParts(const Parts& parts) {
    _caption = parts.caption;
    _forwardButton = parts.forwardButton;
    _backButton = parts.backButton;
    Engine::ObjectRef<AgencyStandInSubSceneRoot> self(this);
    if (auto* button = _forwardButton.Get())
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->Forward();
        });
    if (auto* button = _backButton.Get())
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->Back();
        });
}

void AgencyStandInSubSceneRoot::OnForward(DatingAgencySceneRoot& root) { root.GoToNextScreen(); }

void AgencyStandInSubSceneRoot::Forward() {
    _padSubmit.Reset();
    _padCancel.Reset();
    if (auto* root = Agency()) OnForward(*root);
}

void AgencyStandInSubSceneRoot::Back() {
    if (!_backButton.Get()) return;
    _padSubmit.Reset();
    _padCancel.Reset();
    if (auto* root = Agency()) OnBack(*root);
}

void AgencyStandInSubSceneRoot::OnDisable() {
    _padSubmit.Reset();
    _padCancel.Reset();
    SubSceneRoot::OnDisable();
}

void AgencyStandInSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (auto* caption = _caption.Get()) caption->SetText(Describe());
    if (auto* button = _forwardButton.Get())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    // Keys reach the focused button through the event system; the pad's Submit and Cancel come as actions.
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<AgencyStandInSubSceneRoot> self(this);
        _padSubmit = reader->OnUISubmit.Subscribe([self] {
            auto* root = self.Get();
            auto* manager = Top::Instance() ? Top::Instance()->GetInputManager() : nullptr;
            if (!root || !manager || manager->CurrentInputType() != InputType::Gamepad) return;
            auto* events = Engine::UI::EventSystem::Current();
            if (!events) return;
            if (auto* b = root->_forwardButton.Get(); b && events->CurrentSelectedGameObject() == b->GetGameObject())
                root->Forward();
            else if (auto* back = root->_backButton.Get();
                     back && events->CurrentSelectedGameObject() == back->GetGameObject())
                root->Back();
        });
        _padCancel = reader->OnUICancel.Subscribe([self] {
            if (auto* root = self.Get()) root->Back();
        });
    }
}

void HotseatSubSceneRoot::SceneBegin() {
    const auto& state = Model::GameState::Current();
    if (auto* agency = Agency(); agency && (agency->IsStartingAfterAPreviousDate() || agency->DidComeBackFromDateConfirm()))
        ++betweenDatesBegins;
    if (state && state->Client()) {
        const auto& client = *state->Client();
        if (state->CandidatesList().empty()) state->Lobby->UpdateCandidatesListForClient(client);
        std::shared_ptr<Model::Character> choice;
        // Before the first date only the tuned first candidate will do.
        if (state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) > 0)
            for (const auto& c : state->CandidatesList())
                if (c && Model::Lobby::IsMutuallySuitable(client, *c)) {
                    choice = c;
                    break;
                }
        if (!choice && !state->CandidatesList().empty()) choice = state->CandidatesList().front();
        if (auto* agency = Agency(); agency && agency->IsStartingAfterAPreviousDate()) {
            _currentBetweenDatesStoryState =
                ComputeBetweenDatesState(&client, state->Candidate().get(), state->ClientDatingHistory.get());
            if (state->Candidate())
                GameText::AddLocalisedStringForSymbol("@lastcandidatename", state->Candidate()->FirstName());
        } else if (agency && agency->DidComeBackFromDateConfirm()) {
            _currentBetweenDatesStoryState = BetweenDatesStoryState::ReturnsToHotSeat;
        }
        _perfectCandidateForFirstClient =
            state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0 && !state->CandidatesList().empty()
                ? state->CandidatesList().front()
                : nullptr;
        if (choice && state->Candidate() != choice) state->SetCandidate(choice);
        if (_hotseat.blackBook) _hotseat.blackBook->Setup();
        if (auto* seat = _hotseat.clientCharacter) {
            seat->Setup(state->Client());
            if (auto* emote = seat->Emote()) emote->ChangeExpression("happy player");
        }
        ShowCandidate(choice);
        if (_hotseat.clientStereotype) _hotseat.clientStereotype->Setup(client.Stereotype, client.Gender);
    }
    AgencyStandInSubSceneRoot::SceneBegin();
}

void HotseatSubSceneRoot::SetHotseatParts(const HotseatParts& parts) {
    _hotseat = parts;
    _candidateSelected.Reset();
    if (!parts.blackBook) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    _candidateSelected = parts.blackBook->OnCharacterSelected.Subscribe([self](std::shared_ptr<Model::Character> c) {
        if (auto* seat = self.Get()) seat->CandidateSelected(c);
    });
    _phoneAFriendClicked = parts.blackBook->OnPhoneAFriendClicked.Subscribe([self] {
        auto* seat = self.Get();
        const auto& state = Model::GameState::Current();
        if (seat && seat->_hotseat.phoneAFriend && state) seat->_hotseat.phoneAFriend->Show(state->Client());
    });
    if (parts.phoneAFriend)
        _friendChosen = parts.phoneAFriend->OnCharacterChosen.Subscribe([self](std::shared_ptr<Model::Character> c) {
            if (auto* seat = self.Get()) seat->FriendChosen(c);
        });
}

void HotseatSubSceneRoot::FriendChosen(const std::shared_ptr<Model::Character>& candidate) {
    const auto& state = Model::GameState::Current();
    if (!state || !candidate || !state->Client()) return;
    if (!candidate->GameState) candidate->AddGameStateData(false);
    if (state->ClientDatingHistory) state->ClientDatingHistory->OnlineCandidates.push_back(candidate);
    state->SetCandidate(candidate);
    ShowCandidate(candidate);
}

void HotseatSubSceneRoot::ShowCandidate(const std::shared_ptr<Model::Character>& candidate) {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    if (_hotseat.clientBio) _hotseat.clientBio->Setup(state->Client(), candidate);
    if (_hotseat.candidateBio) {
        _hotseat.candidateBio->GetGameObject()->SetActive(candidate != nullptr);
        if (candidate) _hotseat.candidateBio->Setup(candidate, state->Client());
    }
    if (auto* caption = Caption()) caption->SetText(Describe());
}

void HotseatSubSceneRoot::CandidateSelected(const std::shared_ptr<Model::Character>& candidate) {
    const auto& state = Model::GameState::Current();
    if (!state || !candidate || !state->Client()) return;
    // The first client's date is prepared: only the tuned candidate will do.
    if (_perfectCandidateForFirstClient && candidate != _perfectCandidateForFirstClient) return;
    state->SetCandidate(candidate);
    ShowCandidate(candidate);
}

HotseatSubSceneRoot::BetweenDatesStoryState HotseatSubSceneRoot::ComputeBetweenDatesState(
    const Model::Character* client, const Model::Character* candidate, const Model::ClientDatingHistory* history) {
    using S = BetweenDatesStoryState;
    if (history && history->NumStrikes() == 2 && !(client && client->IsBelvyTressil())) return S::OneBrokenHeartLeft;
    if (!candidate) return S::Generic;
    const auto withCandidate = history ? history->GetHistoryWithCandidate(candidate->ID()) : nullptr;
    const Model::DateHistory* last = withCandidate ? withCandidate->CurrentDate() : nullptr;
    if (!last) return S::Generic;
    switch (last->Outcome) {
    case Model::DateOutcome::SeeAgain: return S::WentWellClientLiked;
    case Model::DateOutcome::Dumped:
    case Model::DateOutcome::CandidateWalkout: return S::ClientWasRejected;
    case Model::DateOutcome::Rejected: return S::ClientRejectedCandidate;
    default: return S::Generic;
    }
}

std::string HotseatSubSceneRoot::LastDateConditionsOutput(BetweenDatesStoryState state) {
    static const char* outputs[] = {"Went well client liked", "Went well client didn't like", "Client rejected Candidate",
                                    "Client was rejected",    "One broken heart left",        "Returns to hot seat",
                                    "Generic lines"};
    const int index = static_cast<int>(state);
    return index >= 0 && index < 7 ? outputs[index] : std::string();
}

std::string HotseatSubSceneRoot::JuicySecretsFinishedOutput(int told) {
    if (told == 2) return "Last Secret";
    return told > 2 ? "True" : "False";
}

std::string HotseatSubSceneRoot::StereotypeWithArticle(const std::string& text, Model::GameLanguage language) {
    if (language != Model::GameLanguage::English) return text;
    const char first = text.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return (vowel ? "an " : "a ") + text;
}

std::string HotseatSubSceneRoot::Describe() const {
    const auto& state = Model::GameState::Current();
    if (!state) return {};
    return fmt::format(fmt::runtime(GameText::GetString("#agencyStandInHotseat")), FirstName(state->Client()),
                       FirstName(state->Candidate()));
}

void HotseatSubSceneRoot::OnBack(DatingAgencySceneRoot& root) {
    // Leaving the hot seat for the lobby lets the client wait there again.
    if (!root.DidStartAtHotseatOnSceneLoaded())
        if (const auto& state = Model::GameState::Current()) {
            state->SetCandidate(nullptr);
            state->SetClient(nullptr);
            state->ClientDatingHistory.reset();
        }
    root.GoToPreviousScreen(false);
}

std::string SalonSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInSalon"); }
std::string GiftShopSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInGiftShop"); }
std::string LocationsSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInLocations"); }

void LocationsSubSceneRoot::OnForward(DatingAgencySceneRoot&) { OnClosed.Invoke(); }

} // namespace QOVA
