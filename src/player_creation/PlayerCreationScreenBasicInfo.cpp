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
#include "ui/BelvyMessageSpeech.h"

namespace QOVA {



void PlayerCreationScreenBasicInfo::SetScreenParts(const Parts& parts) { _parts = parts; }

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

void PlayerCreationScreenBasicInfo::SetMonth(int month) {
    if (month > 12) month = 1;
    if (month <= 0) month = 12;
    _month = month;
    if (_day > DaysInMonth(_month)) _day = DaysInMonth(_month);
    if (_parts.monthLabel) _parts.monthLabel->SetText(Model::GameText::GetString("#months" + std::to_string(_month)));
    if (_parts.dayLabel) _parts.dayLabel->SetText(std::to_string(_day));
    RefreshStarSign();
}

void PlayerCreationScreenBasicInfo::SetDay(int day) {
    int days = DaysInMonth(_month);
    if (day > days) day = 1;
    if (day <= 0) day = days;
    _day = day;
    if (_parts.dayLabel) _parts.dayLabel->SetText(std::to_string(_day));
    RefreshStarSign();
}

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
void PlayerCreationScreenBasicInfo::IncreaseGender() {
    SetGender(static_cast<Model::Gender>((static_cast<int>(_gender) + 1) % 3));
    OneShotAudio::Event("ValueUpRightSFX")();
}
void PlayerCreationScreenBasicInfo::DecreaseGender() {
    int value = static_cast<int>(_gender) - 1;
    SetGender(static_cast<Model::Gender>(value < 0 ? 2 : value));
    OneShotAudio::Event("ValueDownLeftSFX")();
}

bool PlayerCreationScreenBasicInfo::CanContinue() const {
    std::string cleaned;
    std::string first = FirstName(), last = LastName();
    return !first.empty() && !last.empty() && _bannedWords.IsStringValid(first, cleaned) &&
           _bannedWords.IsStringValid(last, cleaned);
}

// Continue stays pressable: pressed too soon, it says what is missing rather than doing nothing.
void PlayerCreationScreenBasicInfo::RefreshContinueButton() { SetContinueInteractable(true); }

bool PlayerCreationScreenBasicInfo::MayContinue() {
    if (CanContinue()) return true;
    if (auto* speech = BelvySpeech()) ShowBelvyMessage(speech, NamesNeededKey);
    std::string cleaned;
    Engine::UI::InputField* missing = _parts.firstNameField;
    if (!FirstName().empty() && _bannedWords.IsStringValid(FirstName(), cleaned)) missing = _parts.lastNameField;
    if (auto* events = Engine::UI::EventSystem::Current(); events && missing) events->SetSelectedGameObject(missing->GetGameObject());
    return false;
}

void PlayerCreationScreenBasicInfo::EndNameEdit(Engine::UI::InputField* field, const std::string& text,
                                                const char* warning) {
    std::string trimmed(VXToolbox::StringToolbox::Trim(text));
    std::string cleaned;
    if (!_bannedWords.IsStringValid(trimmed, cleaned)) Platform::Log::Warning(warning + text);
    if (field) field->SetTextWithoutNotify(cleaned);
    RefreshContinueButton();
}

void PlayerCreationScreenBasicInfo::OnFirstNameInputFieldEnd(const std::string& text) {
    EndNameEdit(_parts.firstNameField, text, "Invalid first name: ");
}

void PlayerCreationScreenBasicInfo::OnLastNameInputFieldEnd(const std::string& text) {
    EndNameEdit(_parts.lastNameField, text, "Invalid last name: ");
}

void PlayerCreationScreenBasicInfo::ShowNames(const std::string& first, const std::string& last) {
    if (_parts.firstNameField) _parts.firstNameField->SetTextWithoutNotify(first);
    if (_parts.lastNameField) _parts.lastNameField->SetTextWithoutNotify(last);
    RefreshContinueButton();
}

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

void PlayerCreationScreenBasicInfo::RandomizeNames() {
    std::string first = DrawCleanName(true, FirstName());
    std::string last = DrawCleanName(false, LastName());
    ShowNames(first, last);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

void PlayerCreationScreenBasicInfo::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _bannedWords.LoadFromDatabase();
    SetContinueInteractable(false);
    if (character) {
        SetMonth(character->BirthdayMonth);
        SetDay(character->BirthdayDay);
        SetGender(character->Gender);
        ShowNames(character->FirstName(), character->LastName());
    } else if (!IsShowcaseMode) {
        SetMonth(1);
        SetDay(1);
        SetGender(Model::Gender::Female);
        ShowNames("", "");
    }
}

void PlayerCreationScreenBasicInfo::Show() {
    RefreshContinueButton();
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
    MakeVisible();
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
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    if (input && input->FollowsFocus() && FirstName().empty() && _parts.firstNameField)
        input->Choose(_parts.firstNameField->GetGameObject());
}

void PlayerCreationScreenBasicInfo::Hide() {
    PlayerCreationScreen::Hide();
    _randomize = {};
    // The shared Continue finds its neighbours by itself on the other pages.
    if (auto* next = ContinueButton() ? ContinueButton()->Button() : nullptr)
        next->navigation.mode = Engine::UI::NavigationMode::Automatic;
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableAvatarCreationControls();
}

void PlayerCreationScreenBasicInfo::ApplyScreenToCharacter(Model::Character& character) {
    character.SetFirstName(FirstName());
    character.SetLastName(LastName());
    character.BirthdayDay = _day;
    character.BirthdayMonth = _month;
    character.Gender = _gender;
}

} // namespace QOVA
