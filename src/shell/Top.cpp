#include "shell/Top.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Wait.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "input/Controls.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/SimulateTouchOnlyInput.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveHelper.h"
#include "online/OnlineServiceFactory.h"
#include "platform/CommandLine.h"
#include "shell/BootSceneRoot.h"
#include "shell/LoadingScreenControl.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"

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
    Top* top = root->AddComponent<Top>();
    top->_inputManager = manager;
    top->_inputReader = reader;
    top->_vocalTools = vocalTools;
    top->_onlineManager = OnlineServiceFactory::Create();
    top->_runStartUp = runStartUp;
    if (runStartUp) {
        // Its own object, so that a duplicate manager destroying itself leaves the root alone.
        Engine::GameObject* data = Engine::GameObject::Create("OrvaDataSystemsManager", &root->GetTransform());
        top->_dataSystemsManager = data->AddComponent<OrvaDataSystemsManager>();
    }
    Engine::SceneManager::MarkPersistent(root);
    root->SetActive(true);
    return top;
}

void Top::AwakeInstance() {
    SetCurrent(this);
    _sceneLoader = std::make_unique<SceneLoader>(this);
    // The root lives for the whole run, so the pause toggle stays connected.
    if (_inputReader) _inputReader->OnPause.Subscribe([this] { TogglePauseMenu(); }).Detach();
    if (_runStartUp) StartUp();
}

void Top::DestroyInstance() {
    if (InputRoot::Current() == this) SetCurrent(nullptr);
}

void Top::StartUp() {
    SetupSettingsAndSound();
    if (_onlineManager) _onlineManager->Init();
    if (!_dataSystemsManager) return;
    _dataSystemsManager->Initialise();
    OrvaDataSystemsManager::CallbackAfterInitialised([this] { OnOrvaDataInitialised(); });
    HidePhoneAndCoins();
}

void Top::SetupSettingsAndSound() {
    Model::GameSettings::Load();
    // The game's sound groups, buses and mixer groups; groups without clips play a placeholder tone.
    if (Engine::AudioManager::LoadGroupsFile() == 0) Platform::Log::Warning("Audio: no sound groups were loaded.");
    Model::GameSettings& settings = Model::GameSettings::Current();
    _settingsSubscriptions = AudioVolumeHelper::FollowSettings(settings);
    AudioVolumeHelper::ApplySettings(settings);
}

void Top::OnOrvaDataInitialised() {
    SetInitialGameState();
    LoadFromBootScene();
}

void Top::SetInitialGameState() { Model::GameState::Set(std::make_shared<Model::GameState>()); }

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
    _pauseMenu->OpenPauseMenu();
}

void Top::SetupCommandLineSettings() {
    if (Platform::CommandLine::Has("-simulate-touch-only")) SimulateTouchOnlyInput::Enabled = true;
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
                Platform::Log::Warning("Scene " + scene->Name() + " holds a second main scene root (" + root->TypeName() +
                                       "); it is ignored and " + _sceneRoot->TypeName() + " stays the main root.");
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
