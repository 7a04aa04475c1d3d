#include "shell/pause/UIPauseMenu.h"

#include <nlohmann/json.hpp>

#include "platform/TextAssets.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "model/state/GameVersion.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/Log.h"
#include "shell/audio/LicensedMusicMuter.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/title/TitleSceneRoot.h"

namespace QOVA {

using Model::GameDisplay;
using Model::GameSettings;

namespace {
enum PanelIndex { Main, Options, Language, Streaming, QuitConfirm };

double RefreshOf(const GameDisplay::Mode& mode) {
    return mode.RefreshDenominator == 0 ? 0.0 : static_cast<double>(mode.RefreshNumerator) / mode.RefreshDenominator;
}
} // namespace

void UIPauseMenu::SetParts(const Parts& parts) {
    _panels[Main] = parts.mainPanel;
    _panels[Options] = parts.optionsPanel;
    _panels[Language] = parts.languagePanel;
    _panels[Streaming] = parts.streamingOptionsPanel;
    _panels[QuitConfirm] = parts.quitConfirmPanel;
    _versionLabel = parts.versionLabel;
    _resolutionLabel = parts.resolutionLabel;
    _musicLabel = parts.musicVolumeLabel;
    _sfxLabel = parts.sfxVolumeLabel;
    _voiceLabel = parts.voiceVolumeLabel;
    _hostLine = parts.hostLine;
}

void UIPauseMenu::Awake() {
    if (!display.Resolutions) display = EngineDisplay();
    if (Top* top = Top::Instance()) top->SetPauseMenu(this);
}

void UIPauseMenu::OnDestroy() {
    if (Top* top = Top::Instance()) top->SetPauseMenu(nullptr);
}

bool UIPauseMenu::IsPauseMenuActiveAndEnabled() const { return GetGameObject()->ActiveInHierarchy() && Enabled(); }

Engine::GameObject* UIPauseMenu::ShownPanel() const {
    for (const auto& panel : _panels)
        if (panel.Get() && panel.Get()->ActiveSelf()) return panel.Get();
    return nullptr;
}

void UIPauseMenu::OpenMainPanel() {
    Top* top = Top::Instance();
    if (top && top->GetInputReader()) top->GetInputReader()->SetPauseMenuActive(true);
    Engine::Time::SetTimeScale(0);
    for (const char* bus : PausedBuses) Engine::AudioManager::PauseBus(bus);
    if (!GetGameObject()->ActiveSelf()) {
        OneShotAudio::DialBelvyPhoneSFX();
        _coinsWereShowing = top && top->CoinsDisplay() && top->CoinsDisplay()->ActiveInHierarchy();
        if (top) top->HidePhoneAndCoins();
    }
    GetGameObject()->SetActive(true);
    if (!_setUp) Setup();
    ShowOnly(_panels[Main].Get());
    OnPause.Invoke();
}

void UIPauseMenu::ResumeGameClicked() {
    Top* top = Top::Instance();
    if (top && top->GetInputReader()) top->GetInputReader()->SetPauseMenuActive(false);
    for (const char* bus : PausedBuses) Engine::AudioManager::UnpauseBus(bus);
    GameSettings::Save();
    Engine::Time::SetTimeScale(1);
    GetGameObject()->SetActive(false);
    if (_coinsWereShowing && top) top->ShowPhoneAndCoins();
}

void UIPauseMenu::ShowOnly(Engine::GameObject* shown) {
    if (!_setUp) Setup();
    for (const auto& panel : _panels)
        if (auto* object = panel.Get()) object->SetActive(object == shown);
}

void UIPauseMenu::OpenOptionsPanel() { ShowOnly(_panels[Options].Get()); }
void UIPauseMenu::OpenLanguagePanel() { ShowOnly(_panels[Language].Get()); }
void UIPauseMenu::OpenStreamingOptionsPanel() { ShowOnly(_panels[Streaming].Get()); }

void UIPauseMenu::OpenQuitConfirmPanel() {
    ShowOnly(_panels[QuitConfirm].Get());
    if (auto* line = _hostLine.Get()) line->SetText(Model::GameText::GetString("#belvyQuit"));
}

void UIPauseMenu::BackToMainClicked() {
    GameSettings::Save();
    OpenMainPanel();
}

void UIPauseMenu::Setup() {
    _setUp = true;
    InitializeVideoSettings();
    RefreshVolumeLabels();
    if (auto* label = _versionLabel.Get()) label->SetText("Version " + Model::GameVersion::VersionNumber());
}

void UIPauseMenu::RefreshVolumeLabels() {
    const GameSettings& settings = GameSettings::Current();
    if (auto* l = _musicLabel.Get()) l->SetText(std::to_string(settings.MusicVolume));
    if (auto* l = _sfxLabel.Get()) l->SetText(std::to_string(settings.SfxVolume));
    if (auto* l = _voiceLabel.Get()) l->SetText(std::to_string(settings.VoiceVolume));
}

void UIPauseMenu::ChangeMusicVolume(int direction) {
    GameSettings::Current().SetMusicVolume(GameSettings::Current().MusicVolume + direction);
    RefreshVolumeLabels();
}
void UIPauseMenu::ChangeSFXVolume(int direction) {
    GameSettings::Current().SetSfxVolume(GameSettings::Current().SfxVolume + direction);
    RefreshVolumeLabels();
}
void UIPauseMenu::ChangeVoiceVolume(int direction) {
    GameSettings::Current().SetVoiceVolume(GameSettings::Current().VoiceVolume + direction);
    RefreshVolumeLabels();
}

void UIPauseMenu::OnToggleLicensedMusic(bool isOn) {
    GameSettings::Current().MuteLicensedMusic = isOn;
    if (isOn)
        LicensedMusicMuter::Mute();
    else
        LicensedMusicMuter::Unmute();
}

void UIPauseMenu::OnToggleHideOnlineUsername(bool isOn) { GameSettings::Current().HideOnlineUsername = isOn; }

std::vector<GameDisplay::Mode> UIPauseMenu::FilterResolutions(const std::vector<GameDisplay::Mode>& modes) {
    std::vector<GameDisplay::Mode> kept;
    for (const auto& mode : modes) {
        if (!GameSettings::IsResolutionValid(mode.Width, mode.Height)) continue;
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const auto& k) { return k.Width == mode.Width && k.Height == mode.Height; });
        if (same == kept.end())
            kept.push_back(mode);
        else if (RefreshOf(mode) > RefreshOf(*same))
            *same = mode;
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return static_cast<long long>(a.Width) * a.Height < static_cast<long long>(b.Width) * b.Height;
    });
    return kept;
}

GameDisplay UIPauseMenu::EngineDisplay() {
    GameDisplay engine;
    auto toMode = [](const Engine::ScreenResolution& r) {
        return GameDisplay::Mode{r.width, r.height, r.refreshRate, 1};
    };
    engine.CurrentResolution = [toMode] { return toMode(Engine::Screen::CurrentResolution()); };
    engine.Resolutions = [toMode] {
        std::vector<GameDisplay::Mode> modes;
        for (const auto& r : Engine::Screen::Resolutions()) modes.push_back(toMode(r));
        return modes;
    };
    engine.SetResolution = [](int w, int h, bool full) { Engine::Screen::SetResolution(w, h, full); };
    engine.SetTargetFrameRate = [](int fps) {
        if (auto* app = Engine::Application::Instance()) app->SetTargetFrameRate(fps);
    };
    engine.IsMobile = Engine::Device::IsMobile();
    return engine;
}

void UIPauseMenu::InitializeVideoSettings() {
    _resolutions = FilterResolutions(display.Resolutions ? display.Resolutions() : std::vector<GameDisplay::Mode>{});
    _currentResolutionIndex = 0;
    GameSettings& settings = GameSettings::Current();
    auto indexOf = [&](int w, int h) {
        for (std::size_t i = 0; i < _resolutions.size(); ++i)
            if (_resolutions[i].Width == w && _resolutions[i].Height == h) return static_cast<int>(i);
        return -1;
    };
    int saved = settings.HasSavedResolution ? indexOf(settings.ResolutionWidth, settings.ResolutionHeight) : -1;
    if (saved >= 0) {
        _currentResolutionIndex = saved;
    } else if (display.CurrentResolution) {
        GameDisplay::Mode current = display.CurrentResolution();
        if (int now = indexOf(current.Width, current.Height); now >= 0) {
            _currentResolutionIndex = now;
            settings.SetResolution(current.Width, current.Height);
        }
    }
    RefreshResolutionLabel();
}

void UIPauseMenu::RefreshResolutionLabel() {
    if (_resolutions.empty()) return;
    const auto& mode = _resolutions[static_cast<std::size_t>(_currentResolutionIndex)];
    if (auto* label = _resolutionLabel.Get())
        label->SetText(std::to_string(mode.Width) + " x " + std::to_string(mode.Height));
}

void UIPauseMenu::ChangeResolution(int direction) {
    // Nothing to choose from: the stored resolution stays as it is.
    if (_resolutions.empty()) return;
    _currentResolutionIndex = std::clamp(_currentResolutionIndex + direction, 0,
                                         static_cast<int>(_resolutions.size()) - 1);
    const auto& mode = _resolutions[static_cast<std::size_t>(_currentResolutionIndex)];
    GameSettings::Current().SetResolution(mode.Width, mode.Height);
    RefreshResolutionLabel();
}

void UIPauseMenu::ApplyGraphicsSettings() {
    GameSettings& settings = GameSettings::Current();
    if (!_resolutions.empty()) {
        const auto& mode = _resolutions[static_cast<std::size_t>(_currentResolutionIndex)];
        settings.SetResolution(mode.Width, mode.Height);
    }
    GameSettings::Save();
    settings.ApplyGraphics(display);
}

void UIPauseMenu::ChangeLanguageButtonClicked(int languageIndex) {
    if (languageIndex < 0 || languageIndex > 4) return;
    ChangeLanguage(static_cast<Model::GameLanguage>(languageIndex));
}

void UIPauseMenu::ChangeLanguage(Model::GameLanguage language) {
    Top* top = Top::Instance();
    TitleSceneRoot* title = nullptr;
    bool onTitle = top && top->TryGetSceneRoot(title, false);
    GameSettings::Current().SetLanguage(language);
    if (!onTitle) return;
    Engine::ObjectRef<UIPauseMenu> self(this);
    Model::StringsLanguageLoader().LoadLanguage(language, [self] {
        TitleSceneRoot* root = nullptr;
        if (Top* t = Top::Instance(); t && t->TryGetSceneRoot(root, false)) root->UpdateLocalisedLabels();
        if (auto* menu = self.Get()) menu->ResumeGameClicked();
    });
}

std::string UIPauseMenu::PrivacyPolicyAddress() {
    static const std::string address = [] {
        auto text = Platform::TextAssets::ReadNow("settings/links.json");
        if (!text) return std::string();
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || !json.contains("privacyPolicy") || !json["privacyPolicy"].is_string())
            return std::string();
        std::string value = json["privacyPolicy"].get<std::string>();
        return value.rfind("https://", 0) == 0 ? value : std::string();
    }();
    return address;
}

void UIPauseMenu::OpenPrivacyPolicy() {
    const std::string address = PrivacyPolicyAddress();
    if (address.empty()) {
        Platform::Log::Warning("No privacy policy address is set");
        return;
    }
    if (!Engine::Device::OpenURL(address)) Platform::Log::Warning("Could not open the privacy policy page");
}

void UIPauseMenu::QuitGameConfirmClicked() {
    if (auto* app = Engine::Application::Instance()) app->Quit();
}

bool UIPauseMenu::IsChildOf(const Engine::Transform* target) const {
    if (!target) return false;
    for (const auto& panel : _panels)
        if (auto* object = panel.Get(); object && target->IsChildOf(&object->GetTransform())) return true;
    return false;
}

} // namespace QOVA
