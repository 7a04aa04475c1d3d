#include "agency/flow/AgencyStandInSubScenes.h"

#include <fmt/format.h>

#include "agency/flow/DatingAgencySceneRoot.h"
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
    _padCancel.Reset();
    if (auto* root = Agency()) OnForward(*root);
}

void AgencyStandInSubSceneRoot::Back() {
    if (!_backButton.Get()) return;
    _padCancel.Reset();
    if (auto* root = Agency()) OnBack(*root);
}

void AgencyStandInSubSceneRoot::OnDisable() {
    _padCancel.Reset();
    SubSceneRoot::OnDisable();
}

void AgencyStandInSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (auto* caption = _caption.Get()) caption->SetText(Describe());
    if (auto* button = _forwardButton.Get())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    // Keys and the pad reach the focused button through the event system; Cancel from any device steps back.
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<AgencyStandInSubSceneRoot> self(this);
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
        if (choice && state->Candidate() != choice) state->SetCandidate(choice);
    }
    AgencyStandInSubSceneRoot::SceneBegin();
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
std::string LocationsSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInLocations"); }

void LocationsSubSceneRoot::OnForward(DatingAgencySceneRoot&) { OnClosed.Invoke(); }

} // namespace QOVA
