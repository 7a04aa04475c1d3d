/*
 * Runs the character creation flow: it shows one screen at a time, moves between them and writes
 * the finished character into the game state. The screens work on `_editedCharacter`, which
 * reaches the game state in SaveData, when the stereotype screen is left forwards. SceneBegin
 * picks the mode: a first creation walks through `_screensInOrder`, while showcase mode, for a
 * player who already has a character, starts at the summary. NextScreen and PreviousScreen hold
 * the exceptions to the plain order. SetParts must come before SceneLoaded, which fills that
 * order.
 */
#include "player_creation/PlayerCreationSceneRoot.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "model/characters/Character.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeCloner.h"
#include "player_creation/GameResetHost.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenCharacterPersonalize.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenIDCard.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenPersonalityQuestions.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "player_creation/PlayerCreationScreenSummary.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "shell/Top.h"
#include "shell/achievements/AchievementsSubSceneRoot.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

using Platform::Log;

namespace {
Model::GameState* CurrentState() { return Model::GameState::Current().get(); }

std::shared_ptr<Model::Character> NewCharacter() {
    Model::GameState* state = CurrentState();
    return Model::Character::Create(state ? state->GenerateID() : 0);
}

template <class E>
std::string NameOf(E value) {
    return Platform::EnumInfo<E>::ToString(value);
}
} // namespace

void PlayerCreationSceneRoot::SetParts(const Screens& screens, UIButton* continueButton, UIButton* backButton,
                                       Engine::GameObject* panel) {
    // SceneLoaded copies these pointers into `_screensInOrder`, so parts set after it would not
    // join the order.
    _screens = screens;
    _continueButton = continueButton;
    _backButton = backButton;
    _panel = panel;
}

UIButton* PlayerCreationSceneRoot::SharedContinueButton() const { return _continueButton.Get(); }
UIButton* PlayerCreationSceneRoot::SharedBackButton() const { return _backButton.Get(); }

void PlayerCreationSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    if (Top* top = Top::Instance()) {
        AchievementsSubSceneRoot* achievements = nullptr;
        // Without the achievements list the card's button does nothing.
        if (top->TryGetSubSceneRoot(achievements)) {
            _achievementsSubScene = achievements;
            achievements->GetGameObject()->SetActive(false);
            // The callback holds a reference it can test rather than a bare `this`, so a close
            // that comes after this root is gone does nothing.
            Engine::ObjectRef<PlayerCreationSceneRoot> self(this);
            _achievementsClosed = achievements->OnClosed.Subscribe([self] {
                if (auto* root = self.Get()) root->OnAchievementsClosed();
            });
        }
    }
    // The position here is the step number NextScreen and PreviousScreen count with: basic info is
    // 0, characters 2, the look editor 3, the questions' introduction 4, the summary 8, the
    // stereotype 9. Moving an entry also changes what their jumps of 2 skip.
    _screensInOrder = {_screens.basicInfo,    _screens.preferences,   _screens.characters,
                       _screens.characterPersonalize, _screens.personalityQuestionsInfo,
                       _screens.personalityQuestions, _screens.interests, _screens.occupation, _screens.summary,
                       _screens.stereotype,   _screens.idCard,        _screens.welcome};
    _screensBuilt = true;
}

int PlayerCreationSceneRoot::GetIndexOfScreen(const PlayerCreationScreen* screen) const {
    // A null screen must not match an empty place in the order.
    if (!screen) return -1;
    for (int i = 0; i < ScreenCount; ++i)
        if (_screensInOrder[static_cast<std::size_t>(i)] == screen) return i;
    return -1;
}

bool PlayerCreationSceneRoot::CanScreenBeEdited(const PlayerCreationScreen* screen) {
    return !(dynamic_cast<const PlayerCreationScreenSummary*>(screen) ||
             dynamic_cast<const PlayerCreationScreenStereotype*>(screen) ||
             dynamic_cast<const PlayerCreationScreenIDCard*>(screen) ||
             dynamic_cast<const PlayerCreationScreenWelcome*>(screen));
}

// The test for null matters here and in the checks below: with no current screen and a part that
// was never set, comparing two nulls would answer true, and NextScreen goes on to use some of
// these parts.
bool PlayerCreationSceneRoot::IsOnPersonalityQuestionsScreen() const {
    return _currentScreen && _currentScreen == _screens.personalityQuestions;
}
bool PlayerCreationSceneRoot::IsOnWelcomeScreen() const { return _currentScreen && _currentScreen == _screens.welcome; }
bool PlayerCreationSceneRoot::IsOnCharactersScreen() const {
    return _currentScreen && _currentScreen == _screens.characters;
}
bool PlayerCreationSceneRoot::IsOnSummaryScreen() const { return _currentScreen && _currentScreen == _screens.summary; }
bool PlayerCreationSceneRoot::IsOnStereoTypeScreen() const {
    return _currentScreen && _currentScreen == _screens.stereotype;
}
bool PlayerCreationSceneRoot::IsOnCharacterPersonalizeScreen() const {
    return _currentScreen && _currentScreen == _screens.characterPersonalize;
}
bool PlayerCreationSceneRoot::IsOnCharactersPersonalityQuestionsInfo() const {
    return _currentScreen && _currentScreen == _screens.personalityQuestionsInfo;
}

// Working on a copy leaves the stored avatar alone while the player edits; with no state or no
// avatar the working copy stays a new character.
void PlayerCreationSceneRoot::CopyAvatarIntoWorkingCopy() {
    _editedCharacter = NewCharacter();
    Model::GameState* state = CurrentState();
    if (state && state->Player.Avatar) Platform::DataTreeCloner::DeepCopy(*state->Player.Avatar, *_editedCharacter);
}

// Must run after `_editedCharacter` is replaced, or the screens go on with the character they were
// given before.
void PlayerCreationSceneRoot::SetupAllScreens() {
    for (PlayerCreationScreen* screen : _screensInOrder)
        if (screen) screen->Setup(_editedCharacter);
}

// Also serves as a restart: NextScreen calls it after a showcase save and CancelAllEditChanges to
// drop edits. Which mode follows depends on HasCreatedCharacter at that moment.
void PlayerCreationSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (!_screensBuilt) SceneLoaded(0);
    _isEditingCurrentScreen = false;
    GetGameObject()->SetActive(true);
    OneShotAudio::Event("GenericHUDAppearSFX")();
    // A summary that is already open stays up, as ShowSummaryScreen shows it again without hiding
    // it.
    for (PlayerCreationScreen* screen : _screensInOrder)
        if (screen && !(screen == _screens.summary && _currentScreen == _screens.summary)) screen->Hide();

    Model::GameState* state = CurrentState();
    bool created = state && state->Player.HasCreatedCharacter;
    if (created) {
        CopyAvatarIntoWorkingCopy();
    } else {
        _editedCharacter = NewCharacter();
        _editedCharacter->BirthdayDay = 1;
        _editedCharacter->BirthdayMonth = 1;
        _editedCharacter->AddPersonalityData();
    }
    SetupAllScreens();
    if (auto* button = _continueButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* button = _backButton.Get()) button->GetGameObject()->SetActive(false);

    _isShowcaseMode = created;
    if (_isShowcaseMode) {
        ShowSummaryScreen();
        return;
    }
    // The screen left from an earlier run is forgotten here; the showcase branch above keeps it,
    // since ShowSummaryScreen compares with it.
    _currentScreen = nullptr;
    ShowScreen(_screens.basicInfo);
}

void PlayerCreationSceneRoot::RefreshSharedButtons() {
    if (!_currentScreen) return;
    if (auto* button = _continueButton.Get())
        button->GetGameObject()->SetActive(_currentScreen->ShouldHaveContinueButton());
    if (auto* button = _backButton.Get()) button->GetGameObject()->SetActive(_currentScreen->ShouldHaveBackButton());
    SelectSharedButton();
}

void PlayerCreationSceneRoot::SelectSharedButton() {
    // Keyboard and pad focus starts on continue, so a page can always be left without a pointer.
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    Engine::GameObject* selected = events->CurrentSelectedGameObject();
    // Runs after the screen's Show, so a focus the screen has set itself is kept; a selected
    // object that has since been hidden is replaced.
    if (selected && selected->ActiveInHierarchy()) return;
    if (auto* button = _continueButton.Get(); button && button->GetGameObject()->ActiveInHierarchy())
        events->SetSelectedGameObject(button->GetGameObject());
    else if (auto* back = _backButton.Get(); back && back->GetGameObject()->ActiveInHierarchy())
        events->SetSelectedGameObject(back->GetGameObject());
}

void PlayerCreationSceneRoot::HideScreen(PlayerCreationScreen* screen) {
    if (screen) screen->Hide();
}

// Does not hide the previous screen, which is left to the caller. Null changes nothing, not even
// the current screen.
void PlayerCreationSceneRoot::ShowScreen(PlayerCreationScreen* screen) {
    if (!screen) return;
    // The stereotype needs the chosen interests and occupation before it is shown, so it goes by
    // its own way.
    if (screen == _screens.stereotype) {
        ShowStereoTypeScreen();
        return;
    }
    screen->Show();
    _currentScreen = screen;
    RefreshSharedButtons();
}

// Hands the character to the screens again before the summary is shown, so new answers must have
// been applied to it by then. NextScreen does that, while PreviousScreen skips it when an edit is
// abandoned.
void PlayerCreationSceneRoot::ShowSummaryScreen() {
    PlayerCreationScreenSummary* summary = _screens.summary;
    if (!summary) return;
    if (_currentScreen != summary) HideScreen(_currentScreen);
    SetupAllScreens();
    summary->Show(this, _isEditingCurrentScreen, _editedCharacter);
    _currentScreen = summary;
    RefreshSharedButtons();
}

void PlayerCreationSceneRoot::ShowStereoTypeScreen() {
    PlayerCreationScreenStereotype* stereotype = _screens.stereotype;
    if (!stereotype) return;
    if (_screens.summary) _screens.summary->AcceptEdit();
    std::vector<std::string> interestKeys;
    if (auto* interests = _screens.interests)
        for (int slot = 1; slot <= PlayerCreationScreenInterests::SlotCount; ++slot)
            interestKeys.push_back(interests->InterestKey(slot));
    std::string occupationKey = _screens.occupation ? _screens.occupation->OccupationKey() : std::string();
    stereotype->Setup(interestKeys, occupationKey, _editedCharacter);
    HideScreen(_screens.summary);
    stereotype->Show();
    _currentScreen = stereotype;
    // The summary's Back does not come along: the type, once revealed, is chosen going on.
    if (auto* button = _backButton.Get()) button->GetGameObject()->SetActive(stereotype->ShouldHaveBackButton());
}

void PlayerCreationSceneRoot::RefreshCandidateLooks(PlayerCreationScreen* leaving) {
    PlayerCreationScreenCharacters* characters = _screens.characters;
    if (!characters || !leaving) return;
    // A changed gender or attraction makes the earlier candidates out of date, so they are set up
    // anew without a look to start from. The gender is taken from its own screen when there is
    // one.
    if (leaving == _screens.preferences) {
        Model::Gender gender = _screens.basicInfo ? _screens.basicInfo->Gender() : _editedCharacter->Gender;
        characters->Setup(gender, _screens.preferences->AttractedTo(), std::nullopt);
        if (_isEditingCurrentScreen && _editedCharacter) characters->ApplyScreenToCharacter(*_editedCharacter);
    } else if (leaving == _screens.characterPersonalize && _editedCharacter) {
        // The look made in the editor goes to the characters screen, whose answer is then applied
        // to the character again.
        characters->Setup(_editedCharacter->Gender, _editedCharacter->AttractedTo, _editedCharacter->Appearance);
        characters->ApplyScreenToCharacter(*_editedCharacter);
    }
}

void PlayerCreationSceneRoot::ApplyCurrentScreenToCharacter() {
    if (_currentScreen && _editedCharacter) _currentScreen->ApplyScreenToCharacter(*_editedCharacter);
}

void PlayerCreationSceneRoot::NextScreen() {
    if (!_currentScreen || !_currentScreen->MayContinue()) return;
    // Applied before the branches below, since SaveData and the summary both work from the
    // character.
    ApplyCurrentScreenToCharacter();
    if (IsOnStereoTypeScreen()) {
        // In a first creation the save comes here, before the ID card and welcome screens; in
        // showcase mode the scene then starts over at the summary with a fresh working copy.
        SaveData();
        if (_isShowcaseMode) {
            SceneBegin();
            return;
        }
    }
    if (IsOnPersonalityQuestionsScreen() && !_screens.personalityQuestions->IsOnLastQuestion()) {
        _screens.personalityQuestions->NextQuestion();
        return;
    }
    if (IsOnWelcomeScreen()) {
        if (_screens.welcome->TryAdvance()) CloseCompletely();
        return;
    }
    if (!_isEditingCurrentScreen) {
        RefreshCandidateLooks(_currentScreen);
        int index = CurrentIndex();
        // From characters (2) the step leads to 4, past the look editor at 3, which is opened
        // through PersonalizeCharacter instead.
        int next = index + (IsOnCharactersScreen() ? 2 : 1);
        if (index < 0 || next >= ScreenCount) return;
        PlayerCreationScreen* nextScreen = _screensInOrder[static_cast<std::size_t>(next)];
        if (nextScreen == _screens.summary) {
            ShowSummaryScreen();
            return;
        }
        HideScreen(_currentScreen);
        ShowScreen(nextScreen);
        OneShotAudio::Event("GenericContinueSFX")();
        return;
    }
    if (!CanScreenBeEdited(_currentScreen)) {
        Log::Error("Was editing a screen that shouldn't be editable, this should never happen.");
        return;
    }
    // The flag is cleared after the call, so the summary is told that an edit was finished;
    // PreviousScreen clears it first, and the summary hears of none.
    ShowSummaryScreen();
    _isEditingCurrentScreen = false;
}

void PlayerCreationSceneRoot::PreviousScreen() {
    if (!_currentScreen) return;
    if (_isShowcaseMode && IsOnSummaryScreen()) {
        CloseCompletely();
        return;
    }
    if (IsOnPersonalityQuestionsScreen() && !_screens.personalityQuestions->IsOnFirstQuestion()) {
        _screens.personalityQuestions->PreviousQuestion();
        return;
    }
    // Does not apply the current screen first; what earlier steps forward applied, such as
    // answered questions, stays in the character.
    if (_isEditingCurrentScreen) {
        _isEditingCurrentScreen = false;
        ShowSummaryScreen();
        return;
    }
    if (_currentScreen == _screens.basicInfo) {
        Log::Warning("BasicInfo Screen should not have a back button unless it's edited");
        return;
    }
    int index = CurrentIndex();
    // The mirror of the jump in NextScreen: from the introduction (4) back to the characters (2).
    int previous = index - (IsOnCharactersPersonalityQuestionsInfo() ? 2 : 1);
    if (index < 0 || previous < 0) return;
    // Stepping back out of the editor still keeps the look, which RefreshCandidateLooks then
    // passes from the character to the characters screen.
    if (IsOnCharacterPersonalizeScreen() && _editedCharacter)
        _screens.characterPersonalize->ApplyScreenToCharacter(*_editedCharacter);
    RefreshCandidateLooks(_currentScreen);
    HideScreen(_currentScreen);
    ShowScreen(_screensInOrder[static_cast<std::size_t>(previous)]);
}

// Bypasses ShowScreen, which would refresh the shared buttons that this screen must do without.
// Setup comes before Show, so the editor opens with the given character.
void PlayerCreationSceneRoot::PersonalizeCharacter(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreenCharacterPersonalize* editor = _screens.characterPersonalize;
    if (!editor) return;
    editor->Setup(character);
    HideScreen(_currentScreen);
    editor->Show();
    _currentScreen = editor;
    // The editor has its own buttons.
    if (auto* button = _continueButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* button = _backButton.Get()) button->GetGameObject()->SetActive(false);
}

void PlayerCreationSceneRoot::ConfirmCharacterPersonalization(bool advance) {
    if (!IsOnCharacterPersonalizeScreen()) return;
    // NextScreen applies the screen once MayContinue has agreed; an edited look is taken here
    // regardless of that answer.
    if (_isEditingCurrentScreen && advance && _editedCharacter)
        _screens.characterPersonalize->ApplyScreenToCharacter(*_editedCharacter);
    if (advance)
        NextScreen();
    else
        PreviousScreen();
}

// From here NextScreen and PreviousScreen lead back to the summary instead of along the order. The
// other screens are hidden one by one, as ShowScreen hides none.
void PlayerCreationSceneRoot::StartEdit(PlayerCreationScreen* screen) {
    if (!screen) return;
    _isEditingCurrentScreen = true;
    for (PlayerCreationScreen* other : _screensInOrder)
        if (other && other != screen) other->Hide();
    ShowScreen(screen);
}

void PlayerCreationSceneRoot::EditScreen(PlayerCreationScreen* screen) { StartEdit(screen); }
void PlayerCreationSceneRoot::EditBasicInfo() { StartEdit(_screens.basicInfo); }
void PlayerCreationSceneRoot::EditPreferences() { StartEdit(_screens.preferences); }
void PlayerCreationSceneRoot::EditPersonality() { StartEdit(_screens.personalityQuestions); }
void PlayerCreationSceneRoot::EditInterests() { StartEdit(_screens.interests); }
void PlayerCreationSceneRoot::EditOccupation() { StartEdit(_screens.occupation); }

// Opened through PersonalizeCharacter rather than StartEdit, because the editor must be given the
// character and go without the shared buttons.
void PlayerCreationSceneRoot::EditCharacter() {
    SetupAllScreens();
    _isEditingCurrentScreen = true;
    for (PlayerCreationScreen* other : _screensInOrder)
        if (other && other != _screens.characterPersonalize) other->Hide();
    PersonalizeCharacter(_editedCharacter);
}

// Accepting does not save yet: the stereotype screen follows, and going on from it runs SaveData.
void PlayerCreationSceneRoot::AcceptAllEditChanges() {
    OneShotAudio::Event("GenericContinueSFX")();
    SetupAllScreens();
    ShowStereoTypeScreen();
}

// SceneBegin decides what is left: with a created character the summary reopens on a copy of the
// stored avatar, otherwise creation starts over at basic info with a new character.
void PlayerCreationSceneRoot::CancelAllEditChanges() {
    if (_screens.summary) _screens.summary->CancelEdit();
    OneShotAudio::Event("BackSFX")();
    CopyAvatarIntoWorkingCopy();
    SceneBegin();
}

void PlayerCreationSceneRoot::AchievementsButtonClicked() {
    if (!_achievementsSubScene) return;
    auto* events = Engine::UI::EventSystem::Current();
    // Read while the panel is still active, so OnAchievementsClosed can return the focus.
    _selectedBeforeAchievements = events ? events->CurrentSelectedGameObject() : nullptr;
    if (auto* panel = _panel.Get()) panel->SetActive(false);
    _achievementsSubScene->GetGameObject()->SetActive(true);
    _achievementsSubScene->Setup();
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

void PlayerCreationSceneRoot::OnAchievementsClosed() {
    if (_achievementsSubScene) _achievementsSubScene->GetGameObject()->SetActive(false);
    // The panel comes back first, since a button inside it is not active in the hierarchy until
    // then and would fail the test below.
    if (auto* panel = _panel.Get()) panel->SetActive(true);
    // Keys and pad come back to the button that opened the list.
    if (Engine::GameObject* before = _selectedBeforeAchievements.Get(); before && before->ActiveInHierarchy())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(before);
}

void PlayerCreationSceneRoot::ResetGame() {
    Top* top = Top::Instance();
    // The cast gives null both for a missing scene root and for one that cannot reset, so the two
    // end in the same message.
    auto* host = top ? dynamic_cast<GameResetHost*>(top->GetSceneRoot()) : nullptr;
    if (!host) {
        Log::Message("Game can only be reset when playing and activating this function from the main menu.");
        return;
    }
    host->ResetGameAndReload();
}

// Gathers the answers from the screens into the working copy, then publishes it. A missing part
// ends the method with a logged error. The assignments to Player come after the last screen check,
// so an earlier failure does not reach them, though the working copy may be partly filled by then.
void PlayerCreationSceneRoot::SaveData() {
    Log::Message("Starting SaveData() method");
    PlayerCreationScreenBasicInfo* info = _screens.basicInfo;
    if (!info) return Log::Error("[SaveData] Player creation screen basic info component is null");
    std::string first = info->FirstName(), last = info->LastName();
    Log::Message("[SaveData] Basic Info - First Name: " + first + ", Last Name: " + last);
    Log::Message("[SaveData] Basic Info - Day: " + std::to_string(info->Day()) + ", Month: " + std::to_string(info->Month()));
    if (first.empty()) return Log::Error("[SaveData] First name is null or empty");
    if (last.empty()) return Log::Error("[SaveData] Last name is null or empty");
    if (!_screens.characters) return Log::Error("[SaveData] Player creation screen characters component is null");
    if (!_editedCharacter) return Log::Error("[SaveData] Selected character is null");
    Model::Character& c = *_editedCharacter;
    Log::Message("[SaveData] Setting character names: " + first + " " + last);
    Log::Message("[SaveData] Character gender: " + NameOf(c.Gender) + " - Info screen character gender: " +
                 NameOf(info->Gender()));
    c.SetFirstName(first);
    c.SetLastName(last);
    c.BirthdayDay = info->Day();
    c.BirthdayMonth = info->Month();
    c.Gender = info->Gender();

    PlayerCreationScreenPreferences* preferences = _screens.preferences;
    if (!preferences) return Log::Error("[SaveData] Player creation screen preferences component is null");
    Log::Message("[SaveData] Setting character preferences");
    Log::Message("[SaveData] Attracted To: " + NameOf(preferences->AttractedTo()));
    Log::Message("[SaveData] Eye Color: " + preferences->EyeColorName());
    Log::Message("[SaveData] Hair Color: " + preferences->HairColorName());
    c.AttractedTo = preferences->AttractedTo();
    // Must precede the dereference below, which needs personality data to exist.
    c.AddPersonalityData();
    auto& p = *c.Personality;
    p.EyeColourPreference = preferences->EyeColorKey();
    p.HairColourPreference = preferences->HairColorKey();
    p.IsVegetarian = preferences->Vegetarian();
    p.HoroscopeBelief = preferences->BelievesInHoroscopes();

    PlayerCreationScreenInterests* interests = _screens.interests;
    if (!interests) return Log::Error("[SaveData] Player creation screen interests component is null");
    Log::Message("[SaveData] Setting character interests");
    for (int slot = 1; slot <= PlayerCreationScreenInterests::SlotCount; ++slot) {
        Log::Message("[SaveData] Interest " + std::to_string(slot) + ": " + interests->InterestName(slot) + " / " +
                     interests->InterestKey(slot));
        // Slots count from 1 and Hobbies from 0: slot 3 fills Hobbies[2].
        p.Hobbies[static_cast<std::size_t>(slot - 1)] = interests->InterestKey(slot);
    }

    PlayerCreationScreenOccupation* occupation = _screens.occupation;
    if (!occupation) return Log::Error("[SaveData] Player creation screen occupation component is null");
    Log::Message("[SaveData] Setting occupation: " + occupation->OccupationName() + " / " + occupation->OccupationKey());
    p.SetOccupation(occupation->OccupationKey());

    PlayerCreationScreenPersonalityQuestions* questions = _screens.personalityQuestions;
    if (!questions) return Log::Error("[SaveData] Player creation screen personality questions component is null");
    Log::Message("[SaveData] Setting personality traits");
    p.SetActiveTrait(questions->ActiveTrait());
    p.SetControllingTrait(questions->ControllingTrait());
    p.SetIntrovertTrait(questions->IntrovertTrait());
    p.SetOldTrait(questions->OldTrait());
    p.SetRomanticTrait(questions->RomanticTrait());

    PlayerCreationScreenStereotype* stereotype = _screens.stereotype;
    if (!stereotype) return Log::Error("[SaveData] Player creation screen stereotype component is null");
    Log::Message("[SaveData] Setting stereotype: " + NameOf(stereotype->Stereotype()));
    c.Stereotype = stereotype->Stereotype();

    Model::GameState* state = CurrentState();
    if (!state) return Log::Error("[SaveData] Current game state is null");
    Log::Message("[SaveData] Setting player data in game state");
    // From here the game state and this scene share one character, so a later change to the
    // working copy changes the avatar too, until SceneBegin makes a new one.
    state->Player.Avatar = _editedCharacter;
    state->Player.FirstName = first;
    state->Player.LastName = last;
    state->Player.HasCreatedCharacter = true;

    Top* top = Top::Instance();
    if (!top) return Log::Error("[SaveData] Top instance is null");
    Log::Message("[SaveData] Saving game");
    // The player is already set in memory, so a failed save is logged and not undone.
    if (top->SaveGame())
        Log::Message("[SaveData] Save completed successfully");
    else
        Log::Error("[SaveData] The game could not be saved");
}

void PlayerCreationSceneRoot::CloseCompletely() {
    for (PlayerCreationScreen* screen : _screensInOrder)
        if (screen) screen->Hide();
    GetGameObject()->SetActive(false);
    // Comes last, so a listener that opens something in answer finds this scene already closed.
    // The flag tells a showcase visit from a first creation.
    OnClosed.Invoke(_isShowcaseMode);
}

} // namespace QOVA
