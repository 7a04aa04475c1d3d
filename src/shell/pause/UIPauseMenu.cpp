/*
 * Runs the pause menu: its pages, tips, credits, sound, video and language settings. Open stops
 * the game and ResumeGameClicked sets it going again; in between, ShowOnly switches between the
 * pages, of which one at most is active. Setup fills the labels and toggles once, on first use, so
 * SetParts must come before it. Most settings change in GameSettings at once and are written by
 * Save on resuming, going back to the main page or applying graphics, while the battery saver
 * choice waits for ApplyGraphicsSettings. A language change loads its texts first and finishes in
 * a callback.
 */
#include "shell/pause/UIPauseMenu.h"

#include <nlohmann/json.hpp>

#include "platform/TextAssets.h"

#include <algorithm>
#include <cmath>

#include "core/toolbox/RandomToolbox.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "model/state/GameVersion.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/Log.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/ShellScenes.h"
#include "engine/ui/EventSystem.h"
#include "shell/SimpleCreditsControl.h"
#include "shell/pause/SimpleCredits.h"
#include "shell/audio/LicensedMusicMuter.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/title/TitleSceneRoot.h"
#include "ui/UILabelLocalise.h"
#include "ui/BelvyMessageSpeech.h"

namespace QOVA {

using Model::GameDisplay;
using Model::GameSettings;

namespace {
// Indexes into _panels. SetParts fills the slots by these names, and ShownPanel searches them in
// this order.
enum PanelIndex { Main, Options, Language, Streaming, QuitConfirm };

// A mode given as 60000 over 1001 comes out near 59.94. A zero denominator counts as 0, so such a
// mode never wins over one with a known rate.
double RefreshOf(const GameDisplay::Mode& mode) {
    return mode.RefreshDenominator == 0 ? 0.0 : static_cast<double>(mode.RefreshNumerator) / mode.RefreshDenominator;
}
} // namespace

// Has to run before the menu is first opened: Setup reads these references once and skips the ones
// that are null.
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
    _categoryLabel = parts.categoryLabel;
    _frameRateLabel = parts.frameRateLabel;
    _mainPanelGroup = parts.mainPanelGroup;
    _speech = parts.speech;
    _nextTipCandidate = parts.nextTipCandidate;
    _quitButton = parts.quitButton;
    _debugMenuButton = parts.debugMenuButton;
    _pcVideo = parts.pcVideoSettings;
    _mobileVideo = parts.mobileVideoSettings;
    _mobileNext = parts.mobileNextSetting;
    _mobilePrevious = parts.mobilePreviousSetting;
    _mobileApply = parts.mobileApply;
    _pcPrevious = parts.pcPreviousResolution;
    _pcNext = parts.pcNextResolution;
    _fullScreenToggle = parts.fullScreenToggle;
    _musicNext = parts.musicVolumeNext;
    _licensedMusicToggle = parts.licensedMusicToggle;
    _hideUsernameToggle = parts.hideUsernameToggle;
    _languageButton = parts.languageButton;
    _languageImage = parts.languageImage;
    _languageLock = parts.languageLock;
    for (int i = 0; i < 5; ++i) _flags[i] = parts.flags[i];
    _credits = parts.credits;
    _creditsObject = parts.creditsObject;
    for (int i = 0; i < 5; ++i) {
        _languageChoices[i] = parts.languageChoices[i];
        _languageMarks[i] = parts.languageMarks[i];
    }
}

// The order of the tests decides the way back. Credits come first, as they play over the main
// page. The language page leads to the options even when the options were opened alone, so the
// _optionsOnly test must follow it; after that, options opened alone close the whole menu. The
// main page, or no page at all, resumes the game.
void UIPauseMenu::StepBack() {
    if (auto* credits = _creditsObject.Get(); credits && credits->ActiveSelf()) {
        if (auto* playing = credits->GetComponent<SimpleCredits>()) playing->StopAndHide();
        return;
    }
    Engine::GameObject* shown = ShownPanel();
    if (shown && shown == _panels[Language].Get())
        BackToOptionsClicked();
    else if (_optionsOnly)
        ResumeGameClicked();
    else if (shown && shown != _panels[Main].Get())
        BackToMainClicked();
    else
        ResumeGameClicked();
}

void UIPauseMenu::Awake() {
    // A display handed in beforehand is kept; the engine's own is used only when no list of
    // resolutions was provided.
    if (!display.Resolutions) display = EngineDisplay();
    if (Top* top = Top::Instance()) top->SetPauseMenu(this);
}

void UIPauseMenu::OnEnable() {
    Top* top = Top::Instance();
    if (InputManager* input = top ? top->GetInputManager() : nullptr)
        _inputTypeChanged = input->OnInputTypeChanged.Subscribe([this](InputType) { OnInputTypeChanged(); });
    // While open the menu is in front of everything: a Cancel steps back one of its pages (or ends
    // the credits) and reaches nothing behind it.
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<UIPauseMenu> self(this);
        _cancelTaker = reader->Cancels().Register(
            GetGameObject(),
            [self] {
                auto* menu = self.Get();
                // Returning false declines the Cancel when the menu is gone or not active; true
                // reports that a step back was taken.
                if (!menu || !menu->IsPauseMenuActiveAndEnabled()) return false;
                menu->StepBack();
                return true;
            },
            true);
    }
}

void UIPauseMenu::OnDisable() {
    // The input listener captures the raw this pointer, so it must not outlive the enabled state.
    _inputTypeChanged.Reset();
    _cancelTaker.Reset();
}

void UIPauseMenu::OnInputTypeChanged() {
    // A tip naming a button shows the next one, so no prompt of the old input stays up.
    if (!GetGameObject()->ActiveInHierarchy() || !_panels[Main].Get() || !_panels[Main].Get()->ActiveSelf()) return;
    if (_currentTipText.find('@') != std::string::npos) NextTipClicked();
}

void UIPauseMenu::OnDestroy() {
    if (Top* top = Top::Instance()) top->SetPauseMenu(nullptr);
}

bool UIPauseMenu::IsPauseMenuActiveAndEnabled() const { return GetGameObject()->ActiveInHierarchy() && Enabled(); }

// Looks at each panel's own active flag, not at its parents, so the answer is the same while the
// whole menu is switched off. Null when no page is active.
Engine::GameObject* UIPauseMenu::ShownPanel() const {
    for (const auto& panel : _panels)
        if (panel.Get() && panel.Get()->ActiveSelf()) return panel.Get();
    return nullptr;
}

void UIPauseMenu::OpenOptions() {
    // Opened from elsewhere it is the options alone; from the main panel it stays the whole menu.
    if (Open()) _optionsOnly = true;
    OpenOptionsPanel();
    UpdateLanguageLock();
    OnPause.Invoke();
}

// Returns true when the menu was closed before. Pausing the time, the buses and the input is
// repeated on every call, while the phone sound and the hiding of phone and coins happen only on a
// real opening, since OpenMainPanel also comes here when going back from another page.
bool UIPauseMenu::Open() {
    Top* top = Top::Instance();
    if (top && top->GetInputReader()) top->GetInputReader()->SetPauseMenuActive(true);
    Engine::Time::SetTimeScale(0);
    for (const char* bus : PausedBuses) Engine::AudioManager::PauseBus(bus);
    const bool opening = !GetGameObject()->ActiveSelf();
    if (opening) {
        _optionsOnly = false;
        OneShotAudio::Event("DialBelvyPhoneSFX")();
        // Has to be read before HidePhoneAndCoins, and only on opening: a later reading would find
        // the coins already hidden, and ResumeGameClicked would not bring them back.
        _coinsWereShowing = top && top->CoinsDisplay() && top->CoinsDisplay()->ActiveInHierarchy();
        if (top) top->HidePhoneAndCoins();
    }
    // Setup reads display, which Awake fills in when it was not given, so the object is activated
    // first.
    GetGameObject()->SetActive(true);
    if (!_setUp) Setup();
    return opening;
}

void UIPauseMenu::OpenMainPanel() {
    Top* top = Top::Instance();
    const bool opening = Open();
    ShowSpeech(true);
    // The page has to be active before NextTipClicked below, which hands its tip to the speech
    // only while the main panel is on.
    ShowOnly(_panels[Main].Get());
    InputManager* input = top ? top->GetInputManager() : nullptr;
    // A pad player starts on the next tip; coming back from a page keeps them where they were.
    if (input && input->FollowsFocus() && _nextTipCandidate.Get())
        input->RegisterSelectable(_nextTipCandidate.Get(), opening);
    NextTipClicked();
    UpdateLanguageLock();
    OnPause.Invoke();
}

// Undoes Open in one go: input, buses, time and visibility. The save here is what writes volumes
// and toggles, whose handlers only change the current settings.
void UIPauseMenu::ResumeGameClicked() {
    Top* top = Top::Instance();
    if (top && top->GetInputReader()) top->GetInputReader()->SetPauseMenuActive(false);
    for (const char* bus : PausedBuses) Engine::AudioManager::UnpauseBus(bus);
    GameSettings::Save();
    Engine::Time::SetTimeScale(1);
    GetGameObject()->SetActive(false);
    if (_coinsWereShowing && top) top->ShowPhoneAndCoins();
}

// Activates the given panel and switches the rest off; null hides them all. Setup is called here
// too, so no page appears with unfilled labels even if it is reached without Open.
void UIPauseMenu::ShowOnly(Engine::GameObject* shown) {
    if (!_setUp) Setup();
    for (const auto& panel : _panels)
        if (auto* object = panel.Get()) object->SetActive(object == shown);
}

void UIPauseMenu::ShowSpeech(bool shown) {
    if (auto* speech = _speech.Get()) speech->GetGameObject()->SetActive(shown);
}

void UIPauseMenu::OpenOptionsPanel() {
    ShowSpeech(false);
    ShowOnly(_panels[Options].Get());
}
void UIPauseMenu::OpenLanguagePanel() {
    ShowSpeech(false);
    // Marked before the page is activated, so the panel already has the current language as its
    // default selection when it opens.
    MarkCurrentLanguage();
    ShowOnly(_panels[Language].Get());
}
void UIPauseMenu::OpenStreamingOptionsPanel() {
    ShowSpeech(false);
    ShowOnly(_panels[Streaming].Get());
}

int UIPauseMenu::QuitLineNumber() { return VXToolbox::RandomToolbox::Range(1, 11, false); }

void UIPauseMenu::OpenQuitConfirmPanel() {
    ShowSpeech(true);
    ShowOnly(_panels[QuitConfirm].Get());
    const std::string line = Model::GameText::ReplaceSymbols(Model::GameText::GetString("#belvyQuit") +
                                                             std::to_string(QuitLineNumber()));
    if (auto* speech = _speech.Get()) speech->Show(false, BelvyFaceType::Neutral, line);
}

void UIPauseMenu::NextTipClicked() {
    Platform::Log::Message("Next Tip Clicked");
    // A tip is drawn and remembered even when the main panel is hidden; only the speaking is
    // skipped. OnInputTypeChanged later searches the remembered text for a button marker.
    auto [text, face] = _tipGenerator.NextTip();
    _currentTipText = text;
    auto* main = _panels[Main].Get();
    if (main && main->ActiveSelf())
        if (auto* speech = _speech.Get()) speech->Show(false, face, _currentTipText);
}

void UIPauseMenu::NextCategoryClicked() {
    _tipGenerator.NextCategory();
    RefreshCategoryLabel();
    NextTipClicked();
}

void UIPauseMenu::PreviousCategoryClicked() {
    _tipGenerator.PreviousCategory();
    RefreshCategoryLabel();
    NextTipClicked();
}

void UIPauseMenu::RefreshCategoryLabel() {
    auto* label = _categoryLabel.Get();
    if (!label) return;
    // Index -1 means no single category is picked, and the label then shows the text for all of
    // them.
    const std::string category = _tipGenerator.CurrentCategoryIndex() == -1
                                     ? Model::GameText::GetString("#pauseTipAll")
                                     : Model::GameText::GetString(_tipGenerator.CurrentCategoryKey());
    label->SetText(Model::GameText::GetString("#pauseMenuText6") + ": " + category);
}

void UIPauseMenu::ShowAndPlayCredits() {
    if (!_credits) return;
    // The main page stays visible behind the credits, so its group is made non-interactable until
    // OnCreditsQuit. The listener is added before the credits start, so their end cannot be
    // missed.
    if (auto* group = _mainPanelGroup.Get()) group->interactable = false;
    _creditsQuit = _credits->OnCreditsQuit.Subscribe([this] { OnCreditsQuit(); });
    _credits->ShowAndPlay();
}

void UIPauseMenu::OnCreditsQuit() {
    _creditsQuit.Reset();
    // The group has to take input again before anything on the page is selected below.
    if (auto* group = _mainPanelGroup.Get()) group->interactable = true;
    Top* top = Top::Instance();
    if (InputManager* input = top ? top->GetInputManager() : nullptr)
        if (auto* candidate = _nextTipCandidate.Get()) input->RegisterSelectable(candidate, true);
    // The keys go on from the button that opened the credits, as from every page of the menu.
    if (auto* events = Engine::UI::EventSystem::Current(); events && !events->CurrentSelectedGameObject())
        if (Engine::Transform* opener = GetTransform().Find("MainPanel/Credits"))
            events->SetSelectedGameObject(opener->GetGameObject());
}

void UIPauseMenu::ToggleDebugMenuClicked() {
    if (Top* top = Top::Instance()) top->ToggleDebugMenuVisibility();
}

void UIPauseMenu::BackToMainClicked() {
    if (_optionsOnly) {
        ResumeGameClicked();
        return;
    }
    GameSettings::Save();
    // Has to be read before OpenMainPanel, which switches the pages; afterwards it would return
    // the main panel itself.
    Engine::GameObject* from = ShownPanel();
    OpenMainPanel();
    // One level up lands on the button that led down, so a keyboard or pad player keeps their place.
    const char* opener = from == _panels[Options].Get()     ? "Options"
                         : from == _panels[Streaming].Get() ? "Streaming"
                         : from == _panels[QuitConfirm].Get() ? "Quit"
                                                              : nullptr;
    // The opener is null when the menu was on none of these three pages, and SelectOnPage then
    // leaves the selection alone.
    SelectOnPage(_panels[Main].Get(), opener);
}

void UIPauseMenu::BackToOptionsClicked() {
    // Read before the switch, for the same reason as in BackToMainClicked.
    const bool fromLanguage = ShownPanel() == _panels[Language].Get();
    OpenOptionsPanel();
    if (fromLanguage) SelectOnPage(_panels[Options].Get(), "Language");
}

// Finds the control by its name or path below the page. The page must already be active: a control
// on a hidden page is not active and enabled, and the call then does nothing. A missing name or a
// locked control is passed over in the same way.
void UIPauseMenu::SelectOnPage(Engine::GameObject* page, const char* name) {
    if (!page || !name) return;
    Engine::Transform* found = page->GetTransform().Find(name);
    auto* selectable = found ? found->GetGameObject()->GetComponent<Engine::UI::Selectable>() : nullptr;
    if (selectable && selectable->IsActiveAndEnabled() && selectable->IsInteractable()) selectable->Select();
}

// Runs once per menu. Whatever depends on the language or the scene and can change later is
// refreshed again by RenewTexts or UpdateLanguageLock.
void UIPauseMenu::Setup() {
    _setUp = true;
    _tipGenerator.Setup();
    RefreshCategoryLabel();
    InitializeVideoSettings();
    RefreshVolumeLabels();
    RefreshToggles();
    SetLanguageFlag();
    UpdateLanguageLock();
    if (auto* label = _versionLabel.Get()) label->SetText(Model::GameText::GetString("#pauseVersionText") + " " + Model::GameVersion::VersionNumber());
    if (auto* button = _debugMenuButton.Get()) button->SetActive(false);
    if (auto* button = _quitButton.Get()) button->SetActive(false);
}

void UIPauseMenu::RefreshToggles() {
    const GameSettings& settings = GameSettings::Current();
    // Set without notifying, or showing the stored value would run the toggle handlers as if the
    // player had clicked, muting or unmuting the music.
    if (auto* t = _licensedMusicToggle.Get()) t->SetIsOnWithoutNotify(settings.MuteLicensedMusic);
    if (auto* t = _hideUsernameToggle.Get()) t->SetIsOnWithoutNotify(settings.HideOnlineUsername);
}

void UIPauseMenu::MarkCurrentLanguage() {
    // The language's number is also the index of its mark and its button, so 2 lights the third
    // mark. A number outside 0 to 4 clears every mark and leaves the default selection unchanged.
    const auto current = static_cast<int>(GameSettings::Current().Language);
    for (int i = 0; i < 5; ++i)
        if (auto* mark = _languageMarks[i].Get()) mark->SetActive(i == current);
    // The page opens on the language in use.
    auto* page = _panels[Language].Get();
    auto* modal = page ? page->GetComponent<Engine::UI::ModalPanel>() : nullptr;
    if (modal && current >= 0 && current < 5) {
        modal->defaultSelection = _languageChoices[current].Get();
        // RenewTexts can call this while the page is on screen, too late for the default selection
        // to take effect on opening, so the button is selected directly.
        if (page->ActiveInHierarchy() && _languageChoices[current].Get())
            _languageChoices[current].Get()->Select();
    }
}

void UIPauseMenu::RenewTexts() {
    // Labels on hidden pages are included, so they are right when their page opens. The category
    // and frame rate texts are put together in code and need their own refresh below.
    for (UILabelLocalise* label : GetGameObject()->GetComponentsInChildren<UILabelLocalise>(true)) label->UpdateText();
    RefreshCategoryLabel();
    RefreshFrameRateLabel();
    SetLanguageFlag();
    MarkCurrentLanguage();
    // The hostess's tip is dealt again in the new language.
    if (auto* main = _panels[Main].Get(); main && main->ActiveSelf()) NextTipClicked();
}

void UIPauseMenu::SetLanguageFlag() {
    auto* image = _languageImage.Get();
    if (!image) return;
    const auto flag = static_cast<std::size_t>(GameSettings::Current().Language);
    // An index beyond the array or an empty sprite keeps the picture shown before. A negative
    // value turns into a huge unsigned one and is caught by the same test.
    if (flag < std::size(_flags) && _flags[flag]) image->sprite = _flags[flag];
}

// True on the title screen and in the main menu only; without a Top or a scene root the answer is
// no. ChangeLanguage relies on it to tell the main menu from other scenes.
bool UIPauseMenu::IsLanguageChangeAllowed() const {
    Top* top = Top::Instance();
    if (!top) return false;
    TitleSceneRoot* title = nullptr;
    if (top->TryGetSceneRoot(title, false)) return true;
    // The main menu's root object carries the scene's name, whichever root the menu is built with.
    SceneRoot* root = top->GetSceneRoot();
    return root && root->GetGameObject() && root->GetGameObject()->Name() == ShellScenes::MainMenuScene;
}

void UIPauseMenu::UpdateLanguageLock() {
    const bool allowed = IsLanguageChangeAllowed();
    if (auto* button = _languageButton.Get()) button->SetInteractable(allowed);
    if (auto* lock = _languageLock.Get()) lock->SetActive(!allowed);
    Engine::UI::Selectable* above = allowed ? _languageButton.Get() : nullptr;
    const bool mobile = display.IsMobile;
    Engine::UI::Selectable* besideLanguage[2] = {mobile ? _mobileNext.Get() : _pcNext.Get(),
                                                 mobile ? _mobilePrevious.Get() : _pcPrevious.Get()};
    // While the language button is locked, going up from the video controls leads nowhere instead
    // of landing on it. Only the controls of the current platform are linked.
    for (auto* selectable : besideLanguage)
        if (selectable) selectable->navigation.selectOnUp = above;
}

// Shows the stored numbers, not the ones asked for. The Change methods below pass the current
// volume plus the direction to the setter, so 5 with direction 1 asks for 6, and then call this,
// so the label follows whatever the setter kept.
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

// The mute takes effect at once, while the setting reaches storage with the next save.
void UIPauseMenu::OnToggleLicensedMusic(bool isOn) {
    GameSettings::Current().MuteLicensedMusic = isOn;
    if (isOn)
        LicensedMusicMuter::Mute();
    else
        LicensedMusicMuter::Unmute();
}

void UIPauseMenu::OnToggleHideOnlineUsername(bool isOn) { GameSettings::Current().HideOnlineUsername = isOn; }

// Keeps one mode per size, the one with the highest refresh rate, ordered from the fewest pixels
// to the most. From 1920 x 1080 at 60, 1280 x 720 at 60 and 1920 x 1080 at 144 it returns 1280 x
// 720 and then 1920 x 1080 at 144. On equal rates the first one stays.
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
        // The product is taken in long long so that large sizes cannot overflow an int. Sizes with
        // equal pixel counts keep their incoming order, as the sort is stable.
        return static_cast<long long>(a.Width) * a.Height < static_cast<long long>(b.Width) * b.Height;
    });
    return kept;
}

// Wraps the engine's screen calls in the form the settings work with. The callbacks ask the engine
// at each call, while IsMobile is read once here. The engine's refresh rate is a single number, so
// the denominator is 1.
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
    const bool mobile = display.IsMobile;
    if (auto* pc = _pcVideo.Get()) pc->SetActive(!mobile);
    if (auto* phone = _mobileVideo.Get()) phone->SetActive(mobile);
    // Links the language button above and the music button below to whichever video block is
    // visible, so keys and pad do not step into the hidden one.
    Engine::UI::Selectable* videoTop = mobile ? _mobileNext.Get() : _fullScreenToggle.Get();
    Engine::UI::Selectable* videoBottom = mobile ? _mobileApply.Get() : _fullScreenToggle.Get();
    if (auto* language = _languageButton.Get()) language->navigation.selectOnDown = videoTop;
    if (auto* music = _musicNext.Get()) music->navigation.selectOnUp = videoBottom;
    if (mobile) {
        if (_frameRateLabel.Get()) {
            // The choice starts from the stored setting and stays pending until
            // ApplyGraphicsSettings.
            _pendingBatterySaver = GameSettings::Current().BatterySaverMode;
            RefreshFrameRateLabel();
        }
        return;
    }
    _resolutions = FilterResolutions(display.Resolutions ? display.Resolutions() : std::vector<GameDisplay::Mode>{});
    _currentResolutionIndex = 0;
    GameSettings& settings = GameSettings::Current();
    auto indexOf = [&](int w, int h) {
        for (std::size_t i = 0; i < _resolutions.size(); ++i)
            if (_resolutions[i].Width == w && _resolutions[i].Height == h) return static_cast<int>(i);
        return -1;
    };
    // The saved size wins if the filtered list has it. Otherwise the screen's current size is
    // looked up and stored as the setting; if that is not listed either, index 0, the smallest
    // mode, stays selected and nothing is stored.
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
    if (auto* toggle = _fullScreenToggle.Get()) toggle->SetIsOnWithoutNotify(settings.FullScreen);
    RefreshResolutionLabel();
}

void UIPauseMenu::RefreshFrameRateLabel() {
    auto* label = _frameRateLabel.Get();
    if (!label) return;
    if (_pendingBatterySaver) {
        label->SetText(Model::GameText::GetString("#mobileFPSBatterySaver"));
        return;
    }
    // Rounded rather than cut off, so 59.94 is shown as 60. A rate that rounds to 0 or less falls
    // through to the text without a number.
    const int refresh = static_cast<int>(std::nearbyint(GameSettings::GetMaxRefreshRate(display)));
    if (refresh > 0) {
        std::string text = Model::GameText::GetString("#mobileFPSFullRefreshValue");
        if (auto at = text.find("@Refresh"); at != std::string::npos)
            text.replace(at, std::string("@Refresh").size(), std::to_string(refresh));
        label->SetText(text);
    } else {
        label->SetText(Model::GameText::GetString("#mobileFPSFullRefresh"));
    }
}

// There are only two choices, so either direction flips between them and the argument is ignored.
void UIPauseMenu::ChangeMobileFps(int) {
    _pendingBatterySaver = !_pendingBatterySaver;
    RefreshFrameRateLabel();
}

void UIPauseMenu::RefreshResolutionLabel() {
    if (_resolutions.empty()) return;
    // The index is valid whenever the list is not empty: InitializeVideoSettings picks a found
    // mode or 0, and ChangeResolution clamps it.
    const auto& mode = _resolutions[static_cast<std::size_t>(_currentResolutionIndex)];
    if (auto* label = _resolutionLabel.Get())
        label->SetText(std::to_string(mode.Width) + " x " + std::to_string(mode.Height));
}

void UIPauseMenu::ChangeResolution(int direction) {
    // Nothing to choose from: the stored resolution stays as it is.
    if (_resolutions.empty()) return;
    // Stops at both ends instead of wrapping: with three modes, index 2 and direction 1 stays at
    // 2.
    _currentResolutionIndex = std::clamp(_currentResolutionIndex + direction, 0,
                                         static_cast<int>(_resolutions.size()) - 1);
    const auto& mode = _resolutions[static_cast<std::size_t>(_currentResolutionIndex)];
    GameSettings::Current().SetResolution(mode.Width, mode.Height);
    RefreshResolutionLabel();
}

// Collects the choices into the settings, saves them, and only then applies them to the display. A
// phone takes the pending battery saver choice; elsewhere it is the full screen toggle and the
// selected resolution, which is left alone when the list is empty.
void UIPauseMenu::ApplyGraphicsSettings() {
    GameSettings& settings = GameSettings::Current();
    if (display.IsMobile) {
        settings.SetBatterySaverMode(_pendingBatterySaver);
    } else {
        if (auto* toggle = _fullScreenToggle.Get()) settings.SetFullScreen(toggle->IsOn());
    }
    if (!display.IsMobile && !_resolutions.empty()) {
        const auto& mode = _resolutions[static_cast<std::size_t>(_currentResolutionIndex)];
        settings.SetResolution(mode.Width, mode.Height);
    }
    GameSettings::Save();
    settings.ApplyGraphics(display);
}

void UIPauseMenu::ChangeLanguageButtonClicked(int languageIndex) {
    // Checked before the cast, so only the five languages the menu has buttons for get through.
    if (languageIndex < 0 || languageIndex > 4) return;
    ChangeLanguage(static_cast<Model::GameLanguage>(languageIndex));
}

// The setting changes in every scene, but the texts are reloaded only on the title screen and in
// the main menu. The title refreshes its labels in place, while the main menu closes the pause
// menu and is loaded afresh.
void UIPauseMenu::ChangeLanguage(Model::GameLanguage language) {
    Top* top = Top::Instance();
    TitleSceneRoot* title = nullptr;
    const bool onTitle = top && top->TryGetSceneRoot(title, false);
    const bool onMainMenu = !onTitle && IsLanguageChangeAllowed();
    GameSettings::Current().SetLanguage(language);
    // Elsewhere the button is locked; the choice is written with the next save.
    if (!onTitle && !onMainMenu) return;
    // The callback may run after the menu or the scene has gone, so it holds an object reference
    // and asks for Top again.
    Engine::ObjectRef<UIPauseMenu> self(this);
    Model::StringsLanguageLoader().LoadLanguage(language, [self, onMainMenu] {
        auto* menu = self.Get();
        Top* t = Top::Instance();
        if (onMainMenu) {
            // The menu lives on over the new main menu: its flag and labels follow the language too.
            if (menu) {
                menu->RenewTexts();
                // Resuming comes before the scene change: it restores the time scale, buses and
                // input, and saves the new language.
                menu->ResumeGameClicked();
            }
            // Every text of the main menu is built again in the new language.
            if (t) t->ChangeScene(PlayableSceneData::Find(ShellScenes::MainMenuSet));
            return;
        }
        TitleSceneRoot* root = nullptr;
        if (t && t->TryGetSceneRoot(root, false)) root->UpdateLocalisedLabels();
        // The menu stays open on its page, every label now in the chosen language.
        if (menu) menu->RenewTexts();
    });
}

// Reads the address from the settings once and keeps the result for the rest of the run, including
// an empty one. A missing file, broken JSON or a value that is not a string all give an empty
// string.
std::string UIPauseMenu::PrivacyPolicyAddress() {
    static const std::string address = [] {
        auto text = Platform::TextAssets::ReadNow("settings/links.json");
        if (!text) return std::string();
        // Exceptions are turned off, so malformed text yields a discarded value, which fails the
        // is_object test below.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || !json.contains("privacyPolicy") || !json["privacyPolicy"].is_string())
            return std::string();
        std::string value = json["privacyPolicy"].get<std::string>();
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: an address with plain http comes back empty.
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

// Tells whether the given transform lies within one of the pages or the credits, shown or not.
// Other objects under the menu do not count, and null is never inside. UICancelButton uses it to
// decide which buttons may answer while the menu is open.
bool UIPauseMenu::IsChildOf(const Engine::Transform* target) const {
    if (!target) return false;
    for (const auto& panel : _panels)
        if (auto* object = panel.Get(); object && target->IsChildOf(&object->GetTransform())) return true;
    if (auto* credits = _creditsObject.Get(); credits && target->IsChildOf(&credits->GetTransform())) return true;
    return false;
}

} // namespace QOVA
