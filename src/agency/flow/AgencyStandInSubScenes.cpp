#include "agency/flow/AgencyStandInSubScenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "agency/bio/UIBio.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "agency/bio/UISexualityDisplay.h"
#include "agency/flow/CharacterAttractedToHelper.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "model/characters/CharacterClientState.h"
#include "model/characters/JuicySecret.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/TranslationText.h"
#include "platform/Log.h"
#include "shell/TutorialMessageDisplay.h"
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

std::string LocationsStandInSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInLocations"); }

void LocationsStandInSubSceneRoot::OnForward(DatingAgencySceneRoot&) { OnClosed.Invoke(); }

} // namespace QOVA
