/*
 * Runs the page where the player enters names, birthday and gender, keeping month, day, star sign
 * and gender in members and the names in the controls themselves. Each name has a text field and a
 * twin for the on-screen keyboard; FirstName, LastName and ApplyScreenToCharacter read the text
 * field, so typing done in the twin has to be copied over. The arrow handlers go through SetMonth,
 * SetDay and SetGender, which also refresh what is shown. Setup fills the page, Show subscribes to
 * input and Hide drops those subscriptions, so the two belong together.
 */
#include "player_creation/PlayerCreationScreenBasicInfo.h"

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/Character.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "player_creation/PlayerCreationArt.h"
#include "player_creation/PlayerCreationTuning.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "engine/Wait.h"
#include "ui/SteamDeckKeyboardManager.h"
#include "ui/BelvyMessageSpeech.h"

namespace QOVA {



void PlayerCreationScreenBasicInfo::SetScreenParts(const Parts& parts) { _parts = parts; }

// Looks the month up at month - 1: April, 4, reads days[3] and gives 30. A month outside 1 to 12
// gives 31 instead of reading past the table.
int PlayerCreationScreenBasicInfo::DaysInMonth(int month) {
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? days[month - 1] : 31;
}

std::string PlayerCreationScreenBasicInfo::GenderTextKey(Model::Gender gender) {
    switch (gender) {
    case Model::Gender::Male: return "#genderTextLabel1";
    case Model::Gender::Female: return "#genderTextLabel2";
    default: return "#genderTextLabel3";
    }
}

std::string PlayerCreationScreenBasicInfo::FirstName() const {
    return _parts.firstNameField ? _parts.firstNameField->Text() : std::string();
}

std::string PlayerCreationScreenBasicInfo::LastName() const {
    return _parts.lastNameField ? _parts.lastNameField->Text() : std::string();
}

// Wraps past either end: 13 becomes 1 and 0 becomes 12. Values further out land there too, so 15
// also gives 1, not 3.
void PlayerCreationScreenBasicInfo::SetMonth(int month) {
    if (month > 12) month = 1;
    if (month <= 0) month = 12;
    _month = month;
    // The day is pulled back, not wrapped, when the new month is shorter: 31 March stepped on to
    // April becomes 30 April. Stepping back to March leaves it at 30.
    if (_day > DaysInMonth(_month)) _day = DaysInMonth(_month);
    if (_parts.monthLabel) _parts.monthLabel->SetText(Model::GameText::GetString("#months" + std::to_string(_month)));
    if (_parts.dayLabel) _parts.dayLabel->SetText(std::to_string(_day));
    RefreshStarSign();
}

// Wraps within the current month, so _month has to be right first. In February, 30 goes to 1 and 0
// goes to 29.
void PlayerCreationScreenBasicInfo::SetDay(int day) {
    int days = DaysInMonth(_month);
    if (day > days) day = 1;
    if (day <= 0) day = days;
    _day = day;
    if (_parts.dayLabel) _parts.dayLabel->SetText(std::to_string(_day));
    RefreshStarSign();
}

// SetMonth and SetDay both end here, since the sign depends on the two together. A sign outside 0
// to 11 keeps the icon already shown, while the label is still updated.
void PlayerCreationScreenBasicInfo::RefreshStarSign() {
    _starSign = Model::HoroscopeHelper::GetHoroscope(_month, _day);
    int sign = static_cast<int>(_starSign);
    if (_parts.starSignImage && sign >= 0 && sign < 12)
        _parts.starSignImage->sprite = PlayerCreationArt::StarSignIcon(_starSign);
    if (_parts.starSignLabel) _parts.starSignLabel->SetText(Model::HoroscopeHelper::GetDisplayName(_starSign));
}

void PlayerCreationScreenBasicInfo::SetGender(Model::Gender gender) {
    _gender = gender;
    int value = static_cast<int>(gender);
    if (_parts.genderImage && value >= 0 && value < 3) _parts.genderImage->sprite = PlayerCreationArt::GenderIcon(gender);
    if (_parts.genderLabel) _parts.genderLabel->SetText(Model::GameText::GetString(GenderTextKey(gender)));
}

void PlayerCreationScreenBasicInfo::IncreaseMonth() {
    SetMonth(_month + 1);
    OneShotAudio::Event("ValueUpRightSFX")();
}
void PlayerCreationScreenBasicInfo::DecreaseMonth() {
    SetMonth(_month - 1);
    OneShotAudio::Event("ValueDownLeftSFX")();
}
void PlayerCreationScreenBasicInfo::IncreaseDay() {
    SetDay(_day + 1);
    OneShotAudio::Event("ValueUpRightSFX")();
}
void PlayerCreationScreenBasicInfo::DecreaseDay() {
    SetDay(_day - 1);
    OneShotAudio::Event("ValueDownLeftSFX")();
}
// The three values form a ring: from 2, (2 + 1) % 3 gives 0.
void PlayerCreationScreenBasicInfo::IncreaseGender() {
    SetGender(static_cast<Model::Gender>((static_cast<int>(_gender) + 1) % 3));
    OneShotAudio::Event("ValueUpRightSFX")();
}
// Going down from 0 gives -1, which is turned into 2 by hand because % keeps the minus sign in
// C++.
void PlayerCreationScreenBasicInfo::DecreaseGender() {
    int value = static_cast<int>(_gender) - 1;
    SetGender(static_cast<Model::Gender>(value < 0 ? 2 : value));
    OneShotAudio::Event("ValueDownLeftSFX")();
}

// Both names must be non-empty and pass the banned words. The cleaned text is dropped here;
// EndNameEdit is what writes it back to the fields.
bool PlayerCreationScreenBasicInfo::CanContinue() const {
    std::string cleaned;
    std::string first = FirstName(), last = LastName();
    return !first.empty() && !last.empty() && _bannedWords.IsStringValid(first, cleaned) &&
           _bannedWords.IsStringValid(last, cleaned);
}

// Continue stays pressable: pressed too soon, it says what is missing rather than doing nothing.
void PlayerCreationScreenBasicInfo::RefreshContinueButton() { SetContinueInteractable(true); }

// The name's control on show: its text field, or its button for the pad.
Engine::GameObject* PlayerCreationScreenBasicInfo::FirstNameControl() const {
    return NameControl(_parts.firstNameField, _parts.firstNameButton);
}
Engine::GameObject* PlayerCreationScreenBasicInfo::LastNameControl() const {
    return NameControl(_parts.lastNameField, _parts.lastNameButton);
}
// An active button means the pad's face is showing, so it wins over the field. The result is null
// when the field is needed but absent, and callers check for that.
Engine::GameObject* PlayerCreationScreenBasicInfo::NameControl(Engine::UI::InputField* field,
                                                               Engine::UI::Selectable* button) {
    if (button && button->GetGameObject()->ActiveSelf()) return button->GetGameObject();
    return field ? field->GetGameObject() : nullptr;
}

bool PlayerCreationScreenBasicInfo::MayContinue() {
    if (CanContinue()) return true;
    if (auto* speech = BelvySpeech()) ShowBelvyMessage(speech, NamesNeededKey);
    std::string cleaned;
    // A banned name counts as missing too. If the first name passes, the last one must be the
    // cause, because CanContinue has already failed.
    const bool firstMissing = FirstName().empty() || !_bannedWords.IsStringValid(FirstName(), cleaned);
    Engine::GameObject* missing = firstMissing ? FirstNameControl() : LastNameControl();
    if (auto* events = Engine::UI::EventSystem::Current(); events && missing) events->SetSelectedGameObject(missing);
    return false;
}

// Both name handlers end here. The text is trimmed and checked, and whatever IsStringValid leaves
// in cleaned goes to the field and its twin whether or not the check passed; a failure is just
// logged. The setters that do not notify are used so that writing the text back does not count as
// another edit.
void PlayerCreationScreenBasicInfo::EndNameEdit(Engine::UI::InputField* field, const std::string& text,
                                                const char* warning) {
    std::string trimmed(VXToolbox::StringToolbox::Trim(text));
    std::string cleaned;
    if (!_bannedWords.IsStringValid(trimmed, cleaned)) Platform::Log::Warning(warning + text);
    if (field) field->SetTextWithoutNotify(cleaned);
    // The name's twin for the pad shows the same.
    Engine::UI::OnScreenKeyboardReceiver* twin =
        field == _parts.firstNameField ? _parts.firstNameKeyboardField : _parts.lastNameKeyboardField;
    if (twin) twin->SetTextWithoutNotify(cleaned);
    RefreshContinueButton();
}

void PlayerCreationScreenBasicInfo::OnFirstNameInputFieldEnd(const std::string& text) {
    EndNameEdit(_parts.firstNameField, text, "Invalid first name: ");
}

void PlayerCreationScreenBasicInfo::OnLastNameInputFieldEnd(const std::string& text) {
    EndNameEdit(_parts.lastNameField, text, "Invalid last name: ");
}

void PlayerCreationScreenBasicInfo::SyncAllNameFields(const std::string& first, const std::string& last) {
    if (_parts.firstNameField) _parts.firstNameField->SetTextWithoutNotify(first);
    if (_parts.lastNameField) _parts.lastNameField->SetTextWithoutNotify(last);
    if (_parts.firstNameKeyboardField) _parts.firstNameKeyboardField->SetTextWithoutNotify(first);
    if (_parts.lastNameKeyboardField) _parts.lastNameKeyboardField->SetTextWithoutNotify(last);
    RefreshContinueButton();
}

void PlayerCreationScreenBasicInfo::ApplyInputType(InputType type) {
    const bool pad = type == InputType::Gamepad;
    // The face that was in use holds the latest names.
    if (pad) {
        SyncAllNameFields(FirstName(), LastName());
    } else {
        auto text = [](Engine::UI::OnScreenKeyboardReceiver* field, const std::string& fallback) {
            return field ? field->Text() : fallback;
        };
        // The twins are copied over before the keyboard is closed, because OnVirtualKeyboardClosed
        // copies the text fields onto the twins and would wipe out what was typed there. A missing
        // twin falls back to the name in the text field.
        SyncAllNameFields(text(_parts.firstNameKeyboardField, FirstName()), text(_parts.lastNameKeyboardField, LastName()));
        SetKeyboardShown(false);
    }
    for (Engine::UI::Selectable* button : {_parts.firstNameButton, _parts.lastNameButton})
        if (button) button->GetGameObject()->SetActive(pad);
    for (Engine::UI::InputField* field : {_parts.firstNameField, _parts.lastNameField})
        if (field) field->GetGameObject()->SetActive(!pad);
    // The focus follows onto the face now shown.
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!selected) return;
    auto swap = [&](Engine::UI::InputField* field, Engine::UI::Selectable* button) {
        if (!field || !button) return;
        if (pad && selected == field->GetGameObject()) events->SetSelectedGameObject(button->GetGameObject());
        if (!pad && selected == button->GetGameObject()) events->SetSelectedGameObject(field->GetGameObject());
    };
    swap(_parts.firstNameField, _parts.firstNameButton);
    swap(_parts.lastNameField, _parts.lastNameButton);
}

// Opening works for a gamepad alone. A request to show with other input falls through to the close
// below, so SelectNameInput looks at IsOpen afterwards rather than assume success.
void PlayerCreationScreenBasicInfo::SetKeyboardShown(bool shown) {
    Engine::UI::OnScreenKeyboard* keyboard = _parts.keyboard;
    if (!keyboard) return;
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    if (shown && input && input->CurrentInputType() == InputType::Gamepad) {
        keyboard->Show();
        keyboard->SetShift(true);
        return;
    }
    if (keyboard->IsOpen()) keyboard->Close();
}

void PlayerCreationScreenBasicInfo::SelectFirstNameInput() {
    SelectNameInput(_parts.firstNameKeyboardField, "#avatarCreate1");
}

void PlayerCreationScreenBasicInfo::SelectLastNameInput() {
    SelectNameInput(_parts.lastNameKeyboardField, "#avatarCreate2");
}

// Does nothing without a keyboard or twin, even where the Steam keyboard would be used, since that
// route also relies on the on-screen keyboard's receiver to tell the two names apart.
void PlayerCreationScreenBasicInfo::SelectNameInput(Engine::UI::OnScreenKeyboardReceiver* field, const char* promptKey) {
    Engine::UI::OnScreenKeyboard* keyboard = _parts.keyboard;
    if (!keyboard || !field) return;
    if (SteamDeckKeyboardManager::ShouldUseSteamKeyboard()) {
        // The callback may run after the page or the field is gone, so it holds object references
        // and checks both before use.
        Engine::ObjectRef<PlayerCreationScreenBasicInfo> self(this);
        Engine::ObjectRef<Engine::UI::OnScreenKeyboardReceiver> receiver(field);
        // OnVirtualKeyboardInputFieldEndEdit compares the keyboard's receiver with the first
        // name's twin to choose the name, so the field is bound before the Steam keyboard opens.
        keyboard->Bind(field);
        SteamDeckKeyboardManager::Instance()->ShowKeyboard(field->Text(), Model::GameText::GetString(promptKey),
                                                           NameLimit, [self, receiver] {
                                                               auto* screen = self.Get();
                                                               auto* r = receiver.Get();
                                                               if (!screen || !r) return;
                                                               r->LoseFocus();
                                                               screen->OnVirtualKeyboardInputFieldEndEdit(r->Text());
                                                           });
        if (Engine::UI::InputField* input = field->Field()) input->Select();
        SetKeyboardShown(false);
        return;
    }
    SetKeyboardShown(true);
    if (keyboard->IsOpen()) keyboard->Open(field);
}

void PlayerCreationScreenBasicInfo::OnSubmitFromVirtualKeyboard(const std::string& text) {
    // Closing raises the keyboard's close, which must not undo what is being submitted.
    _submitting = true;
    SetKeyboardShown(false);
    // Lowered straight after the close, so a later cancel is handled again. This relies on the
    // close event arriving during the call above.
    _submitting = false;
    OnVirtualKeyboardInputFieldEndEdit(text);
}

// Takes the finished text from either keyboard and hands it to the usual end-of-edit handler, so
// the text field and its twin end up alike. With no keyboard the text counts as the first name.
void PlayerCreationScreenBasicInfo::OnVirtualKeyboardInputFieldEndEdit(const std::string& text) {
    std::string trimmed(VXToolbox::StringToolbox::Trim(text));
    std::string cleaned;
    if (!_bannedWords.IsStringValid(trimmed, cleaned)) Platform::Log::Warning("Invalid name from virtual keyboard: " + text);
    const bool first = !_parts.keyboard || _parts.keyboard->Receiver() == _parts.firstNameKeyboardField;
    if (first)
        OnFirstNameInputFieldEnd(cleaned);
    else
        OnLastNameInputFieldEnd(cleaned);
    for (Engine::UI::OnScreenKeyboardReceiver* field : {_parts.firstNameKeyboardField, _parts.lastNameKeyboardField})
        if (field) field->LoseFocus();
    StartRoutine(ResetKeyboardFields(first ? _parts.firstNameButton : _parts.lastNameButton));
}

// Copying the text fields over the twins is what throws the typing away: FirstName and LastName
// read the text fields, while the on-screen keyboard types into the twins.
void PlayerCreationScreenBasicInfo::OnVirtualKeyboardClosed() {
    if (_submitting) return;
    Engine::UI::OnScreenKeyboard* keyboard = _parts.keyboard;
    const bool first = !keyboard || keyboard->Receiver() == _parts.firstNameKeyboardField;
    SyncAllNameFields(FirstName(), LastName());
    if (IsActiveAndEnabled()) StartRoutine(ResetKeyboardFields(first ? _parts.firstNameButton : _parts.lastNameButton));
}

// Finishes one frame after the edit ends. The button is passed by value as an object reference,
// because the coroutine resumes after its caller has returned and the button may be gone by then.
// Focus goes back to it if it is still active in the hierarchy.
Engine::Routine PlayerCreationScreenBasicInfo::ResetKeyboardFields(Engine::ObjectRef<Engine::UI::Selectable> button) {
    co_await Engine::Wait::NextFrame();
    for (Engine::UI::OnScreenKeyboardReceiver* field : {_parts.firstNameKeyboardField, _parts.lastNameKeyboardField})
        if (field) {
            field->GetGameObject()->SetActive(false);
            field->GetGameObject()->SetActive(true);
        }
    if (Engine::UI::Selectable* name = button.Get(); name && name->GetGameObject()->ActiveInHierarchy())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(name->GetGameObject());
}

// Draws until a name is non-empty after trimming and passes the banned words, at most
// nameRedrawLimit times. A limit of 0 skips the loop and gives the fallback at once. The first
// name is drawn for the current _gender.
std::string PlayerCreationScreenBasicInfo::DrawCleanName(bool first, const std::string& fallback) {
    const int limit = PlayerCreationTuning::Current().nameRedrawLimit;
    for (int attempt = 0; attempt < limit; ++attempt) {
        std::string name = first ? Model::CharacterCreator::MakeFirstName(_gender) : Model::CharacterCreator::MakeSurname();
        std::string trimmed(VXToolbox::StringToolbox::Trim(name));
        std::string cleaned;
        if (!trimmed.empty() && _bannedWords.IsStringValid(trimmed, cleaned)) return trimmed;
        Platform::Log::Message(std::string(first ? "Random first name (" : "Random last name (") + cleaned +
                               " after trimming) contained banned word, trying again");
    }
    // The name tables may be nearly all banned words; the player keeps what was on show.
    Platform::Log::Warning(std::string("No clean random ") + (first ? "first" : "last") + " name in " +
                           std::to_string(limit) + " draws; the name on show is kept");
    return fallback;
}

// Both names are drawn before either is written, and each falls back on its own: one may change
// while the other stays.
void PlayerCreationScreenBasicInfo::RandomizeNames() {
    std::string first = DrawCleanName(true, FirstName());
    std::string last = DrawCleanName(false, LastName());
    SyncAllNameFields(first, last);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

void PlayerCreationScreenBasicInfo::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _bannedWords.LoadFromDatabase();
    // SyncAllNameFields below turns Continue on again through RefreshContinueButton. With no
    // character in showcase mode it stays off until Show.
    SetContinueInteractable(false);
    // A touch player types on the device's own keyboard; the pad's name buttons are not for them.
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    const bool touch = input && input->CurrentInputType() == InputType::Touch;
    for (Engine::UI::Selectable* button : {_parts.firstNameButton, _parts.lastNameButton})
        if (button) button->SetInteractable(!touch);
    if (character) {
        // Month before day: SetDay wraps against the current month, so setting day 31 while
        // February is still held would give 1.
        SetMonth(character->BirthdayMonth);
        SetDay(character->BirthdayDay);
        SetGender(character->Gender);
        SyncAllNameFields(character->FirstName(), character->LastName());
    } else if (!IsShowcaseMode) {
        // Without a character, a first-time page starts from 1 January and empty names; in
        // showcase mode the values already held stay.
        SetMonth(1);
        SetDay(1);
        SetGender(Model::Gender::Female);
        SyncAllNameFields("", "");
    }
}

void PlayerCreationScreenBasicInfo::Show() {
    RefreshContinueButton();
    // Running both end-of-edit handlers on the current text trims and cleans it and brings the
    // twins level, before ApplyInputType may copy the twins back.
    OnFirstNameInputFieldEnd(FirstName());
    OnLastNameInputFieldEnd(LastName());
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) {
            reader->EnableAvatarCreationControls();
            Engine::ObjectRef<PlayerCreationScreenBasicInfo> self(this);
            _randomize = reader->OnRandomize.Subscribe([self] {
                if (auto* screen = self.Get()) screen->RandomizeNames();
            });
        }
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    if (input) {
        ApplyInputType(input->CurrentInputType());
        Engine::ObjectRef<PlayerCreationScreenBasicInfo> self(this);
        _inputTypeChanged = input->OnInputTypeChanged.Subscribe([self](InputType type) {
            if (auto* screen = self.Get()) screen->ApplyInputType(type);
        });
    }
    MakeVisible();
    SetKeyboardShown(false);
    if (auto* speech = BelvySpeech()) {
        if (IsShowcaseMode)
            speech->Hide(false);
        else
            ShowBelvyMessage(speech, "#belvyNewPlayer05");
    }
    // Up from Continue comes to the gender row, the one just above it, not past it to the birthday.
    if (auto* next = ContinueButton() ? ContinueButton()->Button() : nullptr; next && _parts.genderUp) {
        next->navigation.mode = Engine::UI::NavigationMode::Explicit;
        next->navigation.selectOnUp = _parts.genderUp;
        next->navigation.selectOnLeft = _parts.genderUp;
    }
    // The keys and the pad start on the first name while there is none yet.
    if (input && input->FollowsFocus() && FirstName().empty())
        if (Engine::GameObject* first = FirstNameControl()) input->Choose(first);
}

void PlayerCreationScreenBasicInfo::Hide() {
    SetKeyboardShown(false);
    PlayerCreationScreen::Hide();
    // Empty subscriptions replace the live ones, so random draws and input changes no longer reach
    // the hidden page.
    _randomize = {};
    _inputTypeChanged = {};
    // The shared Continue finds its neighbours by itself on the other pages.
    if (auto* next = ContinueButton() ? ContinueButton()->Button() : nullptr)
        next->navigation.mode = Engine::UI::NavigationMode::Automatic;
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableAvatarCreationControls();
}

// No check is made here; MayContinue is what holds back empty or banned names. The star sign is
// not written, as it follows from month and day.
void PlayerCreationScreenBasicInfo::ApplyScreenToCharacter(Model::Character& character) {
    character.SetFirstName(FirstName());
    character.SetLastName(LastName());
    character.BirthdayDay = _day;
    character.BirthdayMonth = _month;
    character.Gender = _gender;
}

} // namespace QOVA
