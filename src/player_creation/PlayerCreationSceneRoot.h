/*
 * Steers the player through the creation pages one at a time and reopens them later for editing.
 * SetParts hands it the pages, the shared Continue and Back buttons and the panel, and clicks on
 * those buttons arrive as NextScreen and PreviousScreen. The summary page's edit, accept, cancel,
 * achievements and reset buttons call straight into this class too. The page on show, the showcase
 * and edit flags and the working character are the state its methods share.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace QOVA::Model {
// A forward declaration is enough because the class is only held through shared_ptr, which accepts
// an incomplete type. Code that reads the character's members must include its full definition.
class Character;
}

namespace QOVA {

// The pages appear here only as pointers, so a source file needs a page's own header only when it
// calls into that page.
class PlayerCreationScreen;
class PlayerCreationScreenBasicInfo;
class PlayerCreationScreenCharacterPersonalize;
class PlayerCreationScreenCharacters;
class PlayerCreationScreenIDCard;
class PlayerCreationScreenInterests;
class PlayerCreationScreenOccupation;
class PlayerCreationScreenPersonalityQuestions;
class PlayerCreationScreenPersonalityQuestionsInfo;
class PlayerCreationScreenPreferences;
class PlayerCreationScreenStereotype;
class PlayerCreationScreenSummary;
class PlayerCreationScreenWelcome;
class AchievementsSubSceneRoot;
class UIButton;

// Player creation: twelve pages in a fixed order over a working copy of the character, which becomes
// the player's avatar when the stereotype is confirmed. Once a character exists the same pages open
// as the player's card, where single pages can be edited and saved again.
class PlayerCreationSceneRoot : public SubSceneRoot {
public:
    // One pointer for each page, null until the scene builder fills it in. The struct refers to
    // the pages without owning them, so copying it copies addresses only.
    struct Screens {
        PlayerCreationScreenBasicInfo* basicInfo = nullptr;
        PlayerCreationScreenPreferences* preferences = nullptr;
        PlayerCreationScreenCharacters* characters = nullptr;
        PlayerCreationScreenCharacterPersonalize* characterPersonalize = nullptr;
        PlayerCreationScreenPersonalityQuestionsInfo* personalityQuestionsInfo = nullptr;
        PlayerCreationScreenPersonalityQuestions* personalityQuestions = nullptr;
        PlayerCreationScreenInterests* interests = nullptr;
        PlayerCreationScreenOccupation* occupation = nullptr;
        PlayerCreationScreenSummary* summary = nullptr;
        PlayerCreationScreenStereotype* stereotype = nullptr;
        PlayerCreationScreenIDCard* idCard = nullptr;
        PlayerCreationScreenWelcome* welcome = nullptr;
    };
    // Must equal the number of pointers in Screens, because it sizes the ordered array below. A
    // thirteenth page would need a new pointer, a new count and a place in the order.
    static constexpr int ScreenCount = 12;

    // The scene builder calls this after the pages and both buttons exist and while the scene root
    // is still inactive.
    void SetParts(const Screens& screens, UIButton* continueButton, UIButton* backButton, Engine::GameObject* panel);

    // The bool is the showcase flag of the visit that closed.
    Platform::Event<bool> OnClosed;

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    bool IsLoaded() override { return true; }

    void NextScreen();
    void PreviousScreen();
    void AcceptAllEditChanges();
    void CancelAllEditChanges();
    void AchievementsButtonClicked();
    void ResetGame();
    void EditScreen(PlayerCreationScreen* screen);
    void EditBasicInfo();
    void EditPreferences();
    void EditCharacter();
    void EditPersonality();
    void EditInterests();
    void EditOccupation();

    void PersonalizeCharacter(const std::shared_ptr<Model::Character>& character);
    void ConfirmCharacterPersonalization(bool advance);
    void ApplyCurrentScreenToCharacter();

    bool IsEditingCurrentScreen() const { return _isEditingCurrentScreen; }
    bool IsShowcaseMode() const { return _isShowcaseMode; }
    PlayerCreationScreen* CurrentScreen() const { return _currentScreen; }
    // Passes _currentScreen on as it is, and that pointer starts out null until a page has been
    // set.
    int CurrentIndex() const { return GetIndexOfScreen(_currentScreen); }
    // Returns a reference to the member, so what the caller sees changes when another character is
    // put in. Copy the shared_ptr to keep hold of one character.
    const std::shared_ptr<Model::Character>& EditedCharacter() const { return _editedCharacter; }
    const Screens& Parts() const { return _screens; }
    UIButton* SharedContinueButton() const;
    UIButton* SharedBackButton() const;

    bool IsOnPersonalityQuestionsScreen() const;
    bool IsOnWelcomeScreen() const;
    bool IsOnCharactersScreen() const;
    bool IsOnSummaryScreen() const;
    bool IsOnStereoTypeScreen() const;
    bool IsOnCharacterPersonalizeScreen() const;
    bool IsOnCharactersPersonalityQuestionsInfo() const;

    int GetIndexOfScreen(const PlayerCreationScreen* screen) const;
    static bool CanScreenBeEdited(const PlayerCreationScreen* screen);

private:
    void ShowScreen(PlayerCreationScreen* screen);
    void ShowSummaryScreen();
    void ShowStereoTypeScreen();
    void HideScreen(PlayerCreationScreen* screen);
    void RefreshSharedButtons();
    void SetupAllScreens();
    void RefreshCandidateLooks(PlayerCreationScreen* leaving);
    void SaveData();
    void CloseCompletely();
    void CopyAvatarIntoWorkingCopy();
    void StartEdit(PlayerCreationScreen* screen);
    void OnAchievementsClosed();
    void SelectSharedButton();

    Screens _screens;
    // Holds pages by position, 0 to 11, and starts with null in every slot.
    std::array<PlayerCreationScreen*, ScreenCount> _screensInOrder{};
    bool _screensBuilt = false;
    Engine::ObjectRef<UIButton> _continueButton, _backButton;
    Engine::ObjectRef<Engine::GameObject> _panel;
    PlayerCreationScreen* _currentScreen = nullptr;
    bool _isShowcaseMode = false;
    bool _isEditingCurrentScreen = false;
    std::shared_ptr<Model::Character> _editedCharacter;
    AchievementsSubSceneRoot* _achievementsSubScene = nullptr;
    Platform::Subscription _achievementsClosed;
    Engine::ObjectRef<Engine::GameObject> _selectedBeforeAchievements;
};

} // namespace QOVA
