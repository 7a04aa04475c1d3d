/*
 * Runs the agency's lobby: it puts the clients of the game state's lobby list into a row of slots,
 * walks newcomers in through the door and lets the player pick one to continue with. LoadLobby
 * fills the slots and counts the newcomers in _newCharacters, and WalkIn then reveals them and
 * sets _playedEnterAnimations, without which clicks on clients are ignored. QueueRoutine, the
 * megaphone and a chosen friend all bring people in through that same pair, LoadLobby first.
 * _hoveredSlot and _selectedSlot hold slot indices, with -1 for nobody. ContinueButtonClicked
 * passes the selected client and their dating history to the game state before the agency moves
 * on.
 */
#include "agency/flow/LobbySubSceneRoot.h"

#include <fmt/format.h>

#include <algorithm>

#include "agency/flow/CharacterAttractedToHelper.h"
#include "agency/flow/LobbyTimer.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/UILobbyClock.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/CharacterEmote.h"
#include "characters/CharacterSecretModeHelper.h"
#include "characters/SceneCharacter.h"
#include "characters/SpringBonesManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/render/Light2D.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClientState.h"
#include "model/characters/CharacterGameState.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/matchmaking/Lobby.h"
#include "model/progression/ProgressionClock.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

namespace {
using Model::GameText;

// The symbols SpeechTextFor registers. Both removals walk this list, so a symbol added there has
// to be added here too, or its text would outlive the client it was made for.
const char* const kLobbySymbols[] = {"@ClientFirstName", "@ClientOccupation", "@ClientInterestedIn",
                                     "@FriendOnlineName"};

// May be null, so callers test it. Code that waits or runs from a callback asks again instead of
// keeping the pointer.
Model::GameState* State() { return Model::GameState::Current().get(); }

// Without a game state this gives 0, the same as for a player who has not completed a date: the
// queue does not start and the megaphone's limit is 1.
int DatesCompleted() {
    auto* state = State();
    return state ? state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) : 0;
}

using AgencyRoot::Agency;

bool UsingGamepad() {
    auto* manager = Top::Instance() ? Top::Instance()->GetInputManager() : nullptr;
    return manager && manager->CurrentInputType() == InputType::Gamepad;
}

using SalonUi::Select;
} // namespace

// Takes over the scene's parts and wires their buttons. Missing parts are allowed and skipped. The
// handlers hold an ObjectRef instead of a bare this, so a click that arrives after the lobby is
// gone does nothing.
void LobbySubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    // Keeps the price between 10 and 100 whatever the scene asks for: 5 becomes 10 and 250 becomes
    // 100.
    _megaphoneCost = std::clamp(parts.megaphoneCost, 10, 100);
    Engine::ObjectRef<LobbySubSceneRoot> self(this);
    auto bind = [&](UIButton* button, void (LobbySubSceneRoot::*handler)()) {
        if (button)
            button->AssignOnClick([self, handler] {
                if (auto* lobby = self.Get()) (lobby->*handler)();
            });
    };
    // The slot's index is captured by value and is also the client's index in the lobby list, so
    // slots and list must keep the same order.
    for (int i = 0; i < static_cast<int>(_parts.slots.size()); ++i) {
        UIButton* button = _parts.slots[static_cast<std::size_t>(i)].button;
        if (!button) continue;
        button->AssignOnClick([self, i] {
            if (auto* lobby = self.Get()) lobby->CharacterButtonClicked(i);
        });
        // Selection here means the interface's focus arriving on the button, which only points at
        // the client; choosing one takes a click.
        button->AssignOnSelect([self, i] {
            if (auto* lobby = self.Get()) lobby->CharacterButtonSelected(i);
        });
    }
    bind(_parts.continueButton, &LobbySubSceneRoot::ContinueButtonClicked);
    bind(_parts.backButton, &LobbySubSceneRoot::OnBack);
    bind(_parts.phoneAFriendButton, &LobbySubSceneRoot::TriggerPhoneAFriend);
    bind(_parts.locationsButton, &LobbySubSceneRoot::LocationsButtonClicked);
    bind(_parts.bellButton, &LobbySubSceneRoot::SceneBellButtonClicked);
    bind(_parts.phoneButton, &LobbySubSceneRoot::ScenePhoneButtonClicked);
    // The megaphone and the panic button are held as plain objects, so their UIButton is looked up
    // on them. An object without one can still be shown and hidden but gets no handler here.
    if (_parts.megaphoneButton)
        if (auto* button = _parts.megaphoneButton->GetComponent<UIButton>())
            bind(button, &LobbySubSceneRoot::TriggerMegaphone);
    if (_parts.panicButton)
        if (auto* button = _parts.panicButton->GetComponent<UIButton>())
            bind(button, &LobbySubSceneRoot::ScenePanicAlarmButtonClicked);
}

// Both overloads accept null, which lets the rest of the class show and hide optional parts
// without testing them first.
void LobbySubSceneRoot::Show(UIButton* button, bool visible) {
    if (button) button->GetGameObject()->SetActive(visible);
}
void LobbySubSceneRoot::Show(Engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}
// Looks at the object's own active flag and not at its parents. Handlers that a control can also
// trigger test this, so a hidden button cannot be used through its shortcut.
bool LobbySubSceneRoot::IsVisible(Engine::GameObject* object) const { return object && object->ActiveSelf(); }

// Counts the clients in the list, not the slots. The two can differ, so code that indexes slots
// with this has to bound it by the slot count as well.
int LobbySubSceneRoot::LobbySize() const {
    auto* state = State();
    return state ? static_cast<int>(state->LobbyList().size()) : 0;
}

// Needs the unlocked ability, room for another client, no Belvy in the lobby and the modifier
// released. With two clients it can show; with three it cannot.
bool LobbySubSceneRoot::ShouldShowMegaphoneButton() const {
    auto* state = State();
    auto* reader = InputReader::Instance();
    return state && !(reader && reader->IsLobbyModifierHeld()) && state->Progression.CanCallClients &&
           LobbySize() <= 2 && !state->Lobby->IsBelvyInLobby();
}

bool LobbySubSceneRoot::ShouldShowPanicButton() const {
    auto* state = State();
    auto* reader = InputReader::Instance();
    return state && !(reader && reader->IsLobbyModifierHeld()) && state->Progression.CanFlushClients;
}

// Same limit as the megaphone, fewer than three clients, but independent of the modifier and of
// what has been unlocked.
bool LobbySubSceneRoot::ShouldShowLobbyClockCountdown() const {
    auto* state = State();
    return state && LobbySize() < 3 && !state->Lobby->IsBelvyInLobby();
}

void LobbySubSceneRoot::UpdateMegaphone() { Show(_parts.megaphoneButton, ShouldShowMegaphoneButton()); }

void LobbySubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    if (auto* title = _parts.belvyMessage) title->Hide(false);
    // Enforces the minimum timer, since this is an entry into the scene. The newcomers it counts
    // stay hidden until SceneBegin leads to the walk.
    LoadLobby(true, 0);
    auto* state = State();
    const bool canFlush = state && state->Progression.CanFlushClients;
    Show(_parts.panicButton, canFlush);
    // Has to follow LoadLobby, which shows the megaphone through UpdateMegaphone when nobody is
    // new. It comes back once the walk is over.
    Show(_parts.megaphoneButton, false);
    Show(_parts.locationsButton, false);
    Show(_parts.phoneAFriendButton, false);
    if (auto* label = _parts.megaphoneCostLabel) label->SetText(std::to_string(_megaphoneCost));
}

void LobbySubSceneRoot::ShowClockOrDashes() {
    auto* clock = _parts.lobbyClock;
    if (!clock) return;
    if (ShouldShowLobbyClockCountdown())
        clock->Show();
    else
        clock->Hide();
}

// Rebuilds the slots from the lobby list. Newcomers are taken to be the last _newCharacters
// entries: with three clients and one new, slots 0 and 1 are shown and slot 2 is set up but left
// inactive. additionalNewCharacters counts people the caller has already put on the list. A walk
// has to follow, because until WalkIn ends no client can be chosen.
void LobbySubSceneRoot::LoadLobby(bool enforceMinimumTimer, int additionalNewCharacters) {
    auto* state = State();
    if (!state) return;
    _playedEnterAnimations = false;
    // Done before the list is updated, while the index still belongs to the client it was set for.
    // One branch is enough, since selecting clears the hover and pointing first drops the
    // selection.
    if (_selectedSlot >= 0)
        DeselectCharacter(_selectedSlot, true);
    else if (_hoveredSlot >= 0)
        DeselectCharacter(_hoveredSlot, true);
    if (enforceMinimumTimer) state->Lobby->EnforceMinimumTimerForSceneEntry();
    // UpdateLobbyList may bring people in from the queue; its result is added to those the caller
    // announced.
    _newCharacters = additionalNewCharacters + state->Lobby->UpdateLobbyList();
    if (_newCharacters > 0) {
        // Arrivals are saved straight away, before they have walked in.
        if (Top* top = Top::Instance()) top->SaveGame();
    } else {
        UpdateMegaphone();
    }
    for (auto& slot : _parts.slots) {
        Show(slot.button, false);
        if (slot.bubble) slot.bubble->Hide();
    }
    ShowClockOrDashes();
    if (auto* gauge = _parts.lobbyTimer) gauge->UpdateReputationPin();
    Show(_parts.continueButton, false);
    Show(_parts.locationsButton, false);
    // Stays hidden while newcomers are on their way; WalkIn shows it again at its end.
    Show(_parts.backButton, _newCharacters == 0);
    const int size = LobbySize();
    for (int i = static_cast<int>(_parts.slots.size()) - 1; i >= 0; --i) {
        const Slot& slot = _parts.slots[static_cast<std::size_t>(i)];
        // Enables just the highest occupied slot as focus candidate. Two clients in three slots
        // give index 1; an empty lobby gives -1, which matches no slot.
        if (slot.focusCandidate) slot.focusCandidate->SetEnabled(i == std::min<int>(size, _parts.slots.size()) - 1);
        if (!slot.character) continue;
        if (i >= size) {
            slot.character->GetGameObject()->SetActive(false);
            continue;
        }
        slot.character->GetGameObject()->SetActive(true);
        slot.character->Setup(state->LobbyList()[static_cast<std::size_t>(i)]);
        // Clients who were here already get their resting expression. Newcomers are hidden again
        // after Setup, so that WalkIn only has to activate them and play their clip.
        if (i < size - _newCharacters) {
            if (auto* emote = slot.character->Emote()) emote->ChangeExpression(PresentExpression);
        } else {
            slot.character->GetGameObject()->SetActive(false);
        }
    }
}

// Switches on the controls and puts the tutorial before everything else: the walk-in, the queue
// and the buttons wait for AfterTutorial.
void LobbySubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    EnableControls();
    if (_panicAlarmLoopSFX.IsPlaying()) LightTheAlarm();
    for (auto& slot : _parts.slots)
        if (slot.bubble) slot.bubble->Hide();
    Show(_parts.continueButton, false);
    Show(_parts.locationsButton, false);
    Engine::ObjectRef<LobbySubSceneRoot> self(this);
    if (Top* top = Top::Instance())
        top->ShowTutorial("#tutorial11", [self] {
            // The callback can come after the player has left, and a lobby that is no longer
            // active must not start its routines.
            if (auto* lobby = self.Get(); lobby && lobby->GetGameObject()->ActiveInHierarchy()) lobby->AfterTutorial();
        });
    else
        AfterTutorial();
}

// Continues in one of two ways: after a LoadLobby the walk still has to run and shows the buttons
// itself; otherwise they are shown here at once.
void LobbySubSceneRoot::AfterTutorial() {
    // Before the first completed date no client comes from the queue on their own. The IsDone test
    // keeps a second visit from starting another loop beside the one still running.
    if (DatesCompleted() > 0 && _queueRoutine.IsDone()) _queueRoutine = StartRoutine(QueueRoutine());
    if (!_playedEnterAnimations) {
        StartWalkIn();
        return;
    }
    Show(_parts.backButton, true);
    Show(_parts.locationsButton, true);
    Show(_parts.phoneAFriendButton, ShouldShowPhoneAFriendButton());
    ShowSlotButtons();
    ShowHostessTitle();
    UpdateMegaphone();
}

// Leaves a title that is already up alone, so the many paths that end here do not start it again.
void LobbySubSceneRoot::ShowHostessTitle() {
    if (auto* title = _parts.belvyMessage; title && !title->GetGameObject()->ActiveSelf())
        title->Show(GameText::GetStringAndReplaceSymbols("#belvylobby01"));
}

// Shows a button for each occupied slot only. In WalkIn this has to come after
// _playedEnterAnimations is set, or CharacterButtonSelected would ignore the focus it places.
void LobbySubSceneRoot::ShowSlotButtons() {
    const int size = LobbySize();
    for (int i = 0; i < static_cast<int>(_parts.slots.size()); ++i)
        Show(_parts.slots[static_cast<std::size_t>(i)].button, i < size);
    // The highest occupied slot takes the pad's focus first.
    if (size > 0 && UsingGamepad())
        if (auto* button = _parts.slots[static_cast<std::size_t>(std::min<int>(size, _parts.slots.size()) - 1)].button)
            Select(button->GetGameObject());
}

// One walk at a time: a call during a running walk starts nothing. That is why QueueRoutine checks
// for a finished walk before it reloads the lobby.
void LobbySubSceneRoot::StartWalkIn() {
    if (!_walkInRoutine.IsDone()) return;
    _walkInRoutine = StartRoutine(WalkIn());
}

// Brings the newcomers in one after another and gives the player the buttons only at the end.
// Without newcomers the door stays shut, nothing is waited for and the buttons appear immediately.
Engine::Routine LobbySubSceneRoot::WalkIn() {
    if (auto* title = _parts.belvyMessage) title->Hide(false);
    Show(_parts.megaphoneButton, false);
    const int size = LobbySize();
    // Slots below this index were occupied before. With three clients and one newcomer it is 2, so
    // only slot 2 plays an entrance.
    const int present = size - _newCharacters;
    if (_newCharacters > 0) {
        // The door swings open before anyone comes in.
        OpenDoor();
        for (auto& slot : _parts.slots) Show(slot.button, false);
        co_await Engine::Wait::Seconds(0.5f);
    }
    float lastClip = 0;
    for (int i = 0; i < size && i < static_cast<int>(_parts.slots.size()); ++i) {
        SceneCharacter* character = _parts.slots[static_cast<std::size_t>(i)].character;
        if (!character) continue;
        character->GetGameObject()->SetActive(true);
        if (i < present) {
            if (auto* emote = character->Emote()) emote->ChangeExpression(PresentExpression);
            continue;
        }
        // Clip names count from 1, so slot 0 asks for number 1. With fmt::runtime the format is
        // checked when it is used, so a malformed EnterClipFormat would throw here instead of
        // failing to compile.
        lastClip = character->PlayAnimation(fmt::format(fmt::runtime(EnterClipFormat), i + 1), false, 1);
        if (character->springBonesManager) character->springBonesManager->ResetSprings(false);
        // Waiting half the clip lets the next client set off while this one is still walking:
        // after a clip of 2 seconds the next starts at 1.
        co_await Engine::Wait::Seconds(lastClip * 0.5f);
    }
    if (_newCharacters > 0) {
        CloseDoor();
        // The loop has already waited for half of the last clip, so this is the other half. The
        // minimum of 0.5 seconds covers short clips and the case where no slot had a character to
        // play one.
        co_await Engine::Wait::Seconds(std::max(lastClip * 0.5f, 0.5f));
    }
    _newCharacters = 0;
    // Clients can be chosen from here on, so the pad's focus arriving on a slot points at its client.
    _playedEnterAnimations = true;
    Show(_parts.backButton, true);
    Show(_parts.locationsButton, true);
    Show(_parts.phoneAFriendButton, ShouldShowPhoneAFriendButton());
    ShowSlotButtons();
    ShowHostessTitle();
    UpdateMegaphone();
}

// Checks once a second whether a waiting client can come in, and keeps the clock up to date. It
// loops until the game state is gone or the routine is stopped, which OnDestroy does.
Engine::Routine LobbySubSceneRoot::QueueRoutine() {
    auto* start = State();
    // With Belvy in the lobby at the start the routine ends altogether instead of waiting;
    // AfterTutorial can start a new one on a later visit.
    if (!start || start->Lobby->IsBelvyInLobby()) {
        if (auto* clock = _parts.lobbyClock) clock->Hide();
        co_return;
    }
    while (true) {
        // Asked for anew on each pass, because the state may have been replaced or dropped during
        // the wait.
        auto* state = State();
        if (!state) co_return;
        // The queue is brought up to date first, so that a client who has just become due can
        // enter in this same pass.
        state->Lobby->UpdateClientQueue();
        // Nobody walks in behind the friends' list.
        if (LobbySize() <= 2 && state->Lobby->LobbyClientsWaitingInQueue() >= 1 && !IsPhoneFriendMenuActive() &&
            _playedEnterAnimations && _walkInRoutine.IsDone()) {
            // LoadLobby clears _playedEnterAnimations and the walk sets it at its end, so the
            // condition above holds back further arrivals until this group is in.
            LoadLobby(false, 0);
            StartWalkIn();
        }
        if (auto* clock = _parts.lobbyClock) {
            if (ShouldShowLobbyClockCountdown())
                clock->UpdateDisplay(state->Lobby->TimeSpanToNextClient());
            else
                clock->Hide();
        }
        co_await Engine::Wait::Seconds(1.0f);
    }
}

// A value outside 2 to 4 gets the single star, including 1 and anything unexpected.
std::string LobbySubSceneRoot::AffluenceIcon(int affluence) {
    switch (affluence) {
    case 2: return "IC_Stars_2";
    case 3: return "IC_Stars_3";
    case 4: return "ic_vip_star_360";
    default: return "IC_Stars_1";
    }
}

std::string LobbySubSceneRoot::GenderIcon(int gender) {
    if (gender == static_cast<int>(Model::Gender::Male)) return "IC_Gender_M";
    if (gender == static_cast<int>(Model::Gender::Female)) return "IC_Gender_F";
    return "IC_Gender_N";
}

// The default covers every preference without a case of its own, so a newly added value would show
// the icon for all.
std::string LobbySubSceneRoot::SexualityIcon(int attractedTo) {
    using Model::AttractedTo;
    switch (static_cast<AttractedTo>(attractedTo)) {
    case AttractedTo::Men: return "IC_Sexuality_M";
    case AttractedTo::Women: return "IC_Sexuality_F";
    case AttractedTo::MenWomen: return "IC_Sexuality_FM";
    case AttractedTo::NonBinary: return "IC_Sexuality_N";
    case AttractedTo::NonBinaryAndMen: return "IC_Sexuality_MN";
    case AttractedTo::NonBinaryAndWomen: return "IC_Sexuality_FN";
    default: return "IC_Sexuality_All";
    }
}

void LobbySubSceneRoot::RemoveTextSymbols() {
    for (const char* symbol : kLobbySymbols) GameText::RemoveSymbolProcessor(symbol);
}

// Builds the line a client speaks when selected. The symbols have to be registered before the text
// is fetched, because fetching replaces them. Belvy's own line is tested first, then that of an
// online friend, and everyone else gets the common one.
std::string LobbySubSceneRoot::SpeechTextFor(const Model::Character& client) {
    // Clears what the previous client left, since the processors stay registered after this
    // function returns.
    for (const char* symbol : kLobbySymbols) GameText::RemoveSymbolProcessor(symbol);
    const std::string occupation = client.Personality ? client.Personality->Occupation() : std::string();
    // The occupation is captured by value because the processor outlives this call. It goes
    // through TranslationText instead of a literal, as its replacement depends on the language.
    GameText::AddSymbolProcessor("@ClientOccupation", [occupation](std::string& buffer, std::size_t index) {
        Model::TranslationText::ReplaceOccupationInDialogue(GameText::Language(), buffer, index, occupation);
    });
    GameText::AddLiteralStringForSymbol("@ClientFirstName", client.FirstName());
    GameText::AddLiteralStringForSymbol("@ClientInterestedIn",
                                        CharacterAttractedToHelper::GetAttractedToDialogueString(client.AttractedTo));
    if (client.IsBelvyTressil()) return GameText::GetStringAndReplaceSymbols("#lobbySpeech10");
    if (client.OnlineState && client.OnlineState->IsFriend()) {
        // Registered for friends only, so the other lines cannot rely on this symbol.
        GameText::AddLiteralStringForSymbol("@FriendOnlineName", client.OnlineState->FriendName());
        return GameText::GetStringAndReplaceSymbolsWithGender("#lobbySpeech11", client.Gender);
    }
    return GameText::GetStringAndReplaceSymbolsWithGender("#lobbySpeech01", client.Gender);
}

// Reacts to the pad's focus reaching a slot. A slot that is already hovered or selected is left as
// it is, so returning to the selected client keeps the selection, while moving to another client
// drops it.
void LobbySubSceneRoot::CharacterButtonSelected(int index) {
    if (!_playedEnterAnimations || !UsingGamepad() || index == _hoveredSlot || index == _selectedSlot) return;
    if (_hoveredSlot >= 0) DeselectCharacter(_hoveredSlot, true);
    if (_selectedSlot >= 0) DeselectCharacter(_selectedSlot, true);
    PointAtCharacter(index);
}

// The lighter of the two states: the client plays the clip and thinks, but nothing is selected and
// Continue is not offered.
void LobbySubSceneRoot::PointAtCharacter(int index) {
    if (index < 0 || index >= static_cast<int>(_parts.slots.size())) return;
    const Slot& slot = _parts.slots[static_cast<std::size_t>(index)];
    if (slot.character) slot.character->PlayAnimation(SelectedClip, false, 1);
    if (slot.bubble) slot.bubble->Thought(GameText::GetString("#lobbySpeech09"), true, true);
    _hoveredSlot = index;
}

// The first click selects a client, and a second on the same one moves the focus to Continue
// instead of taking the selection back. The deselections pass false because SelectCharacter hides
// the title anyway.
void LobbySubSceneRoot::CharacterButtonClicked(int index) {
    if (!_playedEnterAnimations) return;
    if (_hoveredSlot >= 0) DeselectCharacter(_hoveredSlot, false);
    if (index == _selectedSlot) {
        Show(_parts.continueButton, true);
        if (_parts.continueButton) Select(_parts.continueButton->GetGameObject());
        return;
    }
    if (_selectedSlot >= 0) DeselectCharacter(_selectedSlot, false);
    SelectCharacter(index);
}

void LobbySubSceneRoot::SelectCharacter(int index) {
    auto* state = State();
    // The index must fit both the list and the slots, as the list can be longer or shorter than
    // the row.
    if (!state || index < 0 || index >= LobbySize() || index >= static_cast<int>(_parts.slots.size())) return;
    const auto& client = state->LobbyList()[static_cast<std::size_t>(index)];
    const Slot& slot = _parts.slots[static_cast<std::size_t>(index)];
    if (slot.character) slot.character->PlayAnimation(SelectedClip, false, 1);
    if (slot.bubble) {
        slot.bubble->Speech(SpeechTextFor(*client), true, false);
        // A client without a personality counts as 1 and so shows a single star.
        const int affluence = client->Personality ? client->Personality->Affluence() : 1;
        slot.bubble->SetLeftIcon(AffluenceIcon(affluence), true);
        slot.bubble->SetMiddleIcon(GenderIcon(static_cast<int>(client->Gender)), true);
        slot.bubble->SetRightIcon(SexualityIcon(static_cast<int>(client->AttractedTo)), true);
    }
    _selectedSlot = index;
    // A client who was hovered is now selected; clearing the hover keeps the two states from being
    // set together.
    _hoveredSlot = -1;
    // The old loop has to be stopped before its handle is overwritten, since afterwards nothing
    // here could reach it.
    _selectedClientLoopSFX.Stop();
    // SpeechGender decides the sound, while the icon above follows Gender; the two can differ.
    // Anything but male or non-binary gets the female loop.
    const char* loop = client->SpeechGender == Model::Gender::Male        ? "selected_male"
                       : client->SpeechGender == Model::Gender::NonBinary ? "selected_andro"
                                                                          : "selected_female";
    _selectedClientLoopSFX = Engine::AudioManager::Play(loop, 1);
    if (auto* title = _parts.belvyMessage) title->Hide(true);
    // Hidden while a client is selected; DeselectCharacter brings it back through UpdateMegaphone
    // if its conditions still hold.
    Show(_parts.megaphoneButton, false);
    Show(_parts.continueButton, true);
    if (_parts.continueButton) Select(_parts.continueButton->GetGameObject());
}

// Ends hovering and selection alike, clearing whichever index matches. showTitle is false where
// another client is about to be selected, a menu follows or the lobby is being left.
void LobbySubSceneRoot::DeselectCharacter(int index, bool showTitle) {
    if (index < 0 || index >= static_cast<int>(_parts.slots.size())) return;
    const Slot& slot = _parts.slots[static_cast<std::size_t>(index)];
    if (slot.character) {
        if (auto* player = slot.character->AnimationPlayer()) player->StopAnimation();
        if (auto* emote = slot.character->Emote()) emote->ChangeExpression(PresentExpression);
    }
    if (slot.bubble) slot.bubble->Hide();
    if (index == _selectedSlot) _selectedSlot = -1;
    if (index == _hoveredSlot) _hoveredSlot = -1;
    _selectedClientLoopSFX.Stop();
    _selectedClientLoopSFX = {};
    if (showTitle) ShowHostessTitle();
    UpdateMegaphone();
}

void LobbySubSceneRoot::DeselectClicked() {
    if (_selectedSlot >= 0) DeselectCharacter(_selectedSlot, true);
}

// Makes the selected client the game state's current one and moves the agency on. The state has to
// be complete before GoToNextScreen, which is therefore the last step.
void LobbySubSceneRoot::ContinueButtonClicked() {
    auto* state = State();
    if (!state || _selectedSlot < 0 || _selectedSlot >= LobbySize()) return;
    const int slotIndex = _selectedSlot;
    const Slot& slot = _parts.slots[static_cast<std::size_t>(slotIndex)];
    if (slot.character) {
        if (auto* player = slot.character->AnimationPlayer()) player->StopAnimation();
        if (auto* emote = slot.character->Emote()) emote->ChangeExpression(PresentExpression);
    }
    // A copy of the list's pointer, so the client stays valid here even if the list changes.
    auto client = state->LobbyList()[static_cast<std::size_t>(slotIndex)];
    state->SetClient(client);
    auto clientState = client->ClientState();
    // A client who has been here before continues with the same history. A new history is stored
    // with both the client and the game state, which then share one object; without a client state
    // only the game state holds it.
    if (clientState && clientState->DatingHistory) {
        Platform::Log::Message("Restored client dating history for client " + client->DisplayName());
        state->ClientDatingHistory = clientState->DatingHistory;
    } else {
        auto history = std::make_shared<Model::ClientDatingHistory>();
        if (clientState) clientState->DatingHistory = history;
        state->ClientDatingHistory = history;
    }
    RemoveTextSymbols();
    // Controls go off before the screen changes, so that no shortcut reaches the lobby while it is
    // being left.
    DisableControls();
    if (_panicAlarmLoopSFX.IsPlaying()) _panicAlarmLoopSFX.FadeOut(0.75f);
    DeselectCharacter(slotIndex, false);
    if (auto* agency = Agency()) agency->GoToNextScreen();
}

// Goes back one step at a time: with a client selected the first press only drops the selection,
// and the next leaves for the main menu. A client who is merely hovered does not count as a step.
void LobbySubSceneRoot::OnBack() {
    if (_selectedSlot >= 0) {
        // Copied because DeselectCharacter sets _selectedSlot to -1, and the index is still needed
        // to return the focus to that slot.
        const int slot = _selectedSlot;
        DeselectCharacter(slot, true);
        if (auto* button = _parts.slots[static_cast<std::size_t>(slot)].button) Select(button->GetGameObject());
        return;
    }
    DisableControls();
    if (auto* agency = Agency()) agency->ReturnToMainMenu();
}

void LobbySubSceneRoot::LocationsButtonClicked() {
    // Also reached through the map control, so a missing or hidden button has to block it;
    // LoadLobby hides the button until the walk is over.
    if (!_parts.locationsButton || !IsVisible(_parts.locationsButton->GetGameObject())) return;
    if (_selectedSlot >= 0) DeselectCharacter(_selectedSlot, true);
    if (_hoveredSlot >= 0) DeselectCharacter(_hoveredSlot, true);
    DisableControls();
    if (auto* agency = Agency()) agency->OpenLocationsScreen();
}

// Calls as many clients as there is room for, at one price however many come.
void LobbySubSceneRoot::TriggerMegaphone() {
    auto* state = State();
    if (!state || !IsVisible(_parts.megaphoneButton)) return;
    // Only as many as there is room for come, and a call that nobody would answer costs nothing.
    const int limit = DatesCompleted() == 0 ? 1 : Model::Lobby::MAX_CLIENTS_IN_LOBBY;
    // Under the limit of 1 before the first date, an empty lobby has room for one client; with one
    // already present the room is 0 and the call ends below, before any coins are asked for.
    const int room = std::min(Model::Lobby::MAX_CLIENTS_IN_TOTAL, limit) - LobbySize();
    if (room <= 0 || state->Lobby->IsBelvyInLobby()) {
        Platform::Log::Message("[Lobby] The megaphone calls nobody: the lobby has no room");
        return;
    }
    Engine::ObjectRef<LobbySubSceneRoot> self(this);
    // The queue is touched only inside the callback. Lobby and state are looked up again there,
    // since either may be gone by the time it runs.
    PlayerCoinsController::TrySpend(_megaphoneCost, [self, room] {
        auto* lobby = self.Get();
        auto* s = State();
        if (!lobby || !s) return;
        // Must come before LoadLobby, whose update of the lobby list draws on the queue.
        s->Lobby->SetLobbyClientsWaitingInQueue(room);
        lobby->LoadLobby(false, 0);
        lobby->StartWalkIn();
    });
}

// Opens the friends' list over the lobby. The selection is dropped first, and the title is hidden
// without a new one being shown.
void LobbySubSceneRoot::TriggerPhoneAFriend() {
    auto* state = State();
    if (!state || !_parts.phoneAFriendButton || !IsVisible(_parts.phoneAFriendButton->GetGameObject())) return;
    if (_selectedSlot >= 0) DeselectCharacter(_selectedSlot, false);
    if (_hoveredSlot >= 0) DeselectCharacter(_hoveredSlot, false);
    if (auto* title = _parts.belvyMessage) title->Hide(true);
    // Compares the total and not just those in the slots. When it is full a message appears
    // instead of the menu, and the title returns once that is closed.
    if (state->Lobby->ClientsInTotal() >= Model::Lobby::MAX_CLIENTS_IN_TOTAL) {
        Engine::ObjectRef<LobbySubSceneRoot> self(this);
        auto* display = Top::Instance() ? Top::Instance()->GetTutorialDisplay() : nullptr;
        if (display)
            display->ShowMessage(BelvyFaceType::Neutral,
                                 GameText::GetStringAndReplaceSymbols("#belvyPhoneFriendQueueFull01"),
                                 BelvyMessagePosition::Top,
                                 [self] {
                                     if (auto* lobby = self.Get()) lobby->ShowHostessTitle();
                                 },
                                 false);
        return;
    }
    UIPhoneAFriendMenu* menu = _parts.phoneAFriendMenu;
    if (!menu) {
        Platform::Log::Warning("[Lobby] The phone-a-friend menu is not in this scene");
        ShowHostessTitle();
        return;
    }
    // PhoneAFriendClosed undoes this, so a control added here needs its counterpart there.
    // Continue is the exception, because no client is selected any more.
    Show(_parts.phoneAFriendButton, false);
    Show(_parts.megaphoneButton, false);
    Show(_parts.locationsButton, false);
    Show(_parts.backButton, false);
    Show(_parts.continueButton, false);
    Show(_parts.panicButton, false);
    // The slots' buttons stay visible but cannot be used behind the menu; PhoneAFriendClosed makes
    // them interactable again.
    for (auto& slot : _parts.slots)
        if (auto* button = slot.button ? slot.button->Button() : nullptr) button->SetInteractable(false);
    Engine::ObjectRef<LobbySubSceneRoot> self(this);
    // Both subscriptions are in place before the menu is shown, so neither event can be missed.
    _friendMenuClosed = menu->OnClosed.Subscribe([self] {
        if (auto* lobby = self.Get()) lobby->PhoneAFriendClosed();
    });
    _friendChosen = menu->OnCharacterChosen.Subscribe([self](std::shared_ptr<Model::Character> client) {
        if (auto* lobby = self.Get()) lobby->FriendChosen(client);
    });
    menu->Show(nullptr);
}

bool LobbySubSceneRoot::ShouldShowPhoneAFriendButton() const {
    auto* state = State();
    return state && state->Progression.OnlineUnlocked && state->Online.HasID();
}

// QueueRoutine asks this before letting anyone in, so a waiting client stays in the queue until
// the menu is closed.
bool LobbySubSceneRoot::IsPhoneFriendMenuActive() const {
    return _parts.phoneAFriendMenu && _parts.phoneAFriendMenu->GetGameObject()->ActiveSelf();
}

// Gives the lobby back after the friends' list. It runs when the menu closes and also from
// FriendChosen, and goes through the Should functions because the conditions may have changed
// meanwhile.
void LobbySubSceneRoot::PhoneAFriendClosed() {
    for (auto& slot : _parts.slots)
        if (auto* button = slot.button ? slot.button->Button() : nullptr) button->SetInteractable(true);
    _friendMenuClosed.Reset();
    Show(_parts.phoneAFriendButton, ShouldShowPhoneAFriendButton());
    UpdateMegaphone();
    Show(_parts.panicButton, ShouldShowPanicButton());
    Show(_parts.locationsButton, true);
    Show(_parts.backButton, true);
    ShowHostessTitle();
}

// Puts the chosen friend into the lobby and lets them walk in like any other newcomer. A missing
// client is treated as if the menu had simply been closed.
void LobbySubSceneRoot::FriendChosen(const std::shared_ptr<Model::Character>& client) {
    _friendChosen.Reset();
    auto* state = State();
    if (!state || !client) {
        PhoneAFriendClosed();
        return;
    }
    if (!client->GameState) client->AddGameStateData(true);
    // Appended at the end because LoadLobby takes the last entries of the list for the newcomers.
    state->Lobby->LobbyList.push_back(client);
    // The friend takes the place of a client about to arrive, and the clock starts over.
    if (state->Lobby->TimeSpanToNextClient() < Platform::TimeSpan::FromSeconds(60)) {
        // With 40 seconds left the queue is emptied and the wait becomes 60 seconds from now; with
        // 90 left nothing changes.
        state->Lobby->SetLobbyClientsWaitingInQueue(0);
        state->Lobby->LastClientCreatedDateTime = Model::ProgressionClock::UtcNow();
        state->Lobby->NextQueueClientTimespan = Platform::TimeSpan::FromSeconds(60);
    }
    // Comes before LoadLobby because it shows buttons, such as back and locations, that LoadLobby
    // and the walk then have to hide.
    PhoneAFriendClosed();
    // The 1 stands for the friend added to the list above.
    LoadLobby(false, 1);
    StartWalkIn();
}

// Turns the door about its y axis to the given angle and returns how long that takes, the same
// time even when the scene has no door.
float LobbySubSceneRoot::SwingDoor(float degrees, bool opening) {
    Engine::Transform* door = _parts.door;
    if (!door) return DoorSwingSeconds;
    Engine::GameObject* object = door->GetGameObject();
    // Stops a swing still under way. The new one starts from the door's present angle, so closing
    // a half-open door does not make it jump.
    Engine::Tweens::Kill(object);
    const float from = door->LocalEulerAngles().y;
    Engine::ObjectRef<Engine::GameObject> ref(object);
    Engine::ObjectTweens::Value(object, from, degrees, DoorSwingSeconds, [ref](float angle) {
        if (auto* leaf = ref.Get()) {
            // Reads the angles afresh and replaces only y, leaving the door's other two as they
            // are.
            Platform::Vector3 e = leaf->GetTransform().LocalEulerAngles();
            e.y = angle;
            leaf->GetTransform().SetLocalEulerAngles(e);
        }
    })->SetEase(opening ? Engine::Ease::OutCubic : Engine::Ease::InCubic);
    return DoorSwingSeconds;
}

float LobbySubSceneRoot::OpenDoor() { return SwingDoor(90, true); }
float LobbySubSceneRoot::CloseDoor() { return SwingDoor(0, false); }

// Plays a clip from its beginning even if it is already running, by setting its time back to 0. A
// missing animation or clip is ignored.
void LobbySubSceneRoot::Restart(Engine::Animation* animation, const char* clip) {
    if (!animation || !animation->HasClip(clip)) return;
    animation->Play(clip);
    if (Engine::AnimationState* state = animation->GetState(clip)) state->time = 0;
}

void LobbySubSceneRoot::LightTheAlarm() {
    // The light is searched for once. If the search fails it is not repeated, and the alarm then
    // has sound but no light.
    if (!_lookedForLight) {
        _lookedForLight = true;
        if (Engine::GameObject* object = Engine::GameObject::Find(GlobalLightName))
            _globalLight = object->GetComponent<Engine::Light2D>();
    }
    Engine::Light2D* light = _globalLight.Get();
    if (!light) return;
    // Starts from white at full strength, wherever an earlier fade had got to, so the alarm looks
    // the same each time.
    light->intensity = 1;
    light->color = Platform::Color::White();
    Engine::Tweens::Kill(light);
    Engine::ObjectRef<Engine::Light2D> ref(light);
    const auto alive = [ref] { return static_cast<bool>(ref); };
    Engine::Tweens::Value(light, Platform::Color::White(), _parts.alarmLightColor, 0.3f, [ref](Platform::Color c) {
        if (auto* l = ref.Get()) l->color = c;
    })->SetTarget(light, alive);
    // The colour changes once, in 0.3 seconds, but the intensity swings between 1 and the alarm's
    // value without end, a second each way, until DimTheAlarm kills it.
    Engine::Tweens::Value(light, 1.0f, _parts.alarmLightIntensity, 1.0f, [ref](float v) {
        if (auto* l = ref.Get()) l->intensity = v;
    })->SetTarget(light, alive).SetLoops(-1, Engine::LoopType::Yoyo);
}

// Returns the light to white and intensity 1, at once for 0 seconds or less. Only LightTheAlarm
// looks the light up, so before the first alarm there is nothing to do here.
void LobbySubSceneRoot::DimTheAlarm(float seconds) {
    Engine::Light2D* light = _globalLight.Get();
    if (!light) return;
    // Without this the endless pulse would go on writing the intensity against the fade.
    Engine::Tweens::Kill(light);
    if (seconds <= 0) {
        light->color = Platform::Color::White();
        light->intensity = 1;
        return;
    }
    Engine::ObjectRef<Engine::Light2D> ref(light);
    const auto alive = [ref] { return static_cast<bool>(ref); };
    // Fades from the present values, so an alarm stopped in the middle of a pulse does not jump.
    Engine::Tweens::Value(light, light->color, Platform::Color::White(), seconds, [ref](Platform::Color c) {
        if (auto* l = ref.Get()) l->color = c;
    })->SetTarget(light, alive);
    Engine::Tweens::Value(light, light->intensity, 1.0f, seconds, [ref](float v) {
        if (auto* l = ref.Get()) l->intensity = v;
    })->SetTarget(light, alive);
}

// A toggle whose state is the alarm sound itself: if it is playing the alarm goes off, otherwise
// on. The press clip plays in both cases.
void LobbySubSceneRoot::ScenePanicAlarmButtonClicked() {
    if (!IsVisible(_parts.panicButton)) return;
    Engine::Animation* button = _parts.scenePanicButtonAnimation;
    Restart(button, PanicPressClip);
    if (_panicAlarmLoopSFX.IsPlaying()) {
        _panicAlarmLoopSFX.Stop();
        _panicAlarmLoopSFX = {};
        DimTheAlarm(0.3f);
    } else {
        _panicAlarmLoopSFX = Engine::AudioManager::Play("office_lobby_panic_alarm_loop", 1);
        // Queued so that the blinking follows the press clip instead of cutting it short.
        if (button && button->HasClip(PanicBlinkingClip)) button->PlayQueued(PanicBlinkingClip);
        LightTheAlarm();
    }
}

void LobbySubSceneRoot::SceneBellButtonClicked() {
    Engine::AudioManager::Play("office_lobby_bell", 1);
    Restart(_parts.sceneBellAnimation, BellClip);
    ++_bellSequenceCounter;
}

// Using the phone after exactly BellRingsForSecret rings switches the secret mode between none and
// big heads; a ring too many or too few does nothing. Each use of the phone starts the count
// again.
void LobbySubSceneRoot::ScenePhoneButtonClicked() {
    Engine::AudioManager::Play("office_lobby_phone", 1);
    Restart(_parts.scenePhoneAnimation, PhoneClip);
    if (_bellSequenceCounter == BellRingsForSecret)
        CharacterSecretModeHelper::SetSecretMode(CharacterSecretModeHelper::SecretMode == CharacterSecretMode::None
                                                     ? CharacterSecretMode::BigHead
                                                     : CharacterSecretMode::None);
    _bellSequenceCounter = 0;
}

void LobbySubSceneRoot::ResetCharacters() {
    for (auto& slot : _parts.slots)
        if (slot.character)
            if (auto* emote = slot.character->Emote()) emote->ChangeExpression(PresentExpression);
}

void LobbySubSceneRoot::EnableControls() {
    // Drops earlier subscriptions first, so calling this twice does not make one press run a
    // handler twice.
    DisableControls();
    InputReader* reader = InputReader::Instance();
    if (!reader) return;
    reader->EnableLobbyControls();
    Engine::ObjectRef<LobbySubSceneRoot> self(this);
    auto on = [&](Engine::Event<>& event, void (LobbySubSceneRoot::*handler)()) {
        _controls.push_back(event.Subscribe([self, handler] {
            if (auto* lobby = self.Get()) (lobby->*handler)();
        }));
    };
    on(reader->OnLobbyMegaphone, &LobbySubSceneRoot::TriggerMegaphone);
    on(reader->OnLobbyPanic, &LobbySubSceneRoot::ScenePanicAlarmButtonClicked);
    on(reader->OnLobbyPhone, &LobbySubSceneRoot::ScenePhoneButtonClicked);
    on(reader->OnLobbyPhoneFriend, &LobbySubSceneRoot::TriggerPhoneAFriend);
    on(reader->OnLobbyBell, &LobbySubSceneRoot::SceneBellButtonClicked);
    on(reader->OnLobbyToggleMap, &LobbySubSceneRoot::LocationsButtonClicked);
    // Both buttons depend on the modifier through their Should functions, so they are refreshed
    // whenever it changes.
    _controls.push_back(reader->OnLobbyModifierChanged.Subscribe([self](bool) {
        auto* lobby = self.Get();
        if (!lobby) return;
        lobby->UpdateMegaphone();
        Show(lobby->_parts.panicButton, lobby->ShouldShowPanicButton());
    }));
}

// May be called repeatedly, as SceneEnd and OnDisable both do. The filled list doubles as the mark
// that the controls are on, so the reader is told to disable them only once for each time they
// were enabled.
void LobbySubSceneRoot::DisableControls() {
    if (_controls.empty()) return;
    _controls.clear();
    if (InputReader* reader = InputReader::Instance()) reader->DisableLobbyControls();
}

void LobbySubSceneRoot::SceneEnd() {
    DisableControls();
    SubSceneRoot::SceneEnd();
}

void LobbySubSceneRoot::OnDisable() {
    DisableControls();
    // Stops the selected client's loop only; the panic alarm's sound is left as it is.
    _selectedClientLoopSFX.Stop();
    // The room beyond the lobby is not lit by its alarm; coming back with it still sounding lights it again.
    DimTheAlarm(0);
    SubSceneRoot::OnDisable();
}

void LobbySubSceneRoot::OnDestroy() {
    // The loop in QueueRoutine would not end by itself while there is a game state.
    _queueRoutine.Stop();
    SubSceneRoot::OnDestroy();
}

} // namespace QOVA
