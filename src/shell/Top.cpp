#include "shell/Top.h"

#include <cerrno>
#include <cstdlib>

#include "characters/CharacterSecretModeHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Wait.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "input/Controls.h"
#include "input/CursorController.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/SimulateTouchOnlyInput.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "online/DailyChallengesManager.h"
#include "online/OnlineLettersManager.h"
#include "online/OnlineServiceFactory.h"
#include "platform/CommandLine.h"
#include "shell/BootSceneRoot.h"
#include "shell/ISceneLoadedCallback.h"
#include "shell/LoadingScreenControl.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/ShellOverlays.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/achievements/AchievementDisplay.h"
#include "shell/achievements/AchievementManager.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "shell/pause/PauseMenuBuilder.h"
#include "shell/pause/UIPauseMenu.h"
#include "shell/social/SocialManager.h"
#include "shell/title/TitleSceneRoot.h"
#include "ui/BelvyFace.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIFader.h"
#include "ui/UIPearlsDisplay.h"
#include "ui/UIRootHooks.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
constexpr const char* HoldingScene = "Empty";
constexpr const char* TitleScene = "Title";
} // namespace

Top* Top::Create(bool runStartUp) {
    if (Top* existing = Instance()) return existing;
    Engine::InputSystem::EnsureAttached();
    Engine::GameObject* root = Engine::GameObject::Create("Top");
    root->SetActive(false);
    auto* playerInput = root->AddComponent<Engine::PlayerInput>();
    std::string error;
    auto actions = Engine::InputActionAsset::FromJson(Controls::DefinitionJson, &error);
    if (!actions) Platform::Log::Error("Top: " + error);
    playerInput->SetActions(std::move(actions));
    auto* manager = root->AddComponent<InputManager>();
    manager->SetPlayerInput(playerInput);
    auto* reader = root->AddComponent<InputReader>();
    // Binds the one-shot sound table when the root starts, before any screen plays an event.
    root->AddComponent<OneShotAudio>();
    auto* vocalTools = root->AddComponent<VocalTools>();
    // The shared overlays are in place before the start-up calls their scene-loaded callbacks.
    ShellOverlays::Built overlays;
    if (runStartUp) {
        overlays = ShellOverlays::Build(*root);
        // The game's own pointer for mouse players; hidden under a pad or touch.
        root->AddComponent<CursorController>()->UseGamePictures();
    }
    Top* top = root->AddComponent<Top>();
    top->_fader = overlays.fader;
    if (overlays.coins) top->SetCoinsDisplay(overlays.coins->GetGameObject());
    if (overlays.pearls) top->SetPearlsDisplay(overlays.pearls->GetGameObject());
    top->SetPhoneButton(overlays.phoneButton);
    top->_inputManager = manager;
    top->_inputReader = reader;
    top->_vocalTools = vocalTools;
    top->_onlineManager = OnlineServiceFactory::Create();
    top->_runStartUp = runStartUp;
    if (runStartUp) top->SetPauseMenu(PauseMenuBuilder::Build(*root));
    if (runStartUp) {
        // Its own object, so that a duplicate manager destroying itself leaves the root alone.
        Engine::GameObject* data = Engine::GameObject::Create("OrvaDataSystemsManager", &root->GetTransform());
        top->_dataSystemsManager = data->AddComponent<OrvaDataSystemsManager>();
    }
    Engine::SceneManager::MarkPersistent(root);
    root->SetActive(true);
    return top;
}

Top::Top() = default;
Top::~Top() = default;

void Top::AwakeInstance() {
    SetCurrent(this);
    _sceneLoader = std::make_unique<SceneLoader>(this);
    // The root lives for the whole run, so the pause toggle stays connected.
    if (_inputReader) _inputReader->OnPause.Subscribe([this] { TogglePauseMenu(); }).Detach();
    // The hostess's messages stop her voice-over when they are dismissed.
    UIRootHooks::SetBelvyVoiceOverStopper([this] {
        if (_vocalTools) _vocalTools->StopBelvyVO();
    });
    UIRootHooks::SetTutorialShower([this](const std::string& key) { ShowTutorial(key); });
    UIWidgetTemplates::Register();
    if (_runStartUp) StartUp();
}

void Top::DestroyInstance() {
    UIRootHooks::SetBelvyVoiceOverStopper({});
    UIRootHooks::SetTutorialShower({});
    if (InputRoot::Current() == this) SetCurrent(nullptr);
}

void Top::StartUp() {
    // Each step is logged, so a start-up that stops part way shows where.
    auto step = [](const char* name) { Platform::Log::Message(std::string("Start-up: ") + name); };
    SetupCommandLineSettings();
    step("settings and sound buses");
    SetupSettingsAndSound();
    step("model log");
    Model::Logger::Instance().Log("Model log joined to the game log");
    step("random seed");
    VXToolbox::RandomToolbox::ResetSeed(0, 0);
    step("social platform");
    SocialManager::Initialise();
    step("online service");
    if (_onlineManager) _onlineManager->Init();
    if (_dataSystemsManager) {
        step("data systems");
        _dataSystemsManager->Initialise();
        OrvaDataSystemsManager::CallbackAfterInitialised([this] { OnOrvaDataInitialised(); });
    }
    step("scene callbacks");
    CallSceneLoadedCallbacks();
    HidePhoneAndCoins();
}

void Top::CallSceneLoadedCallbacks() {
    for (ISceneLoadedCallback* callback : GetComponentsInChildren<ISceneLoadedCallback>(true))
        callback->OnSceneLoaded();
}

void Top::SetupSettingsAndSound() {
    Model::GameSettings::Load();
    // The game's sound groups, buses and mixer groups; groups without clips play a placeholder tone.
    if (Engine::AudioManager::LoadGroupsFile() == 0) Platform::Log::Warning("Audio: no sound groups were loaded.");
    Model::GameSettings& settings = Model::GameSettings::Current();
    // A first run keeps the display it started on.
    if (!settings.HasSavedResolution) {
        settings.SetResolution(Engine::Screen::Width(), Engine::Screen::Height());
        settings.SetFullScreen(Engine::Screen::FullScreen());
        Model::GameSettings::Save();
    }
    // The window opens at a default size; the player's stored mode (or this run's switches) replaces it.
    ApplyStartScreenMode(settings, UIPauseMenu::EngineDisplay());
    _settingsSubscriptions = AudioVolumeHelper::FollowSettings(settings);
    AudioVolumeHelper::ApplySettings(settings);
}

void Top::OnOrvaDataInitialised() {
    SetInitialGameState();
    SetupPlayerGameTextSymbolProcessors();
    CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode::None);
    if (Engine::GameObject* coins = _coinsDisplay.Get())
        if (auto* display = coins->GetComponent<UICoinsDisplay>()) display->Setup();
    if (Engine::GameObject* pearls = _pearlsDisplay.Get())
        if (auto* display = pearls->GetComponent<UIPearlsDisplay>()) display->SetupPearls();
    LoadFromBootScene();
}

void Top::SetInitialGameState() { MakeGameStateCurrent(std::make_shared<Model::GameState>()); }

void Top::MakeGameStateCurrent(std::shared_ptr<Model::GameState> state) {
    Model::GameState::Set(std::move(state));
    CreateManagerSet();
}

void Top::CreateManagerSet() {
    // The old managers go first, so nothing of theirs still listens to the game state.
    _achievementManager.reset();
    _dailyChallengesManager.reset();
    _onlineLettersManager.reset();
    _achievementManager = std::make_unique<AchievementManager>(_achievementDisplay);
    _achievementManager->Initialise();
    if (!_onlineManager) return;
    _dailyChallengesManager = std::make_unique<DailyChallengesManager>(
        *_onlineManager, [this] { SaveGame(); }, _achievementDisplay);
    _dailyChallengesManager->Initialise();
    _onlineLettersManager = std::make_unique<OnlineLettersManager>(*_onlineManager);
}

void Top::SetAchievementDisplay(AchievementDisplay* display) {
    _achievementDisplay = display;
    if (_achievementManager) _achievementManager->SetDisplay(display);
    if (_dailyChallengesManager) _dailyChallengesManager->SetDisplay(display);
}

void Top::LoadSaveData(const Model::SaveData* saveData, const std::string& filename) {
    if (saveData && saveData->gameState) {
        MakeGameStateCurrent(saveData->gameState);
    } else {
        // A record without a game is a new game too, never a missing current state.
        if (saveData) Platform::Log::Warning("Save " + filename + " holds no game; starting a new game.");
        MakeGameStateCurrent(std::make_shared<Model::GameState>());
    }
    _loadedFilename = filename;
}

void Top::SetupPlayerGameTextSymbolProcessors() {
    auto firstName = [](std::string& buffer, std::size_t index) {
        const auto& state = Model::GameState::Current();
        buffer.insert(index, state ? state->Player.FirstName : std::string(UnnamedPlayer));
    };
    Model::GameText::AddSymbolProcessor("@PlayerFirstName", firstName);
    Model::GameText::AddSymbolProcessor("@playerfirstname", firstName);
}

namespace {

std::shared_ptr<SpreadsheetTable> TutorialTableOrNull() {
    return SpreadsheetDatabase::Instance().GetTable(Top::TutorialTable);
}

// The row whose first cell is the key; -1 without one.
int TutorialRow(const SpreadsheetTable* table, const std::string& key) {
    if (!table) return -1;
    for (int i = 0; i < table->Length(); ++i)
        if (!table->Item(i).empty() && table->Item(i)[0] == key) return i;
    return -1;
}

std::string TutorialCell(const SpreadsheetTable* table, const std::string& key, const char* column) {
    int row = TutorialRow(table, key);
    if (row < 0) return {};
    int col = table->GetColumnIndexByName(column);
    const auto& cells = table->Item(row);
    return col >= 0 && col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : std::string();
}

std::string GetFinalTutorialKey(const SpreadsheetTable* table, const std::string& key, InputType inputType) {
    if (inputType == InputType::MouseKeyboard || TutorialCell(table, key, "hasInputVariant").empty()) return key;
    if (inputType == InputType::Gamepad) return key + "_alt02";
    if (inputType == InputType::Touch) return key + "_alt01";
    return key;
}

BelvyFaceType GetBelvyFace(const SpreadsheetTable* table, const std::string& key) {
    if (TutorialRow(table, key) < 0) return BelvyFaceType::Neutral;
    return BelvyFace::GetExpressionFromString(TutorialCell(table, key, "belvyface"));
}

BelvyMessagePosition GetPosition(const SpreadsheetTable* table, const std::string& key) {
    return TutorialCell(table, key, "position") == "bottom" ? BelvyMessagePosition::Bottom : BelvyMessagePosition::Top;
}

bool HasText(const std::string& key) {
    auto text = Model::GameText::GetStringOrNull(key);
    return text && !text->empty();
}

} // namespace

void Top::ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished) {
    const auto& state = Model::GameState::Current();
    if (!state || state->Tutorial.HasSeenMessage(tutorialKey)) {
        if (onTutorialFinished) onTutorialFinished();
        return;
    }
    state->Tutorial.SetMessageSeen(tutorialKey);
    auto table = TutorialTableOrNull();
    const InputType input = _inputManager ? _inputManager->CurrentInputType() : InputType::MouseKeyboard;
    const std::string finalKey = GetFinalTutorialKey(table.get(), tutorialKey, input);
    Platform::Log::Message("DTK: " + finalKey);
    const bool anotherLineFollows = HasText(tutorialKey + "a");
    ShowTutorialLine(
        finalKey, Model::GameText::ReplaceSymbols(Model::GameText::GetString(finalKey)),
        [this, tutorialKey, onTutorialFinished] {
            CheckNextTutorialMessageOrFinish(tutorialKey, 'a', onTutorialFinished);
        },
        anotherLineFollows);
}

void Top::CheckNextTutorialMessageOrFinish(std::string tutorialKey, char letter,
                                           std::function<void()> onTutorialFinished) {
    auto table = TutorialTableOrNull();
    const InputType input = _inputManager ? _inputManager->CurrentInputType() : InputType::MouseKeyboard;
    const std::string finalKey = GetFinalTutorialKey(table.get(), tutorialKey + letter, input);
    auto text = Model::GameText::GetStringOrNull(finalKey);
    const std::string shown = text ? Model::GameText::ReplaceSymbols(*text) : std::string();
    // The letters stop at 'z', so a table with every letter still ends.
    if (shown.empty() || letter >= 'z') {
        if (onTutorialFinished) onTutorialFinished();
        return;
    }
    const bool anotherLineFollows = HasText(tutorialKey + static_cast<char>(letter + 1));
    ShowTutorialLine(
        finalKey, shown,
        [this, tutorialKey, letter, onTutorialFinished] {
            CheckNextTutorialMessageOrFinish(tutorialKey, static_cast<char>(letter + 1), onTutorialFinished);
        },
        anotherLineFollows);
}

void Top::ShowTutorialLine(const std::string& finalKey, const std::string& text, std::function<void()> onFinished,
                           bool anotherLineFollows) {
    auto table = TutorialTableOrNull();
    const BelvyFaceType face = GetBelvyFace(table.get(), finalKey);
    if (_tutorialDisplay) {
        _tutorialDisplay->ShowMessage(face, text, GetPosition(table.get(), finalKey), std::move(onFinished),
                                      anotherLineFollows);
    } else {
        // Nobody to show it: the chain goes on so the caller is still called back.
        Platform::Log::Warning("Tutorial " + finalKey + " has no message display; skipped.");
        if (_vocalTools) _vocalTools->PlayBelvyVoice(face, finalKey);
        if (onFinished) onFinished();
        return;
    }
    if (_vocalTools) _vocalTools->PlayBelvyVoice(face, finalKey);
}

void Top::LoadFromBootScene() {
    Platform::Log::Message("Trying to load from boot scene");
    BootSceneRoot* boot = Engine::SceneManager::FindObjectOfType<BootSceneRoot>(true);
    _bootRoot = boot;
    if (!boot) return;
    const auto& first = boot->FirstSceneToLoad();
    Platform::Log::Message("Loading first boot scene " + (first ? first->Name() : std::string("(none)")));
    ChangeScene(first);
}

bool Top::IsPauseMenuOpen() const { return _pauseMenu && _pauseMenu->IsPauseMenuActiveAndEnabled(); }

void Top::TogglePauseMenu() {
    if (!_pauseMenu) return;
    if (IsPauseMenuOpen()) {
        _pauseMenu->ResumeGame();
        return;
    }
    if (_inputReader && _inputReader->IsClickthroughInputSuppressionActive()) return;
    OpenPauseMenu();
}

void Top::OpenPauseMenu() {
    if (!_pauseMenu) return;
    if (_inputReader && _inputReader->IsClickthroughInputSuppressionActive()) return;
    TitleSceneRoot* title = nullptr;
    if (TryGetSceneRoot(title, false)) {
        if (!title->IsAnimationDone()) return;
    } else if (!_phoneButton.Get() || !_phoneButton.Get()->ActiveInHierarchy()) {
        return;
    }
    _pauseMenu->OpenPauseMenu();
}

void Top::SetupCommandLineSettings() {
    if (Platform::CommandLine::Has("-simulate-touch-only")) SimulateTouchOnlyInput::Enabled = true;
}

bool Top::HasScreenCommandLineSwitches() {
    return Platform::CommandLine::Has(ScreenFullScreenSwitch) || Platform::CommandLine::Has(ScreenWidthSwitch) ||
           Platform::CommandLine::Has(ScreenHeightSwitch);
}

std::optional<Top::ScreenMode> Top::CommandLineScreenMode(const Model::GameSettings& settings) {
    if (!HasScreenCommandLineSwitches()) return std::nullopt;
    ScreenMode mode{settings.ResolutionWidth, settings.ResolutionHeight, settings.FullScreen};
    // A value that is not a number in range is reported and the stored value kept.
    auto read = [](const char* name, int low, int high, int& into) {
        auto value = Platform::CommandLine::ValueOf(name);
        if (!value) return;
        char* end = nullptr;
        errno = 0;
        long number = std::strtol(value->c_str(), &end, 10);
        if (value->empty() || *end != '\0' || errno == ERANGE || number < low || number > high) {
            Platform::Log::Warning(std::string(name) + " needs a whole number from " + std::to_string(low) + " to " +
                                   std::to_string(high) + ", not '" + *value + "'; the stored value is kept.");
            return;
        }
        into = static_cast<int>(number);
    };
    int fullScreen = mode.fullScreen ? 1 : 0;
    read(ScreenFullScreenSwitch, 0, 1, fullScreen);
    read(ScreenWidthSwitch, 1, MaxScreenSide, mode.width);
    read(ScreenHeightSwitch, 1, MaxScreenSide, mode.height);
    mode.fullScreen = fullScreen != 0;
    return mode;
}

void Top::ApplyStartScreenMode(Model::GameSettings& settings, Model::GameDisplay display) {
    if (auto mode = CommandLineScreenMode(settings)) {
        // The switches hold for this run only: the stored choice is applied through them, never replaced.
        auto set = std::move(display.SetResolution);
        if (set && mode->width > 0 && mode->height > 0)
            display.SetResolution = [set, m = *mode](int, int, bool) { set(m.width, m.height, m.fullScreen); };
        else
            display.SetResolution = nullptr;
    }
    // "No particular rate" leaves the engine's own pace at start; battery saving still lowers it.
    if (auto rate = std::move(display.SetTargetFrameRate))
        display.SetTargetFrameRate = [rate](int fps) {
            if (fps > 0) rate(fps);
        };
    settings.ApplyGraphics(display);
}

void Top::SetPhoneButton(Engine::GameObject* phoneButton) { _phoneButton = phoneButton; }
void Top::SetCoinsDisplay(Engine::GameObject* coinsDisplay) { _coinsDisplay = coinsDisplay; }
void Top::SetPearlsDisplay(Engine::GameObject* pearlsDisplay) { _pearlsDisplay = pearlsDisplay; }

void Top::SetObjectActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

void Top::ShowPhoneAndCoins() {
    SetObjectActive(_phoneButton, true);
    SetObjectActive(_coinsDisplay, true);
}

void Top::HidePhoneAndCoins() {
    SetObjectActive(_phoneButton, false);
    SetObjectActive(_coinsDisplay, false);
}

bool Top::SaveGame(const std::string& filename, bool updateLastSaveFile) {
    _loadedFilename = filename;
    return Model::SaveHelper::SaveGame(filename, updateLastSaveFile, Model::SaveHelper::SlotExtension);
}

bool Top::SaveGame() { return SaveGame(_loadedFilename.empty() ? std::string("Temp") : _loadedFilename, true); }

std::vector<SubSceneRoot*> Top::SubSceneRoots() const {
    std::vector<SubSceneRoot*> roots;
    for (const auto& ref : _subSceneRoots)
        if (SubSceneRoot* root = ref.Get()) roots.push_back(root);
    return roots;
}

void Top::ChangeScene(const std::shared_ptr<const PlayableSceneData>& sceneData) {
    if (!sceneData) {
        Platform::Log::Error("Tried to change scene without a scene set.");
        return;
    }
    // Frozen input keeps the player from asking twice; code can still ask, and is refused.
    if (_isChangingScene) {
        Platform::Log::Warning("Scene change to " + sceneData->Name() + " refused: another scene change is running.");
        return;
    }
    std::vector<std::string> names;
    sceneData->AddScenesToList(names);
    _isChangingScene = true;
    // An inactive root starts nothing (logged); it must not stay marked as changing.
    if (!StartRoutine(ChangeSceneRoutine(std::move(names))).IsValid()) _isChangingScene = false;
}

Engine::Routine Top::UnloadRootScene(Engine::ObjectRef<SceneRoot> root) {
    SceneRoot* r = root.Get();
    if (!r) co_return;
    r->SceneEnd();
    if (!root.Get() || !r->GetGameObject()->GetScene()) co_return;
    co_await _sceneLoader->UnloadScene(r->GetGameObject()->GetScene()->Name());
}

void Top::MakeMainRoot(SceneRoot* root) {
    _sceneRoot = root;
    if (Engine::Scene* scene = root->GetGameObject()->GetScene()) Engine::SceneManager::SetActiveScene(scene);
}

void Top::FindSceneRoots() {
    // Newest scene first; one root per scene, on the first top-level object that carries one.
    for (int i = Engine::SceneManager::SceneCount() - 1; i >= 0; --i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        for (Engine::GameObject* object : scene->RootObjects()) {
            SceneRoot* root = object->GetComponent<SceneRoot>();
            if (!root) continue;
            if (auto* sub = object->GetComponent<SubSceneRoot>()) {
                _subSceneRoots.emplace_back(sub);
            } else if (!_sceneRoot.Get()) {
                MakeMainRoot(root);
            } else {
                Platform::Log::Warning("Scene " + scene->Name() + " holds a second main scene root (" +
                                       root->TypeName() + "); it is ignored and " + _sceneRoot->TypeName() +
                                       " stays the main root.");
            }
            break;
        }
    }
}

Engine::Routine Top::ChangeSceneRoutine(std::vector<std::string> sceneNames) {
    if (_inputManager) _inputManager->FreezeInput();
    HidePhoneAndCoins();

    bool toTitle = false;
    for (const auto& name : sceneNames)
        if (name == TitleScene) toTitle = true;
    if (!toTitle && _loadingScreen) {
        _loadingScreen->Show(false);
        auto showing = [this] { return !_loadingScreen || _loadingScreen->State() == LoadingScreenState::Showing; };
        if (!showing()) co_await Engine::Wait::Until(showing);
    }

    _sceneLoader->LoadScene(HoldingScene);
    co_await _sceneLoader->WhileBusy();
    if (Engine::Scene* holding = Engine::SceneManager::GetSceneByName(HoldingScene))
        Engine::SceneManager::SetActiveScene(holding);

    co_await UnloadRootScene(_sceneRoot);
    for (const auto& sub : std::vector<Engine::ObjectRef<SubSceneRoot>>(_subSceneRoots))
        co_await UnloadRootScene(Engine::ObjectRef<SceneRoot>(sub.Get()));
    co_await _sceneLoader->WhileBusy();

    _sceneRoot.Reset();
    _subSceneRoots.clear();
    Engine::Assets::ReleaseUnused();

    for (const auto& name : sceneNames) {
        if (name.empty()) continue; // logged when the set was read
        if (Engine::SceneManager::IsLoaded(name)) {
            Platform::Log::Message("Scene " + name + " already in Editor, skipping load.");
            continue;
        }
        _sceneLoader->LoadScene(name);
    }
    co_await _sceneLoader->WhileBusy();

    if (BootSceneRoot* boot = _bootRoot.Get()) {
        // Loaded before the loader existed, so the loader does not know it.
        if (Engine::Scene* bootScene = boot->GetGameObject()->GetScene(); bootScene && !bootScene->IsPersistent())
            co_await Engine::SceneManager::UnloadSceneAsync(bootScene);
        _bootRoot.Reset();
    }

    FindSceneRoots();

    if (_sceneRoot.Get()) co_await SceneRoot::WaitForSceneLoad(_sceneRoot);
    for (const auto& sub : std::vector<Engine::ObjectRef<SubSceneRoot>>(_subSceneRoots)) {
        co_await SceneRoot::WaitForSceneLoad(Engine::ObjectRef<SceneRoot>(sub.Get()));
        if (!_sceneRoot.Get() && sub.Get()) MakeMainRoot(sub.Get());
    }

    _sceneLoader->UnloadScene(HoldingScene);

    if (_loadingScreen && _loadingScreen->State() == LoadingScreenState::Showing) {
        auto shownLongEnough = [this] { return !_loadingScreen || _loadingScreen->HasBeenShownForMinimumTime(); };
        if (!shownLongEnough()) co_await Engine::Wait::Until(shownLongEnough);
        if (_loadingScreen) _loadingScreen->Hide();
    }

    if (SceneRoot* root = _sceneRoot.Get()) root->SceneActivatedBeforeBegin();

    auto hidden = [this] { return !_loadingScreen || _loadingScreen->State() == LoadingScreenState::Hidden; };
    if (!hidden()) co_await Engine::Wait::Until(hidden);

    if (SceneRoot* root = _sceneRoot.Get()) {
        root->SceneBegin();
        if (_sceneRoot.Get()) OnNewSceneBegin.Invoke(root);
    }
    _isChangingScene = false;
    if (_inputManager) _inputManager->UnfreezeInput();
}

} // namespace QOVA
