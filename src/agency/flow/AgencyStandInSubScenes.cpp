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
    _juicySecretIndex = 0;
    AgencyStandInSubSceneRoot::SceneBegin();
    if (_beginAfterStory || !state || !state->Client()) return;
    auto* agency = Agency();
    if (agency && (agency->DidComeBackFromDateConfirm() || agency->IsStartingAfterAPreviousDate())) {
        DoBetweenDatesStory(_currentBetweenDatesStoryState);
        return;
    }
    const auto& client = *state->Client();
    const bool introDone = client.GameState && client.GameState->ClientState && client.GameState->ClientState->HasDoneIntro;
    if (!introDone && !client.IsBelvyTressil()) DoIntroStory();
}

HotseatSubSceneRoot::HotseatSubSceneRoot() : storyManager(std::make_unique<OrvaData::StoryManager>()) {}
HotseatSubSceneRoot::~HotseatSubSceneRoot() = default;

void HotseatSubSceneRoot::SceneLoaded(int flow) {
    AgencyStandInSubSceneRoot::SceneLoaded(flow);
    storyManager->Init();
    LocalisedPlaylistNodeValidation::Install(*storyManager);
    DateNodeHandler().Setup(*storyManager);
}

void HotseatSubSceneRoot::SceneEnd() {
    AgencyStandInSubSceneRoot::SceneEnd();
    RemoveGameTextClientStrings();
}

void HotseatSubSceneRoot::DoIntroStory() { PlayStory("Client Intro", true); }

void HotseatSubSceneRoot::DoBetweenDatesStory(BetweenDatesStoryState state) {
    _currentBetweenDatesStoryState = state;
    PlayStory("Between Dates", false);
}

void HotseatSubSceneRoot::PlayStory(const std::string& name, bool intro) {
    _storyContext = storyManager->LoadRootStory(name);
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    _storyContext->onStoryLoaded = [self, name, intro](OrvaData::StoryContext& context, bool loaded) {
        auto* seat = self.Get();
        if (!loaded) {
            Platform::Log::Error("Failed to load story: " + name);
            if (seat) seat->_storyContext.reset();
            return;
        }
        Platform::Log::Message("Playing story: " + name);
        const auto& state = Model::GameState::Current();
        if (state && state->Client()) context.SetReferenceVariable("client", std::to_string(state->Client()->ID()));
        if (seat && intro) seat->SetupGameTextClientStrings();
        context.Start();
    };
    _storyContext->StoryEnded.Add([self, intro](OrvaData::StoryContext&) {
        auto* seat = self.Get();
        if (!seat) return;
        seat->_storyContext.reset();
        const auto& state = Model::GameState::Current();
        if (intro) {
            Platform::Log::Message("The intro story has ended");
            if (state && state->Client() && state->Client()->GameState && state->Client()->GameState->ClientState)
                state->Client()->GameState->ClientState->HasDoneIntro = true;
            return;
        }
        GameText::RemoveSymbolProcessor("@lastcandidatename");
        // The begin step runs again, now without a story to tell.
        seat->_beginAfterStory = true;
        seat->SceneBegin();
        seat->_beginAfterStory = false;
    });
    _storyContext->DefaultNodeHandler = &OrvaData::StoryContext::FollowFirstOutput;
    _storyContext->RegisterNodeHandler("prototype", [self](OrvaData::StoryContext& context) {
        auto* seat = self.Get();
        if (!seat) return;
        const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
        if (!nameValue) return;
        const std::string name = OrvaData::StoryJson::AsString(nameValue);
        if (!seat->HandlePrototype(context, name))
            Platform::Log::Error("No handler for Prototype node " + name +
                                 ". Add one in code or add the UIDebugNodeHandler to the scene.");
    });
}

bool HotseatSubSceneRoot::HandlePrototype(OrvaData::StoryContext& context, const std::string& name) {
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    if (name == "Personality Traits Unlocked") {
        int n = 0;
        if (state && client && client->Personality && state->Progression.PersonalityConversationsUnlocked()) {
            const Model::ConversationType types[5] = {Model::ConversationType::Activity, Model::ConversationType::Controlling,
                                                      Model::ConversationType::Social, Model::ConversationType::Tradition,
                                                      Model::ConversationType::Romance};
            const auto& unlocked = state->Progression.ConversationsUnlocked;
            for (int i = 0; i < 5; ++i) {
                if (std::find(unlocked.begin(), unlocked.end(), types[i]) == unlocked.end()) continue;
                ++n;
                const std::string symbol = "@ClientPers" + std::to_string(n);
                std::string text = Model::PersonalityTraitHelper::GetDisplayStringByTraitIndex(
                    i, client->Personality->Traits[static_cast<std::size_t>(i)], client->Gender);
                for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (text.empty())
                    Platform::Log::Error("Replacing symbol " + symbol + " but no text has been set.");
                else
                    GameText::AddLocalisedStringForSymbol(symbol, text);
            }
        }
        context.GoToNamedOutput(std::to_string(n));
        return true;
    }
    if (name == "Juicy Secrets Unlocked") {
        context.GoToNamedOutput(state && state->Progression.JuicySecretsUnlocked() ? "True" : "False");
        return true;
    }
    if (name == "Next Juicy Secret") {
        const Model::JuicySecret* secret = nullptr;
        if (client && client->Personality && _juicySecretIndex >= 0 && _juicySecretIndex < 3)
            secret = client->Personality->JuicySecrets[static_cast<std::size_t>(_juicySecretIndex)].get();
        ++_juicySecretIndex;
        if (!secret) {
            context.GoToDefaultOutput();
            return true;
        }
        GameText::AddLocalisedStringForSymbol("@ClientSecretAnswer", GameText::GetString(secret->Key + "a"));
        Platform::Log::Message("Next juicy secret topic: " + secret->Topics[0]);
        const std::string topic =
            SpreadsheetDatabase::Instance().GetTable("juicy_secrets_topics")->GetValue(secret->Topics[0], "topic");
        context.GoToNamedOutput(topic.empty() ? std::string("default") : topic);
        return true;
    }
    if (name == "Juicy Secrets Finished?") {
        context.GoToNamedOutput(JuicySecretsFinishedOutput(_juicySecretIndex));
        return true;
    }
    if (name == "Hide Skip Button" || name == "After Between Dates") {
        context.GoToDefaultOutput();
        return true;
    }
    if (name == "Last Date Conditions") {
        Platform::Log::Message("Last date conditions");
        const std::string output = LastDateConditionsOutput(_currentBetweenDatesStoryState);
        context.GoToNamedOutput(output.empty() ? std::string("default") : output);
        return true;
    }
    if (name == "Change Bio Tab") {
        const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("tabIndex", false);
        const int tab = value && value->is_number_integer() ? value->get<int>() : -1;
        if (tab >= 0 && tab < UIBio::PageCount && _hotseat.clientBio) _hotseat.clientBio->ShowPage(tab);
        context.GoToDefaultOutput();
        return true;
    }
    if (name == "Belvy Intro Stereotype") {
        const std::string key = Model::BelvyCommentPlaylist::GetComment("#belvy_client_intro_stereotype");
        const std::string text = GameText::ReplaceSymbols(GameText::GetStringAndReplaceSymbols(key));
        auto* display = Top::Instance() ? Top::Instance()->GetTutorialDisplay() : nullptr;
        std::weak_ptr<OrvaData::StoryContext> weak = _storyContext;
        auto goOn = [weak] {
            if (auto context = weak.lock()) context->GoToDefaultOutput();
        };
        if (display)
            display->ShowMessage(BelvyFaceType::Positive, text, BelvyMessagePosition::Top, goOn, false);
        else
            goOn();
        return true;
    }
    return false;
}

void HotseatSubSceneRoot::SetupGameTextClientStrings() {
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    if (!client || !client->Personality) return;
    const auto& p = *client->Personality;
    GameText::AddLocalisedStringForSymbol("@ClientFirstName", client->FirstName());
    const std::string occupation = p.Occupation();
    GameText::AddSymbolProcessor("@ClientOccupation", [occupation](std::string& buffer, std::size_t index) {
        Model::TranslationText::ReplaceOccupationInDialogue(GameText::Language(), buffer, index, occupation);
    });
    GameText::AddLocalisedStringForSymbol("@ClientInterestedIn",
                                          CharacterAttractedToHelper::GetAttractedToDialogueString(client->AttractedTo));
    for (int i = 0; i < 3; ++i) {
        const std::string hobby = p.Hobbies[static_cast<std::size_t>(i)];
        const Model::Gender gender = client->Gender;
        GameText::AddSymbolProcessor("@ClientHobby" + std::to_string(i + 1), [hobby, gender](std::string& buffer, std::size_t index) {
            Model::TranslationText::ReplaceInterestString(GameText::Language(), buffer, index, hobby, gender, true);
        });
    }
    auto replace = [](std::string text, const std::string& symbol, const std::string& value) {
        for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + value.size()))
            text.replace(at, symbol.size(), value);
        return text;
    };
    GameText::AddLocalisedStringForSymbol(
        "@ClientEyePreference", replace(GameText::GetString("#eyeTypeText"), "@eyeColor", GameText::GetString(p.EyeColourPreference)));
    GameText::AddLocalisedStringForSymbol(
        "@ClientHairColourPreference",
        replace(GameText::GetString("#hairTypeText"), "@hairColor", GameText::GetString(p.HairColourPreference)));
    const std::string stereotype = Model::StereotypeHelper::GetDisplayString(client->Stereotype, client->Gender);
    GameText::AddLocalisedStringForSymbol("@ClientStereotypeArticle", StereotypeWithArticle(stereotype, GameText::Language()));
    GameText::AddLocalisedStringForSymbol("@ClientStereotype", stereotype);
}

void HotseatSubSceneRoot::RemoveGameTextClientStrings() {
    for (const char* symbol : {"@ClientFirstName", "@ClientOccupation", "@ClientInterestedIn", "@ClientHobby1",
                               "@ClientHobby2", "@ClientHobby3", "@ClientEyePreference", "@ClientHairColourPreference",
                               "@ClientPers1", "@ClientPers2", "@ClientPers3", "@ClientPers4", "@ClientPers5", "@ClientGP",
                               "@ClientBH", "@ClientStereotypeArticle", "@ClientStereotype", "@ClientSecretAnswer"})
        GameText::RemoveSymbolProcessor(symbol);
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
    // No second date with someone the client already had a bad date with.
    bool badDate = false;
    if (candidate && state->ClientDatingHistory)
        badDate = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID())->HadBadDate();
    if (auto* forward = ForwardButton()) forward->GetGameObject()->SetActive(candidate && !badDate);
}

void HotseatSubSceneRoot::OnForward(DatingAgencySceneRoot& root) {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Client() || !state->Candidate()) return;
    if (auto* forward = ForwardButton(); forward && !forward->GetGameObject()->ActiveSelf()) return;
    // Before the first date the prepared candidate is the only one the hostess lets through.
    if (_perfectCandidateForFirstClient && state->Candidate() != _perfectCandidateForFirstClient) return;
    RemoveGameTextClientStrings();
    if (state->Candidate()->IsOnlineCharacter() && state->Lobby)
        state->Lobby->MoveOnlineCandidateToBlackBook(state->Candidate(), *state->Client());
    root.GoToNextScreen();
}

bool HotseatSubSceneRoot::CanEjectClient() const {
    const auto& state = Model::GameState::Current();
    return state && state->Client() && state->Progression.CanKickClients && !state->Client()->IsBelvyTressil();
}

void HotseatSubSceneRoot::EjectClient() {
    if (!CanEjectClient()) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    PlayerCoinsController::TrySpend(std::clamp(ejectPrice, 10, 100), [self] {
        auto* seat = self.Get();
        auto* root = seat ? Agency() : nullptr;
        const auto& state = Model::GameState::Current();
        if (!seat || !root || !state || !state->Client()) return;
        root->ClientEjected();
        const auto client = state->Client();
        Platform::Log::Message("Ejecting client " + client->DisplayName());
        state->RemoveCharacter(client, false);
        RemoveGameTextClientStrings();
        root->GoToPreviousScreen(true);
    });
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

std::string LocationsStandInSubSceneRoot::Describe() const { return GameText::GetString("#agencyStandInLocations"); }

void LocationsStandInSubSceneRoot::OnForward(DatingAgencySceneRoot&) { OnClosed.Invoke(); }

} // namespace QOVA
