#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "input/InputType.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "model/characters/Gender.h"
#include "model/characters/Horoscope.h"
#include "player_creation/BannedWords.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

// The first page: first and last name (typed or drawn at random), birthday with its star sign, gender.
class PlayerCreationScreenBasicInfo : public PlayerCreationScreen {
public:
    struct Parts {
        Engine::UI::InputField* firstNameField = nullptr;
        Engine::UI::InputField* lastNameField = nullptr;
        Engine::UI::Label* monthLabel = nullptr;
        Engine::UI::Label* dayLabel = nullptr;
        Engine::UI::Image* starSignImage = nullptr;
        Engine::UI::Label* starSignLabel = nullptr;
        Engine::UI::Image* genderImage = nullptr;
        Engine::UI::Label* genderLabel = nullptr;
        // The gender row's right arrow: Up from Continue comes to the row just above it.
        Engine::UI::Selectable* genderUp = nullptr;
        // The pad's way to type: a button per name over a twin field that the on-screen keyboard types into.
        Engine::UI::OnScreenKeyboardReceiver* firstNameKeyboardField = nullptr;
        Engine::UI::OnScreenKeyboardReceiver* lastNameKeyboardField = nullptr;
        Engine::UI::Selectable* firstNameButton = nullptr;
        Engine::UI::Selectable* lastNameButton = nullptr;
        Engine::UI::OnScreenKeyboard* keyboard = nullptr;
    };
    void SetScreenParts(const Parts& parts);

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    void Hide() override;
    bool ShouldHaveBackButton() const override { return IsShowcaseMode; }
    // Both names are needed: without them the hostess asks for them and the focus goes to the empty field.
    bool MayContinue() override;
    static constexpr const char* NamesNeededKey = "#playerCreationNamesNeeded";
    static constexpr int NameLimit = 20;
    void ApplyScreenToCharacter(Model::Character& character) override;

    void IncreaseMonth();
    void DecreaseMonth();
    void IncreaseDay();
    void DecreaseDay();
    void IncreaseGender();
    void DecreaseGender();
    void RandomizeNames();
    void OnFirstNameInputFieldEnd(const std::string& text);
    void OnLastNameInputFieldEnd(const std::string& text);
    // The pad's name buttons and the on-screen keyboard.
    void SelectFirstNameInput();
    void SelectLastNameInput();
    void OnSubmitFromVirtualKeyboard(const std::string& text);
    void OnVirtualKeyboardInputFieldEndEdit(const std::string& text);
    // Cancel on the keyboard: what was typed goes, the names stay as they were.
    void OnVirtualKeyboardClosed();
    void SyncAllNameFields(const std::string& first, const std::string& last);
    void ApplyInputType(InputType type);
    const Parts& GetParts() const { return _parts; }

    void SetMonth(int month);
    void SetDay(int day);
    void SetGender(Model::Gender gender);

    int Month() const { return _month; }
    int Day() const { return _day; }
    Model::Horoscope StarSign() const { return _starSign; }
    Model::Gender Gender() const { return _gender; }
    std::string FirstName() const;
    std::string LastName() const;
    std::string FullName() const { return FirstName() + " " + LastName(); }
    bool IsStringValid(const std::string& text, std::string& cleaned) const {
        return _bannedWords.IsStringValid(text, cleaned);
    }
    BannedWords& Words() { return _bannedWords; }
    bool CanContinue() const;

    // Days of the month in a leap year, so 29 February is a birthday.
    static int DaysInMonth(int month);
    static std::string GenderTextKey(Model::Gender gender);

private:
    void EndNameEdit(Engine::UI::InputField* field, const std::string& text, const char* warning);
    // The system keyboard where the platform has one, else the on-screen keyboard, typing into the field.
    void SelectNameInput(Engine::UI::OnScreenKeyboardReceiver* field, const char* promptKey);
    void SetKeyboardShown(bool shown);
    Engine::GameObject* FirstNameControl() const;
    Engine::GameObject* LastNameControl() const;
    static Engine::GameObject* NameControl(Engine::UI::InputField* field, Engine::UI::Selectable* button);
    Engine::Routine ResetKeyboardFields(Engine::ObjectRef<Engine::UI::Selectable> button);
    void RefreshContinueButton();
    void RefreshStarSign();
    std::string DrawCleanName(bool first, const std::string& fallback);

    Parts _parts;
    int _month = 1;
    int _day = 1;
    Model::Horoscope _starSign = Model::Horoscope::Capricorn;
    Model::Gender _gender = Model::Gender::Female;
    BannedWords _bannedWords;
    Engine::Subscription _randomize;
    Engine::Subscription _inputTypeChanged;
    bool _submitting = false;
};

} // namespace QOVA
