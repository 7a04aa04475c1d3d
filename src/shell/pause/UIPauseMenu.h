#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "model/state/GameSettings.h"
#include "platform/Event.h"
#include "shell/Top.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

// The pause overlay: stops time and the game's sound while open and edits the player's settings.
// Its panels: main, options, language, streaming options and the quit confirmation.
class UIPauseMenu : public Engine::Component, public PauseMenuControl {
public:
    static constexpr const char* PausedBuses[4] = {"SFXBus", "MusicBus", "VocalsBus", "BelvyBus"};
    // The maker's privacy page; a setting of the build, opened only through the platform's browser.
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
        Engine::UI::Label* hostLine = nullptr;
    };
    void SetParts(const Parts& parts);

    // The screen the video settings read; the engine's screen unless a test gives its own.
    Model::GameDisplay display;

    Platform::Event<> OnPause;

    // PauseMenuControl.
    bool IsPauseMenuActiveAndEnabled() const override;
    void OpenPauseMenu() override { OpenMainPanel(); }
    void ResumeGame() override { ResumeGameClicked(); }

    void OpenMainPanel();
    void ResumeGameClicked();
    void OpenOptionsPanel();
    void OpenLanguagePanel();
    void OpenStreamingOptionsPanel();
    void OpenQuitConfirmPanel();
    void BackToMainClicked();
    void BackToOptionsClicked() { OpenOptionsPanel(); }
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
    bool IsChildOf(const Engine::Transform* target) const;

    const std::vector<Model::GameDisplay::Mode>& Resolutions() const { return _resolutions; }
    int CurrentResolutionIndex() const { return _currentResolutionIndex; }
    bool IsSetUp() const { return _setUp; }
    Engine::GameObject* ShownPanel() const;

    // The modes a player may choose: aspect 4:3 to 7:3, one per size with its highest refresh
    // rate, smallest pixel count first.
    static std::vector<Model::GameDisplay::Mode> FilterResolutions(const std::vector<Model::GameDisplay::Mode>& modes);
    static Model::GameDisplay EngineDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Setup();
    void InitializeVideoSettings();
    void ShowOnly(Engine::GameObject* panel);
    void RefreshVolumeLabels();
    void RefreshResolutionLabel();
    void ChangeLanguage(Model::GameLanguage language);

    Engine::ObjectRef<Engine::GameObject> _panels[5];
    Engine::ObjectRef<Engine::UI::Label> _versionLabel, _resolutionLabel, _musicLabel, _sfxLabel, _voiceLabel,
        _hostLine;
    std::vector<Model::GameDisplay::Mode> _resolutions;
    int _currentResolutionIndex = 0;
    bool _setUp = false;
    bool _coinsWereShowing = false;
};

} // namespace QOVA
