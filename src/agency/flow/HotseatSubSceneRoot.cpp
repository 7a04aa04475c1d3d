/*
 * Runs the screen where the player sits with one client, leafs through a black book of candidates,
 * compares one with the client and sends the pair on a date. SceneLoaded wires up the callbacks,
 * SceneActivatedBeforeBegin fills in the client, and SceneBegin chooses between a story and the
 * black book; a story that ends leads back to the book. Selecting a candidate swaps the book and
 * its inputs for the comparison view, and the back button swaps them again. The methods share the
 * client and candidate held in Model::GameState, so a candidate must be set there before pinning,
 * revealing or dating works. Paying to eject the client runs a timed routine that removes them and
 * leaves the screen.
 */
#include "agency/flow/HotseatSubSceneRoot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "agency/bio/UIBio.h"
#include "agency/bio/UIBioInfoModeController.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/bio/UISexualityDisplay.h"
#include "agency/flow/CharacterAttractedToHelper.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/helpers/GameTweenLibrary.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Wait.h"
#include "engine/tween/Easing.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/CharacterCandidateState.h"
#include "model/characters/CharacterClientState.h"
#include "model/characters/JuicySecret.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/characters/StereotypeHelper.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/matchmaking/ClientCandidatesListCreator.h"
#include "model/matchmaking/Lobby.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIButtonStateStyleData.h"
#include "ui/UICheatButton.h"
#include "ui/UIFader.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIInputPromptText.h"

namespace QOVA {

namespace {
using Model::GameText;

// Gives null when there is no Top or the lookup leaves root unset, so callers test the result
// before asking the agency to change screens.
DatingAgencySceneRoot* AgencyIfLoaded() {
    DatingAgencySceneRoot* root = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSceneRoot(root, false);
    return root;
}

// May be null, so callers that subscribe to input test it first and go without pad and key
// bindings when it is missing.
InputReader* Reader() {
    Top* top = Top::Instance();
    return top ? top->GetInputReader() : nullptr;
}

using SalonUi::SetShown;
// A null part is skipped, which lets a layout leave out optional widgets. It sets the object's own
// flag, so a widget switched on here can still be hidden by an inactive parent.
template <class T>
void ShowOf(T* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}
// Asks about the whole hierarchy, not just the object's own flag: a button that is on under a
// hidden panel counts as not visible. Several actions rely on this as their permission check,
// because the same action can arrive from a key while its button is hidden.
template <class T>
bool Visible(T* component) {
    return component && component->GetGameObject()->ActiveInHierarchy();
}
// The state controller has the last word when there is one, then the engine button; a button with
// neither counts as usable. Null counts as not usable.
bool Interactable(UIButton* button) {
    if (!button) return false;
    if (auto* state = button->ButtonStateController()) return state->Interactable();
    if (auto* engineButton = button->Button()) return engineButton->Interactable();
    return true;
}
// Writes to the same place that Interactable reads from, in the same order of preference, so the
// two agree about a button.
void SetSeatButtonInteractable(UIButton* button, bool on) {
    if (!button) return;
    if (auto* state = button->ButtonStateController())
        state->SetInteractable(on);
    else if (auto* engineButton = button->Button())
        engineButton->SetInteractable(on);
}
void Expression(SceneCharacter* character, const std::string& expression) {
    if (character && character->Emote()) character->Emote()->ChangeExpression(expression);
}
void Sound(const char* name) { OneShotAudio::PlayOneShot(name); }

// Each key serves twice: ShowTutorial takes it to show the message and HasSeenMessage takes it to
// find out whether it was shown before.
constexpr const char* kTutorialBlackBook = "#tutorial12";
constexpr const char* kTutorialComparison = "#tutorial15";
constexpr const char* kTutorialPinning = "#tutorial48";
constexpr const char* kTutorialReveal = "#tutorial68";
} // namespace

HotseatSubSceneRoot::HotseatSubSceneRoot() : storyManager(std::make_unique<OrvaData::StoryManager>()) {}
HotseatSubSceneRoot::~HotseatSubSceneRoot() = default;

// Takes a copy of the parts and binds the buttons. The closures hold an ObjectRef and look the
// screen up at the moment of the click, so a click that comes after the screen is gone does
// nothing.
void HotseatSubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    // Keeps the price within 10 to 100: 5 becomes 10 and 250 becomes 100. The label and
    // EjectClient both read this clamped copy, so the price shown is the price asked.
    _parts.ejectPrice = std::clamp(_parts.ejectPrice, 10, 100);
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    // Turns a pointer to a member function without arguments into a click handler that holds the
    // screen weakly.
    auto bind = [self](void (HotseatSubSceneRoot::*method)()) {
        return [self, method] {
            if (auto* seat = self.Get()) (seat->*method)();
        };
    };
    if (auto* b = _parts.skipButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::SkipClientIntroButtonClicked));
    if (auto* b = _parts.backButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::HotseatBackButtonClicked));
    if (auto* b = _parts.kickButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::OpenEjectClient));
    if (auto* b = _parts.comparisonDateButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::DateButtonClicked));
    if (auto* b = _parts.comparisonBackButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::ComparisonBackButtonClicked));
    if (auto* b = _parts.scrollUpButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::ScrollComparisonListUp));
    if (auto* b = _parts.scrollDownButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::ScrollComparisonListDown));
    if (auto* b = _parts.comparisonPinButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::TogglePinComparisonCandidate));
    if (auto* b = _parts.ejectConfirmButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::EjectClient));
    if (auto* b = _parts.ejectCancelButton) b->AssignOnClick(bind(&HotseatSubSceneRoot::CancelEjectClient));
}

// ---------------------------------------------------------------- life cycle

void HotseatSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    // The manager is initialised before the validation and the date node handler are attached to
    // it, and both are in place before PlayStory loads anything through it.
    storyManager->Init();
    LocalisedPlaylistNodeValidation::Install(*storyManager);
    DateNodeHandler().Setup(*storyManager);

    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    if (auto* book = _parts.blackBook) {
        // The returned subscription is kept in a member, since it is the handle by which the
        // connection is later dropped.
        _candidateSelected = book->OnCharacterSelected.Subscribe([self](std::shared_ptr<Model::Character> c) {
            if (auto* seat = self.Get()) seat->OnBlackBookCharacterSelected(c);
        });
        _phoneAFriendClicked = book->OnPhoneAFriendClicked.Subscribe([self] {
            if (auto* seat = self.Get()) seat->TriggerPhoneAFriend();
        });
        book->GetGameObject()->SetActive(false);
    }
    // Both cards keep to the same page, whichever of them turned.
    auto follow = [self](bool fromClient) {
        return [self, fromClient](int page) {
            auto* seat = self.Get();
            // Turning the other card can raise that card's own page event, which would come
            // straight back here. The flag stops that echo. CompareWithCharacter raises the same
            // flag while it sets both cards itself, so no extra turn or sound comes from it.
            if (!seat || seat->_handlingBioChangePageEvent) return;
            seat->_handlingBioChangePageEvent = true;
            UIBio* other = fromClient ? seat->_parts.candidateBio : seat->_parts.clientBio;
            if (other) other->ShowPage(page);
            Sound("bio_tab_change");
            seat->_handlingBioChangePageEvent = false;
        };
    };
    if (auto* bio = _parts.clientBio) _clientPage = bio->OnPageChanged.Subscribe(follow(true));
    if (auto* bio = _parts.candidateBio) _candidatePage = bio->OnPageChanged.Subscribe(follow(false));

    const auto& state = Model::GameState::Current();
    // Two or more unlocked stereotypes are needed before the reveal feature appears; with one it
    // stays off. The answer is taken once, at load, and read by the comparison view and by Cheat.
    _showCandidateStereotypeReveal = state && state->Progression.StereotypesUnlocked.size() > 1;
    if (auto* reveal = _parts.revealCandidateTypeButton)
        reveal->Setup(_parts.typeRevealCost, [self] {
            if (auto* seat = self.Get()) seat->Cheat();
        }, false);

    // Opening the pause menu ends the info mode.
    if (auto* reader = Reader())
        _pause = reader->OnPause.Subscribe([self] {
            // The handler stays subscribed while the screen is hidden, hence the check that the
            // screen is active before it touches the info mode.
            auto* seat = self.Get();
            if (seat && seat->GetGameObject()->ActiveInHierarchy() && seat->_parts.infoModeController &&
                seat->_parts.infoModeController->IsInfoModeActive())
                seat->ExitInfoMode();
        });
    DeactivateAllUI();
    if (auto* label = _parts.ejectPriceLabel) label->SetText(std::to_string(_parts.ejectPrice));
    // Cancel goes back one level, from whichever panel is open.
    if (auto* reader = Reader())
        _cancel = reader->Cancels().Register(GetGameObject(), [self] {
            // The result says whether this screen used the cancel. A screen that is gone, or has
            // nothing to close, answers false.
            auto* seat = self.Get();
            return seat && seat->CancelPressed();
        });
    // Info mode starts out blocked and is released by SceneBegin, by the end of the intro or by a
    // node in the between-dates story.
    _isInfoModeBlocked = true;
    // Remembered before any ejection moves the seat. SceneBegin puts the seat back here when there
    // is no clip, and EjectSequence measures its rise from it.
    if (auto* seat = _parts.ejectSeat) _seatStart = seat->GetTransform().LocalPosition();
}

// Fills the widgets that depend on the client before the screen begins. The client may be null
// here: the figure and the card are handed the null, while the stereotype display is skipped
// because its arguments are read from the client.
void HotseatSubSceneRoot::SceneActivatedBeforeBegin() {
    SubSceneRoot::SceneActivatedBeforeBegin();
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    if (auto* seat = _parts.clientCharacter) {
        seat->Setup(client);
        Expression(seat, "happy player");
    }
    if (auto* bio = _parts.clientBio) bio->Setup(client, nullptr);
    if (auto* bio = _parts.candidateBio) bio->SetupTabs();
    if (client)
        if (auto* display = _parts.clientStereotype) display->Setup(client->Stereotype, client->Gender);
    // Stays hidden until the black book has finished sliding in, or until ShowClientSide brings
    // the client's side back.
    ShowOf(_parts.clientStereotype, false);
}

// Entry point for each visit, and also run again when a between-dates story ends, so its steps
// must bear repeating. The cases are tried in order: back from the date confirmation, back from a
// date, a client who needs no intro, and last a client who does.
void HotseatSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    // The seat stands where the ejection found it: its clip's first frame, or where it was built.
    if (auto* eject = _parts.ejectClientAnimation; eject && eject->HasClip(EjectClipName)) {
        // Playing the clip, setting it to time 0 and sampling it poses the seat on the first frame
        // without letting the animation run; stopping afterwards leaves it there for the next
        // ejection.
        eject->Play(EjectClipName);
        if (auto* clip = eject->GetState(EjectClipName)) clip->time = 0;
        eject->Sample();
        eject->Stop();
    } else if (auto* seat = _parts.ejectSeat) {
        seat->GetTransform().SetLocalPosition(_seatStart);
    }
    // EjectSequence does not clear this itself, so from payment until the next begin a second
    // ejection and the cancel key are refused.
    _ejecting = false;
    if (auto* reader = Reader()) reader->EnableHotseatControls();
    SubscribeBlackBookInputs();
    // Counts the secrets the intro story has gone through; each visit starts over from the first.
    _juicySecretIndex = 0;
    ShowOf(_parts.backButton, false);

    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    // What follows dereferences both, so without them the visit stops here with the controls
    // enabled but no story or book.
    if (!state || !client) return;
    // Every client gets a full black book of their own: topping up only when the whole book was
    // empty left a returning client with nobody suitable to choose from.
    if (state->Lobby && state->Lobby->UpdateCandidatesListForClient(*client))
        if (Top* top = Top::Instance()) top->SaveGame();
    // Until one date has been completed, the first candidate in the list is the one the player is
    // led to. It is read after the lobby update above, which may change the list. While it is set,
    // the pointer marks that candidate and DateButtonClicked refuses the others; null lifts both.
    _perfectCandidateForFirstClient = nullptr;
    if (state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0 && !state->CandidatesList().empty())
        _perfectCandidateForFirstClient = state->CandidatesList().front();
    if (auto* book = _parts.blackBook) book->Setup();
    RestartOnlineFriendFading();

    if (auto* agency = AgencyIfLoaded()) {
        // These checks come before the intro test and return early, so the story plays over a
        // cleared screen. When the story ends, SceneBegin runs again and falls through to the
        // cases below.
        if (agency->DidComeBackFromDateConfirm()) {
            ++betweenDatesBegins;
            DeactivateAllUI();
            DoBetweenDatesStory(BetweenDatesStoryState::ReturnsToHotSeat);
            return;
        }
        if (agency->IsStartingAfterAPreviousDate()) {
            ++betweenDatesBegins;
            AfterPreviousDate();
            return;
        }
    }
    // A client whose state data is missing counts as not introduced and gets the intro.
    // HasDoneIntro is set when that story ends, so a returning client goes straight to the book.
    const bool introDone = client->GameState && client->ClientState() && client->ClientState()->HasDoneIntro;
    ShowOf(_parts.clientBio, true);
    if (introDone || client->IsBelvyTressil()) {
        SetInfoModeBlocked(false);
        AnimateInBlackBook();
        return;
    }
    // The book stays out of the way during the intro; the story's end handler slides it in.
    if (auto* book = _parts.blackBook) book->GetGameObject()->SetActive(false);
    DoIntroStory();
}

void HotseatSubSceneRoot::SceneEnd() {
    SubSceneRoot::SceneEnd();
    DisableAllHotseatControls();
    // The symbols live in GameText, not in this screen, so they would outlast it if they were not
    // removed here.
    RemoveGameTextClientStrings();
    _phoneAFriendClicked.Reset();
    _pause.Reset();
    _cancel.Reset();
}

void HotseatSubSceneRoot::OnDisable() {
    // Leaving the screen ends what it was waiting for.
    _skipInput.Reset();
    _blackBookInputs.clear();
    _comparisonInputs.clear();
    UnsubscribeInfoModeInputs();
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween.reset();
    SubSceneRoot::OnDisable();
}

// Closes one level per press and answers true when it did something. A false answer leaves the
// cancel to whoever else listens.
bool HotseatSubSceneRoot::CancelPressed() {
    // The pad's cancel that ended the info mode goes no further.
    if (_infoModeEndedFrame == Engine::Time::FrameCount()) return true;
    // During an ejection or a story there is no level to go back to, so the press is left alone.
    if (_ejecting || IsPlayingStory()) return false;
    if (_parts.infoModeController && _parts.infoModeController->IsInfoModeActive()) return false;
    if (Visible(_parts.phoneAFriendMenu) || Visible(_parts.belvySpeech)) return false;
    // Tested from the innermost panel outwards. The last step needs a visible back button, so
    // while the book is still sliding in and the button is hidden, cancel does nothing.
    if (_parts.ejectConfirm && _parts.ejectConfirm->ActiveInHierarchy())
        CancelEjectClient();
    else if (IsComparing())
        ComparisonBackButtonClicked();
    else if (Visible(_parts.backButton))
        HotseatBackButtonClicked();
    else
        return false;
    return true;
}

// Clears the stage for a story or for leaving. The client's own bio and figure are left as they
// are, so callers that want those hidden or shown must do it themselves.
void HotseatSubSceneRoot::DeactivateAllUI() {
    if (auto* book = _parts.blackBook) book->GetGameObject()->SetActive(false);
    ShowOf(_parts.backButton, false);
    ShowOf(_parts.kickButton, false);
    ShowOf(_parts.clientStereotype, false);
    ShowOf(_parts.candidateStereotype, false);
    ShowOf(_parts.revealCandidateTypeButton, false);
    ShowOf(_parts.skipButton, false);
    SetShown(_parts.comparisonParent, false);
    ShowOf(_parts.comparisonDateButton, false);
    ShowOf(_parts.candidateBio, false);
    ShowOf(_parts.candidateCharacter, false);
    SetShown(_parts.tutorialPointer, false);
    SetShown(_parts.ejectConfirm, false);
    if (auto* speech = _parts.belvySpeech) speech->GetGameObject()->SetActive(false);
    // Ends a running tween on the button, so that it does not go on changing an object that was
    // just hidden.
    if (auto* button = _parts.comparisonDateButton) Engine::Tweens::Kill(button->GetGameObject());
}

void HotseatSubSceneRoot::DisableAllHotseatControls() {
    // Info mode is left first, while _infoModeChanged is still connected: OnInfoModeChanged(false)
    // gives back the prompts, the navigation events and the normal input set. After the
    // unsubscribe on the next line that event would not be heard.
    ExitInfoMode();
    UnsubscribeInfoModeInputs();
    _blackBookInputs.clear();
    _comparisonInputs.clear();
    _skipInput.Reset();
    if (auto* reader = Reader()) reader->DisableHotseatControls();
}

// ---------------------------------------------------------------- stories

void HotseatSubSceneRoot::AfterPreviousDate() {
    // The screen is cleared first because this runs straight after a date, with the story to be
    // shown on its own.
    DeactivateAllUI();
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    const auto candidate = state ? state->Candidate() : nullptr;
    // Registered just for the between-dates story; the story's end handler in PlayStory removes it
    // again.
    if (candidate) GameText::AddLocalisedStringForSymbol("@lastcandidatename", candidate->FirstName());
    // The rule gets plain pointers that it only reads during the call; the shared pointers above
    // keep the characters alive meanwhile.
    DoBetweenDatesStory(ComputeBetweenDatesState(client.get(), candidate.get(),
                                                 state ? state->ClientDatingHistory.get() : nullptr));
}

void HotseatSubSceneRoot::BackFromDateConfirm() {
    DeactivateAllUI();
    DoBetweenDatesStory(BetweenDatesStoryState::ReturnsToHotSeat);
}

// The true flag turns on what belongs to the intro alone: the skip button and its key, the
// client's text symbols, and marking the intro as done at the end.
void HotseatSubSceneRoot::DoIntroStory() { PlayStory("Client Intro", true); }

void HotseatSubSceneRoot::DoBetweenDatesStory(BetweenDatesStoryState state) {
    // Stored before the story loads, because its "Last Date Conditions" node reads the state later
    // to choose a branch.
    _currentBetweenDatesStoryState = state;
    PlayStory("Between Dates", false);
}

void HotseatSubSceneRoot::SkipClientIntroButtonClicked() {
    if (!_storyContext) return;
    // Makes the token held by the line on screen out of date. Otherwise that line's callback could
    // still come in and push the story on from the node it is about to jump to.
    ++_lineToken;
    if (auto* player = _parts.dialoguePlayer) player->HideAllSpeech();
    ShowOf(_parts.skipButton, false);
    _skipInput.Reset();
    // The story is moved to another node instead of being dropped, so StoryEnded remains the one
    // place that marks the intro done and brings in the book.
    _storyContext->JumpToNode(_parts.clientIntroSkipToEndNodeId);
}

// Loads a story, attaches the handlers to its context and starts it from onStoryLoaded. That
// callback is assigned after LoadRootStory returns, so this relies on the load reporting back
// later; by then the node handlers are registered too.
void HotseatSubSceneRoot::PlayStory(const std::string& name, bool intro) {
    SetInfoModeBlocked(true);
    auto context = storyManager->LoadRootStory(name);
    // Kept while the story runs. Skipping needs it, and SayLine takes its weak pointer from it to
    // tell whether the story is still there.
    _storyContext = context;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    context->onStoryLoaded = [self, name, intro](OrvaData::StoryContext& loaded, bool ok) {
        auto* seat = self.Get();
        if (!ok) {
            Platform::Log::Error("Failed to load story: " + name);
            if (seat) seat->_storyContext.reset();
            return;
        }
        Platform::Log::Message("Playing story: " + name);
        const auto& state = Model::GameState::Current();
        // Lets the story refer to the current client by ID, passed as text. It has to be set
        // before Start, since the first nodes may need it.
        if (state && state->Client()) loaded.SetReferenceVariable("client", std::to_string(state->Client()->ID()));
        if (seat && intro) {
            // The symbols must exist before Start, because lines have them replaced at the moment
            // they are shown.
            seat->SetupGameTextClientStrings();
            ShowOf(seat->_parts.skipButton, true);
            if (auto* reader = Reader())
                seat->_skipInput = reader->OnClientIntroSkip.Subscribe([self] {
                    if (auto* s = self.Get()) s->SkipClientIntroButtonClicked();
                });
            Sound("gui_character_bio_appear");
        }
        loaded.Start();
    };
    context->StoryEnded.Add([self, intro](OrvaData::StoryContext&) {
        auto* seat = self.Get();
        if (!seat) return;
        // Cleared before the steps below: SceneBegin can start another story and store a new
        // context, which a later reset would throw away.
        seat->_storyContext.reset();
        seat->_skipInput.Reset();
        ShowOf(seat->_parts.skipButton, false);
        const auto& state = Model::GameState::Current();
        if (intro) {
            Platform::Log::Message("The intro story has ended");
            // The next visit reads this flag to skip the intro. It is set even when the player
            // skipped, since skipping also runs the story to its end.
            if (state && state->Client() && state->Client()->ClientState())
                state->Client()->ClientState()->HasDoneIntro = true;
            seat->SetInfoModeBlocked(false);
            seat->AnimateInBlackBook();
            ShowOf(seat->_parts.clientBio, true);
            return;
        }
        // Pairs with the registration in AfterPreviousDate and also runs when the story was played
        // for a return from the date confirmation, where the symbol was not added.
        GameText::RemoveSymbolProcessor("@lastcandidatename");
        // The begin step runs again; the agency's flags are clear by now, so the black book comes in.
        seat->SceneBegin();
    });
    // A node without a handler follows its first output, so an unfamiliar kind is logged and
    // passed over instead of stopping the story.
    context->DefaultNodeHandler = [](OrvaData::StoryContext& c) {
        Platform::Log::Message("default node handler for " + c.CurrentNode().DefinitionKey());
        return OrvaData::StoryContext::FollowFirstOutput(c);
    };
    context->RegisterNodeHandler("prototype", [self](OrvaData::StoryContext& c) {
        if (auto* seat = self.Get()) seat->ProcessPrototypeNode(c);
    });
    for (const char* kind : {"characterDialogueTypeless", "characterDialogue"})
        context->RegisterNodeHandler(kind, [self](OrvaData::StoryContext& c) {
            if (auto* seat = self.Get()) seat->SayLine(c);
        });
}

// Makes the screen playable when it is opened without a client. If there is one already nothing is
// touched. The order matters: the secrets need the personality from the random setup, and the
// candidates list is made last, for the finished client.
void HotseatSubSceneRoot::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state || state->Client()) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    if (client->Personality) Model::CharacterPersonalityCreator::SetupJuicySecrets(*client->Personality);
    client->AddGameStateData(true);
    state->SetClient(client);
    // A new client starts with an empty history, as the strikes, hearts and back-button rules read
    // it.
    state->ClientDatingHistory = std::make_shared<Model::ClientDatingHistory>();
    if (state->Lobby) state->Lobby->UpdateCandidatesListForClient(*client);
}

// Routes a node by its "nodeName". A missing name becomes an empty string, which matches no branch
// in HandlePrototype, so it goes to the debug handler like an unknown one.
void HotseatSubSceneRoot::ProcessPrototypeNode(OrvaData::StoryContext& context) {
    const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
    const std::string prototype = nameValue ? OrvaData::StoryJson::AsString(nameValue) : std::string();
    if (!HandlePrototype(context, prototype)) _debugNodeHandler.Offer(*this, context, prototype);
}

// A client's line in their speech bubble; the story waits for the player's tap.
void HotseatSubSceneRoot::SayLine(OrvaData::StoryContext& context) {
    // The line's key may come as an object holding "_ref" or as a plain value; both end up in key.
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("dialogue", true);
    std::string key;
    if (value && value->is_object())
        key = OrvaData::StoryJson::String(*value, "_ref");
    else if (value)
        key = OrvaData::StoryJson::AsString(value);
    DialoguePlayer* player = _parts.dialoguePlayer;
    ConversationCharacter* speaker = player ? player->GetConversationCharacter("client") : nullptr;
    // With no key or nobody to speak it, the line is passed over along the default output, because
    // no bubble would appear for the player to tap.
    if (key.empty() || !speaker) {
        context.GoToDefaultOutput();
        return;
    }
    // Lines come in variants "a" to "e" where the language file has them.
    char letter = static_cast<char>(VXToolbox::RandomToolbox::Range(97, 102, false));
    // These languages keep three letters: "e" is turned into "d" and "c" into "a", so draws of a,
    // b, c, d, e give a, b, a, d, d.
    if (GameText::UsingLanguageWithFewerVoiceTypes()) {
        if (letter == 'e') letter = 'd';
        if (letter == 'c') letter = 'a';
    }
    // The letter is appended to the key, so "#line" with 'b' looks for "#lineb" first. If the
    // language has no such variant, the plain key is used.
    auto variant = GameText::GetStringOrNull(key + letter);
    const std::string text = GameText::ReplaceSymbols(variant ? *variant : GameText::GetString(key));
    // Just the value "thought" gives a thought bubble; a missing or different value gives speech.
    const bool isSpeech = OrvaData::StoryJson::AsString(context.GetValueFromCurrentNodeOrInputs("bubble", false)) != "thought";
    // Numbers the line being shown. A callback made for an earlier line compares its copy with the
    // current number and gives up when they differ.
    const int token = ++_lineToken;
    std::weak_ptr<OrvaData::StoryContext> weak = _storyContext;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    player->DoLine(speaker, text, isSpeech, [weak, self, token] {
        auto* seat = self.Get();
        auto running = weak.lock();
        if (!seat || !running || token != seat->_lineToken) return;
        running->GoToDefaultOutput();
    });
    // The tap-anywhere button takes the focus once it shows, so Enter and the pad go on too.
    DelayedCall::AfterSeconds(DialoguePlayer::ContinueDelay + 0.05f, [self, token] {
        auto* seat = self.Get();
        // If the line changed during the delay, the focus is left for the newer line's own delayed
        // call.
        if (!seat || token != seat->_lineToken || !seat->_parts.dialoguePlayer) return;
        auto* tap = seat->_parts.dialoguePlayer->continueButton.Get();
        if (auto* events = Engine::UI::EventSystem::Current(); events && tap && tap->GetGameObject()->ActiveInHierarchy())
            events->SetSelectedGameObject(tap->GetGameObject());
    });
}

// Handles the nodes that need game data, and answers false for a name it does not know. A branch
// that answers true must also lead the story to an output, now or later through a callback, or the
// story stops at that node.
bool HotseatSubSceneRoot::HandlePrototype(OrvaData::StoryContext& context, const std::string& name) {
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    if (name == "Personality Traits Unlocked") {
        int n = 0;
        if (state && client && client->Personality && state->Progression.PersonalityConversationsUnlocked()) {
            // The order must match the personality's Traits, since i indexes both arrays.
            const Model::ConversationType types[5] = {Model::ConversationType::Activity, Model::ConversationType::Controlling,
                                                      Model::ConversationType::Social, Model::ConversationType::Tradition,
                                                      Model::ConversationType::Romance};
            const auto& unlocked = state->Progression.ConversationsUnlocked;
            for (int i = 0; i < 5; ++i) {
                // Symbols are numbered by unlocked traits, not by position, so there are no gaps.
                // With Activity and Social unlocked (i = 0 and 2), trait 0 fills @ClientPers1,
                // trait 2 fills @ClientPers2 and the output is "2".
                if (std::find(unlocked.begin(), unlocked.end(), types[i]) == unlocked.end()) continue;
                ++n;
                const std::string symbol = "@ClientPers" + std::to_string(n);
                std::string text = Model::PersonalityTraitHelper::GetDisplayStringByTraitIndex(
                    i, client->Personality->Traits[static_cast<std::size_t>(i)], client->Gender);
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values, which bytes beyond ASCII can have as plain char.
                for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (text.empty())
                    Platform::Log::Error("Replacing symbol " + symbol + " but no text has been set.");
                else
                    GameText::AddLocalisedStringForSymbol(symbol, text);
            }
        }
        // The output is named after the count, so the story needs an output for "0" as well, taken
        // when nothing is unlocked.
        context.GoToNamedOutput(std::to_string(n));
        return true;
    }
    if (name == "Juicy Secrets Unlocked") {
        context.GoToNamedOutput(state && state->Progression.JuicySecretsUnlocked() ? "True" : "False");
        return true;
    }
    if (name == "Next Juicy Secret") {
        const Model::JuicySecret* secret = nullptr;
        // Three secrets are expected, at 0 to 2; a later index leaves secret null and the node
        // takes its default output.
        if (client && client->Personality && _juicySecretIndex >= 0 && _juicySecretIndex < 3)
            secret = client->Personality->JuicySecrets[static_cast<std::size_t>(_juicySecretIndex)].get();
        // Counted even when there is no secret at this place. "Juicy Secrets Finished?" depends on
        // the count, so a loop in the story still comes to an end.
        ++_juicySecretIndex;
        if (!secret || secret->Topics.empty()) {
            context.GoToDefaultOutput();
            return true;
        }
        // The answer is the text stored under the secret's key with "a" added, made available to
        // the following lines through the symbol.
        GameText::AddLocalisedStringForSymbol("@ClientSecretAnswer", GameText::GetString(secret->Key + "a"));
        Platform::Log::Message("Next juicy secret topic: " + secret->Topics[0]);
        // The first topic is looked up in the table and the result names the branch to follow. A
        // missing table or an empty cell leads to "default".
        auto table = SpreadsheetDatabase::Instance().GetTable("juicy_secrets_topics");
        const std::string topic = table ? table->GetValue(secret->Topics[0], "topic") : std::string();
        context.GoToNamedOutput(topic.empty() ? std::string("default") : topic);
        return true;
    }
    if (name == "Juicy Secrets Finished?") {
        context.GoToNamedOutput(JuicySecretsFinishedOutput(_juicySecretIndex));
        return true;
    }
    // The key is dropped together with the button, otherwise the intro could still be skipped from
    // the pad or keyboard after the button has gone.
    if (name == "Hide Skip Button") {
        ShowOf(_parts.skipButton, false);
        _skipInput.Reset();
        context.GoToDefaultOutput();
        return true;
    }
    // Opens info mode from within the story; PlayStory had blocked it at the start.
    if (name == "After Between Dates") {
        SetInfoModeBlocked(false);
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
        // A missing or non-integer value becomes -1. That and a tab beyond the last page change
        // nothing, and the story still goes on.
        const int tab = value && value->is_number_integer() ? value->get<int>() : -1;
        if (tab >= 0 && tab < UIBio::PageCount && _parts.clientBio) {
            _parts.clientBio->ShowPage(tab);
            Sound("bio_tab_change");
        }
        context.GoToDefaultOutput();
        return true;
    }
    if (name == "Belvy Intro Stereotype") {
        const std::string key = Model::BelvyCommentPlaylist::GetComment("#belvy_client_intro_stereotype");
        // The second pass replaces symbols that were themselves brought in by the text of the
        // first.
        const std::string text = GameText::ReplaceSymbols(GameText::GetStringAndReplaceSymbols(key));
        const int stereotype = client ? static_cast<int>(client->Stereotype) : 0;
        SetInfoModeBlocked(true);
        // The voice key gets the stereotype as two digits: 7 gives the ending "_stereo07". Without
        // a client the number is 0.
        if (Top* top = Top::Instance())
            if (auto* voices = top->GetVocalTools())
                voices->PlayBelvyVoice("positive01", key + fmt::format("_stereo{0:02}", stereotype));
        auto* display = Top::Instance() ? Top::Instance()->GetTutorialDisplay() : nullptr;
        std::weak_ptr<OrvaData::StoryContext> weak = _storyContext;
        Engine::ObjectRef<HotseatSubSceneRoot> self(this);
        // Raised before the message is shown, so goOn can clear it whenever it is called. It
        // blocks info mode separately from _isInfoModeBlocked while the message is up.
        _belvyMessageShowing = true;
        // Unblocks info mode and then advances the story. The story is held weakly, so closing the
        // message after the story has ended does nothing to it.
        auto goOn = [weak, self] {
            if (auto* seat = self.Get()) {
                seat->_belvyMessageShowing = false;
                seat->SetInfoModeBlocked(false);
            }
            if (auto running = weak.lock()) running->GoToDefaultOutput();
        };
        // Without a tutorial display there is no message to close, so the story goes on at once
        // instead of waiting for a callback that would not come.
        if (display)
            display->ShowMessage(BelvyFace::GetExpressionFromString("positive01"), text, BelvyMessagePosition::Top, goOn,
                                 false);
        else
            goOn();
        return true;
    }
    return false;
}

// Registers the words about this client that the intro's lines use. The symbols are global to
// GameText, so RemoveGameTextClientStrings must undo them when the client is left.
void HotseatSubSceneRoot::SetupGameTextClientStrings() {
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    if (!client || !client->Personality) return;
    const auto& p = *client->Personality;
    GameText::AddLocalisedStringForSymbol("@ClientFirstName", client->FirstName());
    const std::string occupation = p.Occupation();
    // Occupation and hobbies use a processor instead of a fixed string, because the replacement
    // works on the surrounding text and depends on the language. The values are captured by copy,
    // as the processor runs after this method has returned.
    GameText::AddSymbolProcessor("@ClientOccupation", [occupation](std::string& buffer, std::size_t index) {
        Model::TranslationText::ReplaceOccupationInDialogue(GameText::Language(), buffer, index, occupation);
    });
    GameText::AddLocalisedStringForSymbol("@ClientInterestedIn",
                                          CharacterAttractedToHelper::GetAttractedToDialogueString(client->AttractedTo));
    // Three hobbies, at 0 to 2, become @ClientHobby1 to @ClientHobby3.
    for (int i = 0; i < 3; ++i) {
        const std::string hobby = p.Hobbies[static_cast<std::size_t>(i)];
        const Model::Gender gender = client->Gender;
        GameText::AddSymbolProcessor("@ClientHobby" + std::to_string(i + 1), [hobby, gender](std::string& buffer, std::size_t index) {
            Model::TranslationText::ReplaceInterestString(GameText::Language(), buffer, index, hobby, gender, true);
        });
    }
    // Replaces each occurrence and continues the search after the inserted text, so a value that
    // contains the symbol itself cannot make the loop run forever.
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
    // @ClientStereotype is the beginning of @ClientStereotypeArticle, and the longer symbol is
    // registered first. Keep that order unless symbol matching is known not to depend on it.
    GameText::AddLocalisedStringForSymbol("@ClientStereotypeArticle", StereotypeWithArticle(stereotype, GameText::Language()));
    GameText::AddLocalisedStringForSymbol("@ClientStereotype", stereotype);
}

// Must name the symbols added by SetupGameTextClientStrings and by the story nodes, so a new one
// belongs here as well. It also runs on visits without an intro, when many of them were not
// registered. @lastcandidatename is removed by the story's end instead.
void HotseatSubSceneRoot::RemoveGameTextClientStrings() {
    for (const char* symbol : {"@ClientFirstName", "@ClientOccupation", "@ClientInterestedIn", "@ClientHobby1",
                               "@ClientHobby2", "@ClientHobby3", "@ClientEyePreference", "@ClientHairColourPreference",
                               "@ClientPers1", "@ClientPers2", "@ClientPers3", "@ClientPers4", "@ClientPers5", "@ClientGP",
                               "@ClientBH", "@ClientStereotypeArticle", "@ClientStereotype", "@ClientSecretAnswer"})
        GameText::RemoveSymbolProcessor(symbol);
}

// ---------------------------------------------------------------- the black book

void HotseatSubSceneRoot::SubscribeBlackBookInputs() {
    // SceneBegin can run twice in one visit; clearing first keeps a key press from being handled
    // twice.
    _blackBookInputs.clear();
    InputReader* reader = Reader();
    if (!reader) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    auto call = [self](void (HotseatSubSceneRoot::*method)()) {
        return [self, method] {
            if (auto* seat = self.Get()) (seat->*method)();
        };
    };
    _blackBookInputs.push_back(reader->OnNextPage.Subscribe(call(&HotseatSubSceneRoot::NextBioPage)));
    _blackBookInputs.push_back(reader->OnPreviousPage.Subscribe(call(&HotseatSubSceneRoot::PreviousBioPage)));
    // The same key also moves the focus between controls, so the tab turn goes through OnArrow,
    // which waits to see whether the focus moved.
    _blackBookInputs.push_back(reader->OnSwapBlackBookTab.Subscribe([self](int direction) {
        if (auto* seat = self.Get()) seat->OnArrow([seat, direction] { seat->ChangeBlackBookTab(direction); });
    }));
    WatchTheFocus();
    _blackBookInputs.push_back(reader->OnHotseatEject.Subscribe(call(&HotseatSubSceneRoot::OpenEjectClient)));
    _blackBookInputs.push_back(reader->OnHotseatPin.Subscribe(call(&HotseatSubSceneRoot::ToggleCurrentCandidateButtonPin)));
    // In the book view there is just the client's card to walk through. The comparison view
    // initialises the controller again with both cards.
    if (auto* controller = _parts.infoModeController) controller->Initialize(_parts.clientBio, nullptr);
    SubscribeInfoModeInputs();
}

// Counterpart of SubscribeBlackBookInputs. The page and pin events are used by both sets, so the
// caller has to clear the other set, or one press would act in both views.
void HotseatSubSceneRoot::SubscribeComparisonInputs() {
    _comparisonInputs.clear();
    InputReader* reader = Reader();
    if (!reader) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    auto call = [self](void (HotseatSubSceneRoot::*method)()) {
        return [self, method] {
            if (auto* seat = self.Get()) (seat->*method)();
        };
    };
    _comparisonInputs.push_back(reader->OnNextPage.Subscribe(call(&HotseatSubSceneRoot::NextBioPage)));
    _comparisonInputs.push_back(reader->OnPreviousPage.Subscribe(call(&HotseatSubSceneRoot::PreviousBioPage)));
    _comparisonInputs.push_back(reader->OnSwapCharacter.Subscribe([self](int direction) {
        if (auto* seat = self.Get()) seat->OnArrow([seat, direction] { seat->ScrollComparisonList(direction); });
    }));
    WatchTheFocus();
    _comparisonInputs.push_back(reader->OnHotseatCheat.Subscribe(call(&HotseatSubSceneRoot::Cheat)));
    _comparisonInputs.push_back(reader->OnHotseatPin.Subscribe(call(&HotseatSubSceneRoot::TogglePinComparisonCandidate)));
    if (auto* controller = _parts.infoModeController) controller->Initialize(_parts.clientBio, _parts.candidateBio);
    SubscribeInfoModeInputs();
}

void HotseatSubSceneRoot::SubscribeInfoModeInputs() {
    // Makes the call repeatable: switching views subscribes again, and old handlers would
    // otherwise toggle info mode twice per press.
    UnsubscribeInfoModeInputs();
    InputReader* reader = Reader();
    UIBioInfoModeController* controller = _parts.infoModeController;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    if (reader) {
        _infoModeInputs.push_back(reader->OnHotseatInformation.Subscribe([self] {
            if (auto* seat = self.Get()) seat->ToggleInfoMode();
        }));
        _infoModeInputs.push_back(reader->OnHotseatCancelInformation.Subscribe([self] {
            if (auto* seat = self.Get()) seat->ExitInfoMode();
        }));
        if (controller) {
            Engine::ObjectRef<UIBioInfoModeController> ref(controller);
            _infoModeInputs.push_back(reader->OnHotseatInfoNext.Subscribe([ref] {
                if (auto* c = ref.Get()) c->NavigateNext();
            }));
            _infoModeInputs.push_back(reader->OnHotseatInfoPrevious.Subscribe([ref] {
                if (auto* c = ref.Get()) c->NavigatePrevious();
            }));
        }
    }
    if (controller) {
        Engine::ObjectRef<UIBioInfoModeController> ref(controller);
        // Kept apart from the list so that it can be replaced by assignment and reset on its own;
        // its handler applies the effects of entering and leaving the mode.
        _infoModeChanged = controller->OnInfoModeChanged.Subscribe([self](bool active) {
            if (auto* seat = self.Get()) seat->OnInfoModeChanged(active);
        });
        // The controller is told about page turns on both cards, since its navigation works on
        // what the cards are showing.
        for (UIBio* bio : {_parts.clientBio, _parts.candidateBio})
            if (bio)
                _infoModeInputs.push_back(bio->OnPageChanged.Subscribe([ref](int page) {
                    if (auto* c = ref.Get()) c->OnPageChanged(page);
                }));
    }
    // Changing between the pad and another device decides whether the label is shown, so it is
    // worked out again at that moment.
    if (Top* top = Top::Instance())
        if (auto* manager = top->GetInputManager())
            _infoModeInputs.push_back(manager->OnInputTypeChanged.Subscribe([self](InputType) {
                if (auto* seat = self.Get()) seat->RefreshInfoModeLabel();
            }));
    // Comes last because RefreshInfoModeLabel hides the label while _infoModeInputs is empty.
    RefreshInfoModeLabel();
}

void HotseatSubSceneRoot::UnsubscribeInfoModeInputs() {
    _infoModeInputs.clear();
    _infoModeChanged.Reset();
    ShowOf(_parts.infoModeLabel, false);
}

// The eject button depends on the client and on progress, so the rule is asked again each time the
// buttons return.
void HotseatSubSceneRoot::ShowBlackBookClientButtons() {
    ShowOf(_parts.backButton, true);
    ShowOf(_parts.kickButton, CanEjectClient());
}

// Slides the book in from the right and puts the client's buttons back when it arrives. The
// buttons and tutorials wait for the end of the movement, so they do not appear over a moving
// book.
void HotseatSubSceneRoot::AnimateInBlackBook() {
    UIBlackBook* book = _parts.blackBook;
    if (!book) return;
    Engine::GameObject* object = book->GetGameObject();
    object->SetActive(true);
    Sound("office_open_client_list");
    auto& transform = object->GetTransform();
    // The resting position is read once. On a later call the book might be part of the way through
    // a slide, and reading it then would shift its place for good.
    if (!_blackBookXKnown) {
        _blackBookX = transform.LocalPosition().x;
        _blackBookXKnown = true;
    }
    // An earlier slide is stopped before the book is moved, or two tweens would pull at the same
    // position.
    Engine::Tweens::Kill(object);
    auto position = transform.LocalPosition();
    // Starts 1300 units to the right of the resting place: a book that rests at x = 200 starts at
    // 1500 and travels back to 200 in half a second.
    transform.SetLocalPosition({1300 + _blackBookX, position.y, position.z});
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    Engine::ObjectTweens::MoveLocalX(object, _blackBookX, 0.5f)->SetEase(Engine::Ease::OutBack).OnComplete([self] {
        auto* seat = self.Get();
        if (!seat) return;
        seat->ShowBlackBookClientButtons();
        ShowOf(seat->_parts.clientStereotype, true);
        seat->UpdateTutorialPointer();
        const auto& state = Model::GameState::Current();
        Top* top = Top::Instance();
        if (!state || !top) return;
        // At most one tutorial is shown per slide-in. The book comes first; the one about pinning
        // waits for a later time and for a player above level 1.
        if (!state->Tutorial.HasSeenMessage(kTutorialBlackBook)) {
            top->ShowTutorial(kTutorialBlackBook);
        } else if (!state->Tutorial.HasSeenMessage(kTutorialPinning) && !state->Progression.CanPinCandidates &&
                   state->Player.GetLevel() > 1) {
            top->ShowTutorial(kTutorialPinning);
            // Pinning is unlocked together with its tutorial, and the book is set up again so that
            // it reflects the new ability.
            state->Progression.CanPinCandidates = true;
            if (seat->_parts.blackBook) seat->_parts.blackBook->Setup();
        }
    });
    // The pad's focus goes to the first candidate once the page is drawn.
    if (auto* events = Engine::UI::EventSystem::Current())
        for (auto* button : book->GetParts().candidateButtons)
            if (button && button->GetGameObject()->ActiveSelf() && button->GetParts().button) {
                // The first active button takes the focus and the search stops, so later buttons
                // do not take it away.
                events->SetSelectedGameObject(button->GetParts().button->GetGameObject());
                break;
            }
}

void HotseatSubSceneRoot::UpdateTutorialPointer() {
    Engine::GameObject* pointer = _parts.tutorialPointer;
    if (!pointer) return;
    Platform::Vector3 at;
    // The conditions run from left to right: without a candidate or a visible book the position is
    // not asked for. Position at is used further down only if the last call succeeded, for
    // instance not when the candidate is on another page.
    const bool shown = _perfectCandidateForFirstClient && _parts.blackBook &&
                       _parts.blackBook->GetGameObject()->ActiveInHierarchy() &&
                       _parts.blackBook->GetPositionOfCandidateButton(*_perfectCandidateForFirstClient, at);
    pointer->SetActive(shown);
    if (shown) pointer->GetTransform().SetPosition(at);
}

// A positive direction turns forwards and a negative one backwards; 0 turns nothing but still
// refreshes the buttons and the pointer, whose candidate may be on a different page now.
void HotseatSubSceneRoot::ChangeBlackBookTab(int direction) {
    UIBlackBook* book = _parts.blackBook;
    if (!book || !book->GetGameObject()->ActiveInHierarchy()) return;
    if (direction > 0)
        book->NextPage();
    else if (direction < 0)
        book->PreviousPage();
    ShowBlackBookClientButtons();
    UpdateTutorialPointer();
}

void HotseatSubSceneRoot::WatchTheFocus() {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    // Records the frame of the latest focus change, which UnlessTheFocusMoved compares with the
    // current one. Both views subscribe through here, and the assignment replaces the earlier
    // watch.
    _focusWatch = events->OnSelectionChanged.Subscribe([self](Engine::GameObject*) {
        if (auto* seat = self.Get()) seat->_focusMovedFrame = Engine::Time::FrameCount();
    });
}

void HotseatSubSceneRoot::OnArrow(std::function<void()> action) {
    // An arrow or a d-pad push that moved the focus did that one thing; one that found no control
    // that way turns the book's tab or the compared candidate.
    StartRoutine(UnlessTheFocusMoved(std::move(action)));
}

// The action is taken by value so that it is stored in the coroutine. A reference would be left
// pointing at a finished call once the routine has been suspended.
Engine::Routine HotseatSubSceneRoot::UnlessTheFocusMoved(std::function<void()> action) {
    // The interface and the screen hear the same key in either order: decide once both have. The window's
    // keys reach the focus before the frame's count moves on, so a move then counts as this frame's.
    co_await Engine::Wait::EndOfFrame();
    // Checks this frame and the one before. At frame 100 a focus change in frame 99 or 100 cancels
    // the action, while one in frame 98 or earlier lets it run.
    if (_focusMovedFrame >= Engine::Time::FrameCount() - 1) co_return;
    action();
}

// Turning one card is enough when both are shown, since the page handler from SceneLoaded turns
// the other. The candidate's card is preferred while it is visible.
void HotseatSubSceneRoot::NextBioPage() {
    if (Visible(_parts.candidateBio))
        _parts.candidateBio->NextPage();
    else if (_parts.clientBio)
        _parts.clientBio->NextPage();
}

void HotseatSubSceneRoot::PreviousBioPage() {
    if (Visible(_parts.candidateBio))
        _parts.candidateBio->PreviousPage();
    else if (_parts.clientBio)
        _parts.clientBio->PreviousPage();
}

// ---------------------------------------------------------------- comparing

bool HotseatSubSceneRoot::IsComparing() const {
    return _parts.comparisonParent && _parts.comparisonParent->ActiveSelf();
}

// Finds the same character object, not one with an equal ID, and gives -1 when it is not in the
// list. The callers that scroll and write the index text cope with -1.
int HotseatSubSceneRoot::IndexInList(const std::shared_ptr<Model::Character>& character) const {
    auto it = std::find(_suitableCandidatesForClientList.begin(), _suitableCandidatesForClientList.end(), character);
    return it == _suitableCandidatesForClientList.end()
               ? -1
               : static_cast<int>(it - _suitableCandidatesForClientList.begin());
}

// Swaps the black book for the comparison view. The list to scroll through is built before
// CompareWithCharacter, which looks up the character's place in it for the index text.
void HotseatSubSceneRoot::OnBlackBookCharacterSelected(const std::shared_ptr<Model::Character>& character) {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Client() || !character) return;
    if (auto* book = _parts.blackBook) book->GetGameObject()->SetActive(false);
    ShowOf(_parts.kickButton, false);
    SetShown(_parts.tutorialPointer, false);
    ShowOf(_parts.backButton, false);
    SetShown(_parts.comparisonParent, true);
    _suitableCandidatesForClientList.clear();
    // The list follows the page the choice was made on, so scrolling from an online friend stays
    // among the online candidates. Otherwise the sorted list for this client is used.
    if (_parts.blackBook && _parts.blackBook->IsOnlinePage())
        _suitableCandidatesForClientList = _parts.blackBook->OnlineCandidates();
    else
        Model::ClientCandidatesListCreator::GetSortedCandidatesListForClient(*state->Client(), *state,
                                                                             _suitableCandidatesForClientList);
    _selectedCandidateIndex = IndexInList(character);
    CompareWithCharacter(character);
    _blackBookInputs.clear();
    SubscribeComparisonInputs();
    Sound("hotseat_open_comparison");
    if (auto* events = Engine::UI::EventSystem::Current()) {
        // The date button is hidden after a bad date with this candidate, and then the back button
        // takes the focus so that the pad still has a control to start from.
        UIButton* focus = Visible(_parts.comparisonDateButton) ? _parts.comparisonDateButton : _parts.comparisonBackButton;
        if (focus) events->SetSelectedGameObject(focus->GetGameObject());
    }
    Top* top = Top::Instance();
    if (!top) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    auto unblock = [self] {
        if (auto* seat = self.Get()) seat->SetInfoModeBlocked(false);
    };
    // One tutorial at a time, the comparison first. Info mode is blocked while either is open and
    // freed by the callback when it closes.
    if (!state->Tutorial.HasSeenMessage(kTutorialComparison)) {
        SetInfoModeBlocked(true);
        top->ShowTutorial(kTutorialComparison, unblock);
    } else if (_showCandidateStereotypeReveal && !state->Tutorial.HasSeenMessage(kTutorialReveal)) {
        SetInfoModeBlocked(true);
        top->ShowTutorial(kTutorialReveal, unblock);
    }
}

// Redraws the comparison for one candidate and makes them the current one. Scrolling, pinning and
// revealing call it again to refresh the view, so it must set both the shown and the hidden state
// of each widget it touches.
void HotseatSubSceneRoot::CompareWithCharacter(const std::shared_ptr<Model::Character>& character) {
    const auto& state = Model::GameState::Current();
    if (!state || !character) return;
    const auto client = state->Client();
    // Held until both cards are on the right page, so that their page events do not turn each
    // other or play the tab sound.
    _handlingBioChangePageEvent = true;
    // The page is read before the cards are set up again, so the player stays on the same tab
    // while scrolling through candidates.
    const int page = _parts.clientBio ? _parts.clientBio->PageIndex() : 0;
    ShowOf(_parts.candidateBio, true);
    if (auto* figure = _parts.candidateCharacter) {
        figure->GetGameObject()->SetActive(true);
        figure->Setup(character);
        Expression(figure, "default player");
    }
    if (auto* bio = _parts.candidateBio) bio->Setup(character, client);
    RestartOnlineFriendFading();
    if (auto* display = _parts.candidateStereotype) display->Setup(character->Stereotype, character->Gender);
    // The reveal button and the stereotype exclude each other: one is for a type still hidden, the
    // other for a revealed one. With the feature off neither is shown.
    const bool revealed = character->CandidateState() && character->CandidateState()->IsTypeRevealed;
    ShowOf(_parts.revealCandidateTypeButton, _showCandidateStereotypeReveal && !revealed);
    ShowOf(_parts.candidateStereotype, _showCandidateStereotypeReveal && revealed);
    if (auto* bio = _parts.clientBio) bio->Setup(client, character);
    for (UIBio* bio : {_parts.clientBio, _parts.candidateBio})
        if (bio) bio->ShowPage(page);
    _handlingBioChangePageEvent = false;

    _selectedCandidateIndex = IndexInList(character);
    if (auto* label = _parts.comparisonListIndexLabel)
        label->SetText(ComparisonIndexText(_selectedCandidateIndex, _suitableCandidatesForClientList.size()));

    for (auto* heart : _parts.comparisonHeartImages) SetShown(heart, false);
    // Online friends cannot be pinned, even when pinning is unlocked. Hiding the button also stops
    // the pin key, because its handler asks whether the button is visible.
    const bool canPin = state->Progression.CanPinCandidates && !character->IsOnlineCharacter();
    ShowOf(_parts.comparisonPinButton, canPin);
    const bool pinned = character->CandidateState() && character->CandidateState()->IsPinned;
    SetShown(_parts.comparisonPinnedVisuals, pinned);
    SetShown(_parts.comparisonUnpinnedVisuals, !pinned);

    bool badDate = false;
    int dates = 0;
    if (state->ClientDatingHistory) {
        // Creates an empty history for a candidate the client has not dated, so viewing someone
        // can add an entry without dates.
        auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(character->ID());
        badDate = history->HadBadDate();
        dates = static_cast<int>(history->Dates.size());
    }
    // After a bad date the unsuitable mark and the strikes stand in for the date button, and
    // DateButtonClicked refuses to act while that button is hidden.
    ShowOf(_parts.comparisonDateButton, !badDate);
    SetShown(_parts.comparisonUnsuitable, badDate);
    SetShown(_parts.comparisonStrikes, badDate);
    // One heart for each date so far, up to the number of images: 5 dates with 3 images light 3.
    // After a bad date none are lit.
    if (!badDate)
        for (int k = 0; k < dates && k < static_cast<int>(_parts.comparisonHeartImages.size()); ++k)
            SetShown(_parts.comparisonHeartImages[static_cast<std::size_t>(k)], true);
    // Cheat, pinning, revealing and dating read the candidate from the game state, so it must
    // follow what is on screen.
    state->SetCandidate(character);
}

// Acts on exactly 1 and -1; other values are ignored.
void HotseatSubSceneRoot::ScrollComparisonList(int direction) {
    if (direction == 1)
        ScrollComparisonListUp();
    else if (direction == -1)
        ScrollComparisonListDown();
}

void HotseatSubSceneRoot::ScrollComparisonListUp() {
    if (!IsComparing()) return;
    const int count = static_cast<int>(_suitableCandidatesForClientList.size());
    if (count == 0) {
        Platform::Log::Error("No suitable candidates to compare with.");
        return;
    }
    // Wraps round at the end: with 4 candidates, 3 goes to 0. An index of -1, for a character
    // outside the list, also goes to 0.
    _selectedCandidateIndex = _selectedCandidateIndex + 1 >= count ? 0 : _selectedCandidateIndex + 1;
    Sound("hotseat_scroll_up");
    CompareWithCharacter(_suitableCandidatesForClientList[static_cast<std::size_t>(_selectedCandidateIndex)]);
}

void HotseatSubSceneRoot::ScrollComparisonListDown() {
    if (!IsComparing()) return;
    const int count = static_cast<int>(_suitableCandidatesForClientList.size());
    if (count == 0) {
        Platform::Log::Error("No suitable candidates to compare with.");
        return;
    }
    // Wraps round at the start: with 4 candidates, 0 goes to 3, and so does -1.
    _selectedCandidateIndex = _selectedCandidateIndex <= 0 ? count - 1 : _selectedCandidateIndex - 1;
    Sound("hotseat_scroll_down");
    CompareWithCharacter(_suitableCandidatesForClientList[static_cast<std::size_t>(_selectedCandidateIndex)]);
}

void HotseatSubSceneRoot::ComparisonBackButtonClicked() {
    if (auto* menu = _parts.phoneAFriendMenu) menu->Hide();
    SetShown(_parts.comparisonParent, false);
    ShowOf(_parts.candidateStereotype, false);
    ShowOf(_parts.revealCandidateTypeButton, false);
    ShowOf(_parts.comparisonDateButton, false);
    ShowOf(_parts.candidateBio, false);
    ShowOf(_parts.candidateCharacter, false);
    const auto& state = Model::GameState::Current();
    // The client's card goes back to standing alone, without a candidate to match against.
    if (auto* bio = _parts.clientBio) bio->Setup(state ? state->Client() : nullptr, nullptr);
    // Clearing the candidate keeps actions that work on the current one from acting on someone who
    // is no longer shown.
    if (state) state->SetCandidate(nullptr);
    AnimateInBlackBook();
    _comparisonInputs.clear();
    SubscribeBlackBookInputs();
}

// Reached from the button and from its key, so it repeats the conditions for showing the button. A
// type already revealed is refused before any coins are asked for. The reveal itself waits in the
// callback given to TrySpend.
void HotseatSubSceneRoot::Cheat() {
    if (!IsComparing() || !_showCandidateStereotypeReveal) return;
    const auto& state = Model::GameState::Current();
    const auto candidate = state ? state->Candidate() : nullptr;
    if (!candidate || !candidate->CandidateState() || candidate->CandidateState()->IsTypeRevealed) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    PlayerCoinsController::TrySpend(_parts.typeRevealCost, [self] {
        if (auto* seat = self.Get()) seat->RevealCandidateStereotype();
    });
}

void HotseatSubSceneRoot::RevealCandidateStereotype() {
    const auto& state = Model::GameState::Current();
    // The candidate is read again when the payment comes through, not carried over from the click.
    const auto candidate = state ? state->Candidate() : nullptr;
    if (!candidate || !candidate->CandidateState()) return;
    // A stereotype paid for is worth keeping at the top of the book.
    candidate->CandidateState()->IsTypeRevealed = true;
    candidate->CandidateState()->IsPinned = true;
    ShowOf(_parts.revealCandidateTypeButton, false);
    if (auto* display = _parts.candidateStereotype) {
        display->GetGameObject()->SetActive(true);
        GameTweenLibrary::BounceAppear(display->GetGameObject());
    }
    // Run after the flags are set, so the redraw shows the stereotype in place of the reveal
    // button and the candidate as pinned. The book is set up afterwards to take in the new pin.
    CompareWithCharacter(candidate);
    if (auto* book = _parts.blackBook) book->Setup();
}

void HotseatSubSceneRoot::TogglePinComparisonCandidate() {
    if (!IsComparing()) return;
    const auto& state = Model::GameState::Current();
    const auto candidate = state ? state->Candidate() : nullptr;
    // The visible button stands for the rules worked out in CompareWithCharacter, that pinning is
    // unlocked and the candidate is not an online one. The pad's pin key passes through the same
    // test.
    if (!candidate || !candidate->CandidateState() || !Visible(_parts.comparisonPinButton)) return;
    candidate->CandidateState()->IsPinned = !candidate->CandidateState()->IsPinned;
    CompareWithCharacter(candidate);
    if (auto* book = _parts.blackBook) book->Setup();
}

// The pin key works on whichever candidate has the focus: the focused object is matched with the
// objects of the book's buttons. If the focus is elsewhere, nothing is pinned.
void HotseatSubSceneRoot::ToggleCurrentCandidateButtonPin() {
    UIBlackBook* book = _parts.blackBook;
    if (!book || !book->GetGameObject()->ActiveInHierarchy() || !book->IsActiveAndEnabled()) return;
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* focused = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!focused) return;
    const auto& buttons = book->GetParts().candidateButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->GetParts().button && buttons[i]->GetParts().button->GetGameObject() == focused) {
            ToggleCandidateButtonPin(static_cast<int>(i));
            return;
        }
}

void HotseatSubSceneRoot::ToggleCandidateButtonPin(int index) {
    UIBlackBook* book = _parts.blackBook;
    if (!book || index < 0 || index >= static_cast<int>(book->GetParts().candidateButtons.size())) return;
    // An entry whose own pin button is switched off cannot be pinned by key either.
    if (auto* button = book->GetParts().candidateButtons[static_cast<std::size_t>(index)];
        button && button->GetParts().pinButton && button->GetParts().pinButton->GetGameObject()->ActiveSelf())
        button->TogglePin();
}

void HotseatSubSceneRoot::DateButtonClicked() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Client() || !state->Candidate() || !Visible(_parts.comparisonDateButton)) return;
    // Compares the character objects. With another candidate chosen, the message gives the name of
    // the right one and the method returns, so the view and its controls stay as they are.
    if (_perfectCandidateForFirstClient && state->Candidate() != _perfectCandidateForFirstClient) {
        // The first client's date is prepared: the hostess names the one to send.
        SetShown(_parts.tutorialPointer, false);
        std::string text = GameText::GetString("#belvyhotseat01");
        const std::string name = _perfectCandidateForFirstClient->DisplayName();
        for (std::size_t at = text.find("@CharacterName"); at != std::string::npos; at = text.find("@CharacterName", at + name.size()))
            text.replace(at, std::string("@CharacterName").size(), name);
        text = GameText::ReplaceSymbols(text);
        if (auto* speech = _parts.belvySpeech) {
            speech->GetGameObject()->SetActive(true);
            Engine::ObjectRef<HotseatSubSceneRoot> self(this);
            speech->Show(true, BelvyFaceType::Neutral, text, [self] {
                if (auto* seat = self.Get()) seat->RefreshInfoModeLabel();
            });
        }
        if (Top* top = Top::Instance())
            if (auto* voices = top->GetVocalTools()) voices->PlayBelvyVoice(BelvyFaceType::Neutral, "");
        return;
    }
    // The inputs are shut off before the change of screen is asked for, so that a second press
    // cannot act on a screen that is being left.
    DisableAllHotseatControls();
    RemoveGameTextClientStrings();
    Sound("office_date_select");
    // An online friend is moved into the client's black book before the date goes ahead;
    // candidates from the book are there already.
    if (state->Candidate()->IsOnlineCharacter() && state->Lobby)
        state->Lobby->MoveOnlineCandidateToBlackBook(state->Candidate(), *state->Client());
    if (auto* agency = AgencyIfLoaded()) agency->GoToNextScreen();
}

void HotseatSubSceneRoot::HotseatBackButtonClicked() {
    // The book must be hidden before the controls are disabled. DisableAllHotseatControls calls
    // ExitInfoMode, which shows the back and eject buttons again while the book is active.
    DeactivateAllUI();
    RemoveGameTextClientStrings();
    DisableAllHotseatControls();
    const auto& state = Model::GameState::Current();
    // A client who has had no dates is let go, together with the candidate. After at least one
    // date both stay set, so the client is still current when the player returns.
    if (state && (!state->ClientDatingHistory || state->ClientDatingHistory->NumDates() == 0)) {
        state->SetCandidate(nullptr);
        state->SetClient(nullptr);
    }
    if (auto* agency = AgencyIfLoaded()) agency->GoToPreviousScreen(false);
}

// Hides or restores the client's bio, book and stereotype together, for the phone menu and the
// eject panel. The back and eject buttons are left to the callers.
void HotseatSubSceneRoot::ShowClientSide(bool on) {
    ShowOf(_parts.clientBio, on);
    if (auto* book = _parts.blackBook) book->GetGameObject()->SetActive(on);
    ShowOf(_parts.clientStereotype, on);
}

void HotseatSubSceneRoot::TriggerPhoneAFriend() {
    UIPhoneAFriendMenu* menu = _parts.phoneAFriendMenu;
    const auto& state = Model::GameState::Current();
    if (!menu || !state) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    // The menu can end in two ways, and whichever comes first drops both subscriptions, so a later
    // use of the menu does not run old handlers.
    _phoneClosed = menu->OnClosed.Subscribe([self] {
        auto* seat = self.Get();
        if (!seat) return;
        seat->_phoneClosed.Reset();
        seat->_phoneChosen.Reset();
        seat->ShowClientSide(true);
        seat->ShowBlackBookClientButtons();
    });
    _phoneChosen = menu->OnCharacterChosen.Subscribe([self](std::shared_ptr<Model::Character> character) {
        auto* seat = self.Get();
        const auto& s = Model::GameState::Current();
        if (!seat || !s || !character) return;
        // The subscriptions go before the menu is hidden below. If hiding raises OnClosed, the
        // handler that brings back the book's buttons must not run in the middle of the choice.
        seat->_phoneClosed.Reset();
        seat->_phoneChosen.Reset();
        ShowOf(seat->_parts.clientBio, true);
        ShowOf(seat->_parts.clientStereotype, true);
        if (auto* m = seat->_parts.phoneAFriendMenu) m->Hide();
        // A friend who was not in the game yet has no state data, and the comparison and the pin
        // need it.
        if (!character->GameState) character->AddGameStateData(false);
        if (s->ClientDatingHistory) s->ClientDatingHistory->OnlineCandidates.push_back(character);
        s->SetCandidate(character);
        // ShowClientSide(false) had hidden the book. It is switched on for the hand-over and
        // OnBlackBookCharacterSelected hides it again after the choice, just as for a click in the
        // book.
        if (auto* book = seat->_parts.blackBook) book->GetGameObject()->SetActive(true);
        seat->OnBlackBookCharacterSelected(character);
    });
    ShowClientSide(false);
    ShowOf(_parts.kickButton, false);
    ShowOf(_parts.backButton, false);
    menu->Show(state->Client());
}

// ---------------------------------------------------------------- ejecting

bool HotseatSubSceneRoot::CanEjectClient() const {
    const auto& state = Model::GameState::Current();
    // Needs a client, ejecting unlocked by progress, and a client for whom IsBelvyTressil is
    // false. The same rule decides whether the button shows, whether the panel opens and whether
    // the ejection starts.
    return state && state->Client() && state->Progression.CanKickClients && !state->Client()->IsBelvyTressil();
}

void HotseatSubSceneRoot::OpenEjectClient() {
    if (!CanEjectClient() || !Visible(_parts.kickButton) || !Interactable(_parts.kickButton)) return;
    // Info mode is left before the buttons are hidden, because ExitInfoMode shows them again while
    // the book is active.
    ExitInfoMode();
    Expression(_parts.clientCharacter, "worried player");
    SetShown(_parts.ejectConfirm, true);
    ShowClientSide(false);
    ShowOf(_parts.kickButton, false);
    ShowOf(_parts.backButton, false);
    // With the bios hidden IsInfoModeBlocked is true, so this takes the label away while the panel
    // is open.
    RefreshInfoModeLabel();
    Sound("hotseat_client_kick");
    // The focus starts on Cancel, so a confirm press that comes too quickly closes the panel and
    // costs nothing.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* cancel = _parts.ejectCancelButton) events->SetSelectedGameObject(cancel->GetGameObject());
}

void HotseatSubSceneRoot::CancelEjectClient() {
    // Once the ejection has been paid for, it can no longer be called off.
    if (!_parts.ejectConfirm || !_parts.ejectConfirm->ActiveSelf() || _ejecting) return;
    Expression(_parts.clientCharacter, "content player");
    SetShown(_parts.ejectConfirm, false);
    ShowClientSide(true);
    RefreshInfoModeLabel();
    Sound("gui_back_generic");
    ShowBlackBookClientButtons();
}

void HotseatSubSceneRoot::EjectClient() {
    // The conditions are checked before any money is asked for: a running ejection, a client who
    // may not be ejected or a closed panel stop it here.
    if (_ejecting || !CanEjectClient() || !_parts.ejectConfirm || !_parts.ejectConfirm->ActiveSelf()) return;
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    PlayerCoinsController::TrySpend(_parts.ejectPrice, [self] {
        auto* seat = self.Get();
        if (!seat) return;
        if (auto* agency = AgencyIfLoaded()) agency->ClientEjected();
        // Set before the routine is started, so that the cancel key and a second press are refused
        // from its first step on.
        seat->_ejecting = true;
        seat->_ejection = seat->StartRoutine(seat->EjectSequence());
    });
}

// Plays the ejection step by step, then removes the client and returns to the lobby. Without a
// client it ends at once and changes nothing.
Engine::Routine HotseatSubSceneRoot::EjectSequence() {
    // A copy, not a reference, so the state and the client stay alive across the waits below.
    const auto state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    if (!client) co_return;
    Platform::Log::Message("Ejecting client " + client->DisplayName());
    SetShown(_parts.ejectConfirm, false);
    Expression(_parts.clientCharacter, "stunned player");
    Sound("eject_press_button_buildup");
    co_await Engine::Wait::Seconds(1.5f);
    Expression(_parts.clientCharacter, "worried backwards");
    Sound("eject_pull_back_chair");
    // The seat tips back, fires and shoots up through the ceiling; without its clip it only rises.
    float length = _parts.ejectClipLength;
    if (auto* eject = _parts.ejectClientAnimation; eject && eject->HasClip(EjectClipName)) {
        eject->Play(EjectClipName);
        length = eject->GetClip(EjectClipName)->length;
    } else if (auto* seat = _parts.ejectSeat) {
        Engine::ObjectTweens::MoveLocalY(seat, _seatStart.y + 12, length)->SetEase(Engine::Ease::InCubic);
    }
    const bool male = client->Gender == Model::Gender::Male;
    // Scheduled instead of awaited, so the sounds play while the seat is moving. Just the flag is
    // captured, so the call does not depend on this routine or the client.
    DelayedCall::AfterSeconds(0.3f, [male] {
        Sound("eject_release");
        Sound(male ? "eject_scream_male" : "eject_scream_female");
    });
    DelayedCall::AfterSeconds(0.3f, [] { Sound("eject_parachute_sequence"); });
    co_await Engine::Wait::Seconds(length);
    // The client is removed after the animation, while their figure is no longer needed, and
    // before the reload, so the lobby is built without them.
    state->RemoveCharacter(client, false);
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    auto reload = [self] {
        if (auto* seat = self.Get()) seat->BackToLobbyForceReload();
    };
    UIFader* fader = Top::Instance() ? Top::Instance()->Fader() : nullptr;
    // The reload is handed to the fader as a callback, so the change of screen belongs to the
    // fade. Without a fader it happens directly.
    if (fader)
        fader->FadeInOut(reload, {}, 1.0f, 0.0f);
    else
        reload();
}

void HotseatSubSceneRoot::BackToLobbyForceReload() {
    RemoveGameTextClientStrings();
    DisableAllHotseatControls();
    // Passes true where HotseatBackButtonClicked passes false: the client list has changed, so the
    // lobby has to be loaded again.
    if (auto* agency = AgencyIfLoaded()) agency->GoToPreviousScreen(true);
}

// ---------------------------------------------------------------- info mode

bool HotseatSubSceneRoot::IsInfoModeBlocked() const {
    // Any one reason is enough: an explicit block, a message on screen, or no bio visible for the
    // mode to work on.
    if (_isInfoModeBlocked) return true;
    if (_belvyMessageShowing) return true;
    return !Visible(_parts.clientBio) && !Visible(_parts.candidateBio);
}

void HotseatSubSceneRoot::SetInfoModeBlocked(bool blocked) {
    _isInfoModeBlocked = blocked;
    RefreshInfoModeLabel();
}

void HotseatSubSceneRoot::RefreshInfoModeLabel() {
    Engine::UI::Label* label = _parts.infoModeLabel;
    if (!label) return;
    Top* top = Top::Instance();
    InputManager* manager = top ? top->GetInputManager() : nullptr;
    const bool pad = manager && manager->CurrentInputType() == InputType::Gamepad;
    // The label names a pad button, so it appears just for the pad, when info mode can be entered
    // and its inputs are connected.
    const bool shown = pad && !IsInfoModeBlocked() && !_infoModeInputs.empty();
    Engine::GameObject* object = label->GetGameObject();
    if (!shown) {
        object->SetActive(false);
        return;
    }
    // A label that is already up is left alone, so frequent refreshes do not restart its slide.
    // Its text is changed by OnInfoModeChanged instead.
    if (object->ActiveSelf()) return;
    object->SetActive(true);
    SetInfoModeText(_parts.infoModeController && _parts.infoModeController->IsInfoModeActive());
    Engine::Tweens::Kill(object);
    if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) {
        // Placed at the offscreen height first and then brought to its anchor in a quarter of a
        // second.
        rect->SetAnchoredPosition({0, _parts.infoModeBackingOffscreenY});
        Engine::ObjectTweens::AnchoredPosition(object, {0, 0}, 0.25f)->SetEase(Engine::Ease::OutCubic);
    }
}

void HotseatSubSceneRoot::ToggleInfoMode() {
    if (IsInfoModeBlocked()) return;
    if (auto* controller = _parts.infoModeController) controller->ToggleInfoMode();
}

void HotseatSubSceneRoot::ExitInfoMode() {
    if (auto* controller = _parts.infoModeController) controller->ExitInfoMode();
    // Entering info mode hides the back button, so leaving it over the book brings the buttons
    // back. In the comparison view the book is hidden and nothing is shown.
    if (_parts.blackBook && _parts.blackBook->GetGameObject()->ActiveSelf()) ShowBlackBookClientButtons();
}

void HotseatSubSceneRoot::OnInfoModeChanged(bool active) {
    // Set before the refresh is broadcast below, because the buttons that answer the broadcast are
    // to see the new value.
    UIButtonStateStyleData::SuppressAllPrompts = active;
    Top* top = Top::Instance();
    InputManager* manager = top ? top->GetInputManager() : nullptr;
    if (manager) manager->BroadcastInputTypeRefresh();
    if (auto* reader = Reader()) reader->SetHotseatInfoModeOnly(active);
    // The same flag drives the back buttons and, further down, the navigation events: while the
    // mode is on, the pad walks through the bio entries and must not move the focus or press a
    // button behind them.
    SetSeatButtonInteractable(_parts.backButton, !active);
    SetSeatButtonInteractable(_parts.comparisonBackButton, !active);
    if (auto* events = Engine::UI::EventSystem::Current()) events->sendNavigationEvents = !active;
    if (active) {
        ShowOf(_parts.backButton, false);
        Engine::ObjectRef<HotseatSubSceneRoot> self(this);
        // The mode belongs to the pad, so changing to another device ends it. The watch lasts as
        // long as the mode and is dropped on leaving.
        if (manager)
            _infoModeWatcher = manager->OnInputTypeChanged.Subscribe([self](InputType type) {
                if (auto* seat = self.Get(); seat && type != InputType::Gamepad) seat->ExitInfoMode();
            });
    } else {
        _infoModeWatcher.Reset();
        // Read by CancelPressed in the same frame, so one press does not both leave the mode and
        // go back a level.
        _infoModeEndedFrame = Engine::Time::FrameCount();
    }
    SetInfoModeText(active);
}

// The label's text carries the pad button's prompt, so it goes through the prompt text.
void HotseatSubSceneRoot::SetInfoModeText(bool active) {
    const std::string text = GameText::GetString(active ? "#disableHotseatInfoMode" : "#enableHotseatInfoMode");
    // The same text is given for all three arguments. The plain label is the fallback when there
    // is no prompt text.
    if (auto* prompt = _parts.infoModePrompt)
        prompt->SetText(text, text, text);
    else if (auto* label = _parts.infoModeLabel)
        label->SetText(text);
}

// ---------------------------------------------------------------- friends' names fade in and out

void HotseatSubSceneRoot::RestartOnlineFriendFading() {
    for (UIBio* bio : {_parts.clientBio, _parts.candidateBio})
        if (bio) bio->UpdateFriendsCanvasGroupAlpha(1);
    // The old loop and its tween are both stopped before a new loop starts; two of them would set
    // different alphas on the same names. The names have just been put back to fully visible, so
    // the new loop starts from a known state.
    StopRoutine(_fading);
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween.reset();
    // No routine is started on an inactive object; a later call, such as the one in SceneBegin,
    // starts it when the screen is showing.
    if (GetGameObject()->ActiveInHierarchy()) _fading = StartRoutine(OnlineFriendFading());
}

Engine::Routine HotseatSubSceneRoot::OnlineFriendFading() {
    co_await Engine::Wait::Seconds(2.5f);
    Engine::ObjectRef<HotseatSubSceneRoot> self(this);
    // Goes back and forth without end: from 1 fades 1 to 0, then from 0 fades 0 to 1. After each
    // fade of 0.35 seconds the names hold for 2.5 seconds. The loop is ended from outside, by
    // StopRoutine.
    for (float from = 1;; from = 1 - from) {
        _fadeTween = Engine::Tweens::Value(this, from, 1 - from, 0.35f, [self](float alpha) {
            if (auto* seat = self.Get())
                for (UIBio* bio : {seat->_parts.clientBio, seat->_parts.candidateBio})
                    if (bio) bio->UpdateFriendsCanvasGroupAlpha(alpha);
        });
        co_await Engine::Wait::Seconds(0.35f);
        co_await Engine::Wait::Seconds(2.5f);
    }
}

// ---------------------------------------------------------------- rules

HotseatSubSceneRoot::BetweenDatesStoryState HotseatSubSceneRoot::ComputeBetweenDatesState(
    const Model::Character* client, const Model::Character* candidate, const Model::ClientDatingHistory* history) {
    using S = BetweenDatesStoryState;
    // Two strikes outrank whatever happened on the last date, except for a client for whom
    // IsBelvyTressil is true, who is judged by the outcome.
    if (history && history->NumStrikes() == 2 && !(client && client->IsBelvyTressil())) return S::OneBrokenHeartLeft;
    if (!candidate) return S::Generic;
    // Uses the lookup that may find nothing, unlike CompareWithCharacter, so working out the state
    // adds no entry to the history. No shared date gives the generic lines.
    const auto withCandidate = history ? history->GetHistoryWithCandidate(candidate->ID()) : nullptr;
    const Model::DateHistory* last = withCandidate ? withCandidate->CurrentDate() : nullptr;
    if (!last) return S::Generic;
    switch (last->Outcome) {
    case Model::DateOutcome::SeeAgain: return S::WentWellClientLiked;
    // Being dumped and being walked out on lead to the same lines, as in both cases the client was
    // turned down.
    case Model::DateOutcome::Dumped:
    case Model::DateOutcome::CandidateWalkout: return S::ClientWasRejected;
    case Model::DateOutcome::Rejected: return S::ClientRejectedCandidate;
    default: return S::Generic;
    }
}

std::string HotseatSubSceneRoot::LastDateConditionsOutput(BetweenDatesStoryState state) {
    // The position must match the value of the state, and the texts must match the story's output
    // names letter for letter: value 4 gives "One broken heart left". A value outside 0 to 6 gives
    // an empty string, which the caller turns into "default".
    static const char* outputs[] = {"Went well client liked", "Went well client didn't like", "Client rejected Candidate",
                                    "Client was rejected",    "One broken heart left",        "Returns to hot seat",
                                    "Generic lines"};
    const int index = static_cast<int>(state);
    return index >= 0 && index < 7 ? outputs[index] : std::string();
}

// The count has already been raised by "Next Juicy Secret". Of three secrets, 1 gives "False", 2
// gives "Last Secret" because one is left, and 3 gives "True".
std::string HotseatSubSceneRoot::JuicySecretsFinishedOutput(int told) {
    if (told == 2) return "Last Secret";
    return told > 2 ? "True" : "False";
}

// Just English gets an article here: "Artist" becomes "an Artist" and "Nerd" becomes "a Nerd".
// Other languages get the text back unchanged.
std::string HotseatSubSceneRoot::StereotypeWithArticle(const std::string& text, Model::GameLanguage language) {
    if (language != Model::GameLanguage::English) return text;
    // An empty text has no first letter to read, so it stands in as '\0', which counts as a
    // consonant.
    const char first = text.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return (vowel ? "an " : "a ") + text;
}

std::string HotseatSubSceneRoot::ComparisonIndexText(int selectedIndex, std::size_t count) {
    // Counts from 1 for the player: index 0 of 12 reads "1/12". A character who is not in the list
    // has index -1 and reads "0/12".
    return fmt::format("{0}/{1}", selectedIndex + 1, count);
}

} // namespace QOVA
