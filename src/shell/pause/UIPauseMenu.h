#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "model/state/GameSettings.h"
#include "platform/Event.h"
#include "shell/Top.h"
#include "ui/BelvyTipGenerator.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class CanvasGroup;
class Image;
class Label;
class Selectable;
class Toggle;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageSpeech;
class SimpleCreditsControl;
class UISelectableCandidate;

// The pause overlay: stops time and the game's sound while open and edits the player's settings.
// Its panels: main, options, language, streaming options and the quit confirmation.
class UIPauseMenu : public Engine::Component, public PauseMenuControl {
public:
    static constexpr const char* PausedBuses[4] = {"SFXBus", "MusicBus", "VocalsBus", "BelvyBus"};
    // The maker's privacy page, from "settings/links.json"; only an https address is ever opened.
    static std::string PrivacyPolicyAddress();

    struct Parts {
        Engine::GameObject* mainPanel = nullptr;
        Engine::GameObject* optionsPanel = nullptr;
        Engine::GameObject* languagePanel = nullptr;
        Engine::GameObject* streamingOptionsPanel = nullptr;
        Engine::GameObject* quitConfirmPanel = nullptr;
        Engine::UI::Label* versionLabel = nullptr;
        Engine::UI::Label* resolutionLabel = nullptr;
        Engine::UI::Label* musicVolumeLabel = nullptr;
        Engine::UI::Label* sfxVolumeLabel = nullptr;
        Engine::UI::Label* voiceVolumeLabel = nullptr;
        Engine::UI::Label* categoryLabel = nullptr;
        Engine::UI::Label* frameRateLabel = nullptr;
        Engine::UI::CanvasGroup* mainPanelGroup = nullptr;
        BelvyMessageSpeech* speech = nullptr;
        UISelectableCandidate* nextTipCandidate = nullptr;
        Engine::GameObject* quitButton = nullptr;
        Engine::GameObject* debugMenuButton = nullptr;
        Engine::GameObject* pcVideoSettings = nullptr;
        Engine::GameObject* mobileVideoSettings = nullptr;
        Engine::UI::Selectable* mobileNextSetting = nullptr;
        Engine::UI::Selectable* mobilePreviousSetting = nullptr;
        Engine::UI::Selectable* mobileApply = nullptr;
        Engine::UI::Selectable* pcPreviousResolution = nullptr;
        Engine::UI::Selectable* pcNextResolution = nullptr;
        Engine::UI::Toggle* fullScreenToggle = nullptr;
        Engine::UI::Selectable* musicVolumeNext = nullptr;
        Engine::UI::Toggle* licensedMusicToggle = nullptr;
        Engine::UI::Toggle* hideUsernameToggle = nullptr;
        Engine::UI::Selectable* languageButton = nullptr;
        Engine::UI::Image* languageImage = nullptr;
        Engine::GameObject* languageLock = nullptr;
        // In the order of the game languages: English, French, German, Italian, Spanish.
        Engine::SpritePtr flags[5];
        SimpleCreditsControl* credits = nullptr;
        Engine::GameObject* creditsObject = nullptr;
        // The language page's choices and the tick on each, in the order of the game languages.
        Engine::UI::Selectable* languageChoices[5] = {};
        Engine::GameObject* languageMarks[5] = {};
    };
    void SetParts(const Parts& parts);

    // The screen the video settings read; the engine's screen unless a test gives its own.
    Model::GameDisplay display;

    Platform::Event<> OnPause;

    // PauseMenuControl.
    bool IsPauseMenuActiveAndEnabled() const override;
    void OpenPauseMenu() override { OpenMainPanel(); }
    void OpenOptions() override;
    // The pause key on an open menu steps back one level: a page to the one before, the main
    // panel (or the credits) out of the menu.
    void ResumeGame() override { StepBack(); }
    void StepBack();

    void OpenMainPanel();
    void ResumeGameClicked();
    void OpenOptionsPanel();
    void OpenLanguagePanel();
    void OpenStreamingOptionsPanel();
    void OpenQuitConfirmPanel();
    void BackToMainClicked();
    void BackToOptionsClicked();
    void ChangeMusicVolume(int direction);
    void ChangeSFXVolume(int direction);
    void ChangeVoiceVolume(int direction);
    void OnToggleLicensedMusic(bool isOn);
    void OnToggleHideOnlineUsername(bool isOn);
    void ChangeResolution(int direction);
    void ApplyGraphicsSettings();
    void ChangeLanguageButtonClicked(int languageIndex);
    void OpenPrivacyPolicy();
    void QuitGameConfirmClicked();
    void ToggleDebugMenuClicked();
    void NextTipClicked();
    void NextCategoryClicked();
    void PreviousCategoryClicked();
    void ChangeMobileFps(int direction);
    void ShowAndPlayCredits();
    bool IsChildOf(const Engine::Transform* target) const;

    const std::vector<Model::GameDisplay::Mode>& Resolutions() const { return _resolutions; }
    int CurrentResolutionIndex() const { return _currentResolutionIndex; }
    bool IsSetUp() const { return _setUp; }
    // Opened on its options page alone: going back from there closes the menu.
    bool IsOptionsOnly() const { return _optionsOnly; }
    const std::string& CurrentTipText() const { return _currentTipText; }
    bool PendingBatterySaver() const { return _pendingBatterySaver; }
    const BelvyTipGenerator& TipGenerator() const { return _tipGenerator; }
    BelvyMessageSpeech* Speech() const { return _speech.Get(); }
    // The language may change only on the title and the main menu.
    bool IsLanguageChangeAllowed() const;
    // The number the hostess adds to her quit line: 1 to 10.
    static int QuitLineNumber();
    Engine::GameObject* ShownPanel() const;

    // The modes a player may choose: aspect 4:3 to 7:3, one per size with its highest refresh
    // rate, smallest pixel count first.
    static std::vector<Model::GameDisplay::Mode> FilterResolutions(const std::vector<Model::GameDisplay::Mode>& modes);
    static Model::GameDisplay EngineDisplay();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Pauses and shows the menu; true when it was closed before.
    bool Open();
    void Setup();
    void InitializeVideoSettings();
    void ShowOnly(Engine::GameObject* panel);
    void RefreshVolumeLabels();
    void RefreshResolutionLabel();
    void ChangeLanguage(Model::GameLanguage language);
    void RefreshFrameRateLabel();
    void RefreshCategoryLabel();
    void RefreshToggles();
    void SetLanguageFlag();
    void MarkCurrentLanguage();
    // Selects the page's child of that name when it can be selected.
    static void SelectOnPage(Engine::GameObject* page, const char* name);
    // Every text of the menu again, in the language now loaded.
    void RenewTexts();
    void UpdateLanguageLock();
    void ShowSpeech(bool shown);
    void OnInputTypeChanged();
    void OnCreditsQuit();

    Engine::ObjectRef<Engine::GameObject> _panels[5];
    Engine::ObjectRef<Engine::UI::Label> _versionLabel, _resolutionLabel, _musicLabel, _sfxLabel, _voiceLabel,
        _categoryLabel, _frameRateLabel;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _mainPanelGroup;
    Engine::ObjectRef<BelvyMessageSpeech> _speech;
    Engine::ObjectRef<UISelectableCandidate> _nextTipCandidate;
    Engine::ObjectRef<Engine::GameObject> _quitButton, _debugMenuButton, _pcVideo, _mobileVideo, _languageLock,
        _creditsObject;
    Engine::ObjectRef<Engine::UI::Selectable> _mobileNext, _mobilePrevious, _mobileApply, _pcPrevious, _pcNext,
        _musicNext, _languageButton;
    Engine::ObjectRef<Engine::UI::Toggle> _fullScreenToggle, _licensedMusicToggle, _hideUsernameToggle;
    Engine::ObjectRef<Engine::UI::Image> _languageImage;
    Engine::SpritePtr _flags[5];
    Engine::ObjectRef<Engine::UI::Selectable> _languageChoices[5];
    Engine::ObjectRef<Engine::GameObject> _languageMarks[5];
    SimpleCreditsControl* _credits = nullptr;
    Engine::Subscription _creditsQuit;
    Engine::Subscription _inputTypeChanged;
    Engine::Subscription _cancelTaker;
    BelvyTipGenerator _tipGenerator;
    std::string _currentTipText;
    bool _pendingBatterySaver = false;
    std::vector<Model::GameDisplay::Mode> _resolutions;
    int _currentResolutionIndex = 0;
    bool _setUp = false;
    bool _coinsWereShowing = false;
    bool _optionsOnly = false;
};

} // namespace QOVA
