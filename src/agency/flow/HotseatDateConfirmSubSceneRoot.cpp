/*
 * Shows the chosen pair for a last yes or no before the venue draw. SceneBegin reads the client,
 * the candidate and their shared history from the game state and passes them to Setup, which fills
 * the names, characters and topic icons. The buttons then lead to ConfirmClicked or CancelClicked,
 * which ask the agency's root to step forward or back. SetParts has to come first, since the other
 * methods work on the parts it stores.
 */
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"

#include <algorithm>

#include "agency/flow/DatingAgencySceneRoot.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/ConversationTypeHelper.h"
#include "model/dates/PreDateInfo.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::ConversationType;

using AgencyRoot::Agency;

// A missing character part is skipped. The expression is set after Setup, because the emote is
// asked for only once the character is in place.
void SetupCharacter(SceneCharacter* scene, const std::shared_ptr<Model::Character>& character) {
    if (!scene) return;
    scene->Setup(character);
    if (auto* emote = scene->Emote()) emote->ChangeExpression(HotseatDateConfirmSubSceneRoot::ContentExpression);
}
} // namespace

void HotseatDateConfirmSubSceneRoot::SetParts(Parts parts) {
    _parts = std::move(parts);
    Engine::ObjectRef<HotseatDateConfirmSubSceneRoot> self(this);
    if (auto* button = _parts.confirmButton)
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->ConfirmClicked();
        });
    if (auto* button = _parts.cancelButton) {
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->CancelClicked();
        });
        button->AssignOnCancel([self] {
            if (auto* root = self.Get()) root->CancelClicked();
        });
    }
    // Cancel is assigned to both buttons, so it steps back whichever of them has the focus.
    if (auto* button = _parts.confirmButton)
        button->AssignOnCancel([self] {
            if (auto* root = self.Get()) root->CancelClicked();
        });
}

void HotseatDateConfirmSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    // The buttons stay hidden until SceneBegin, so nobody can confirm before the pair has been set
    // up.
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    if (_parts.cancelButton) _parts.cancelButton->GetGameObject()->SetActive(false);
}

void HotseatDateConfirmSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    const auto& state = Model::GameState::Current();
    if (state) Setup(state->Client(), state->Candidate(), state->CurrentClientCandidateHistory());
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(true);
    if (_parts.cancelButton) _parts.cancelButton->GetGameObject()->SetActive(true);
    // Focus is given only after the button has been switched on, so that keys and the pad start on
    // confirm.
    if (auto* events = Engine::UI::EventSystem::Current(); events && _parts.confirmButton)
        events->SetSelectedGameObject(_parts.confirmButton->GetGameObject());
}

// Walks the discussed topics in their stored order and usually adds one icon for each. Secrets and
// interests can add several icons or none, and a non-binary client changes how looks are shown.
std::vector<std::string> HotseatDateConfirmSubSceneRoot::DiscussedTopicIcons(
    const Model::Character* client, const Model::Character* candidate,
    const Model::ClientDatingHistoryWithCandidate& history) {
    std::vector<std::string> icons;
    const bool nonBinaryClient = client && client->Gender == Model::Gender::NonBinary;
    const auto& conversations = history.Conversations;
    for (ConversationType type : conversations.GetAllDiscussedTopics()) {
        switch (type) {
        case ConversationType::JuicySecrets:
            if (candidate && candidate->Personality)
                for (const auto& secret : candidate->Personality->JuicySecrets) {
                    if (!secret) continue;
                    // A secret counts only when the last entry of its Topics is among the
                    // questions asked. If a candidate has three secrets and two of those last
                    // entries were asked, this topic adds two icons.
                    const std::string& last = secret->Topics.back();
                    const auto& asked = history.AskedJuicySecretsQuestions;
                    if (!last.empty() && std::find(asked.begin(), asked.end(), last) != asked.end())
                        icons.push_back(Model::ConversationTypeHelper::GetIcon(type));
                }
            break;
        case ConversationType::Face:
            if (!nonBinaryClient) icons.push_back(Model::ConversationTypeHelper::GetIcon(type));
            break;
        case ConversationType::Interests: {
            // Each hobby counts once, and only if the candidate has it. With chess, chess and golf
            // discussed and a candidate who likes only chess, the first chess adds an icon, the
            // second is a duplicate and golf is dropped, which leaves one icon.
            std::vector<std::string> counted;
            for (const auto& hobby : conversations.Hobbies) {
                if (hobby.empty() || std::find(counted.begin(), counted.end(), hobby) != counted.end()) continue;
                if (!candidate || !candidate->Personality) continue;
                const auto& own = candidate->Personality->Hobbies;
                if (std::find(own.begin(), own.end(), hobby) == own.end()) continue;
                counted.push_back(hobby);
                icons.push_back(Model::ConversationTypeHelper::GetIcon(type));
            }
            break;
        }
        default: icons.push_back(Model::ConversationTypeHelper::GetIcon(type)); break;
        }
    }
    // The face icon was left out above for this client; makeup and facial hair take its place at
    // the end of the list, each only if it was discussed.
    if (nonBinaryClient) {
        if (conversations.DiscussedClientMakeup()) icons.push_back("IC_Makeup");
        if (conversations.DiscussedClientFacialHair()) icons.push_back("IC_Facial_Hair");
    }
    return icons;
}

void HotseatDateConfirmSubSceneRoot::Setup(const std::shared_ptr<Model::Character>& client,
                                           const std::shared_ptr<Model::Character>& candidate,
                                           const std::shared_ptr<Model::ClientDatingHistoryWithCandidate>& history) {
    SetupCharacter(_parts.clientCharacter, client);
    SetupCharacter(_parts.candidateCharacter, candidate);
    if (_parts.clientNameLabel) _parts.clientNameLabel->SetText(client ? client->FirstName() : std::string());
    if (_parts.candidateNameLabel)
        _parts.candidateNameLabel->SetText(candidate ? candidate->FirstName() : std::string());
    // The list is cleared on every call, so a pair without earlier dates does not keep the icons
    // of the pair before.
    _shownIcons.clear();
    if (history && !history->Dates.empty()) _shownIcons = DiscussedTopicIcons(client.get(), candidate.get(), *history);
    if (auto* panel = _parts.discussedConversations) panel->SetActive(!_shownIcons.empty());
    // With no icons the panel is only hidden, and its old children stay until a later visit has
    // icons to show.
    if (!_shownIcons.empty())
        if (auto* parent = _parts.discussedConversationsIconsParent) {
            // Each visit starts from an empty panel.
            Engine::Transform& t = parent->GetTransform();
            // Children are removed from last to first, because each removal shifts the ones after
            // it and counting upwards would skip some. With three children the order is 2, 1, 0.
            for (int i = t.ChildCount() - 1; i >= 0; --i) Engine::DestroyImmediate(t.GetChild(i)->GetGameObject());
            if (_parts.makeIcon)
                for (const auto& icon : _shownIcons) _parts.makeIcon(*parent, icon);
        }
    if (auto* title = _parts.areYouSureBelvy) title->Show(Model::GameText::GetStringAndReplaceSymbols("#sure01"));
}

void HotseatDateConfirmSubSceneRoot::ConfirmClicked() {
    // The new record must exist before GoToNextScreen, which begins the venue draw within the same
    // call. It also drops whatever an earlier confirmation had stored.
    if (const auto& state = Model::GameState::Current()) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
    Engine::AudioManager::Play("hotseat_confirm_yes", 1);
    if (auto* agency = Agency()) agency->GoToNextScreen();
}

void HotseatDateConfirmSubSceneRoot::CancelClicked() {
    Engine::AudioManager::Play("hotseat_confirm_no", 1);
    // The argument matters only when stepping back from the hot seat to the lobby; from this
    // screen the step leads to the hot seat.
    if (auto* agency = Agency()) agency->GoToPreviousScreen(false);
}

// Fills only what the game state lacks, so a client, candidate or history that is already there is
// kept.
void HotseatDateConfirmSubSceneRoot::CreateTestData() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    auto make = [&](bool client) {
        auto c = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*c, false);
        c->AddGameStateData(client);
        return c;
    };
    // The client and candidate come first, because the history below is looked up by the
    // candidate's ID.
    if (!state->Client()) state->SetClient(make(true));
    if (!state->Candidate()) state->SetCandidate(make(false));
    if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
    if (!state->ClientDatingHistory) {
        state->ClientDatingHistory = std::make_shared<Model::ClientDatingHistory>();
        auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID());
        // Setup shows topics only when the history holds at least one date, so these two entries
        // are what lets the icons appear.
        for (auto venue : {Model::DateVenue::American, Model::DateVenue::Spanish}) {
            Model::DateHistory date(venue, false);
            date.Outcome = Model::DateOutcome::SeeAgain;
            history->Dates.push_back(date);
        }
        // Neither topic has a case of its own in DiscussedTopicIcons, so each one listed there
        // adds a single icon without depending on the random characters.
        history->Conversations.DiscussedTopics = {ConversationType::Romance, ConversationType::Occupation};
    }
}

} // namespace QOVA
