/*
 * Assembles the persistent root object and passes calls on to the parts that do the work. Create
 * builds it inactive, hands the input classes, overlays, voices and online service to the parts
 * the constructor made, and only then activates it. AwakeInstance connects the pause input and the
 * UI hooks and, when asked, runs start-up; DestroyInstance takes the hooks back. The remaining
 * methods forward to the HUD, the tutorials, the save keeper, the scene changer or the static
 * start-up helpers, so their rules are kept there.
 */
#include "shell/Top.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "input/Controls.h"
#include "input/CursorController.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "online/OnlineServiceFactory.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/SaveKeeper.h"
#include "shell/SceneChanger.h"
#include "shell/ShellHud.h"
#include "shell/ShellOverlays.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "shell/pause/PauseMenuBuilder.h"
#include "shell/pause/UIPauseMenu.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIFader.h"
#include "ui/UIPearlsDisplay.h"
#include "ui/UIRootHooks.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

Top* Top::Create(bool runStartUp) {
    // A second call returns the existing root as it is and ignores `runStartUp`, so a root made
    // without start-up does not gain it here.
    if (Top* existing = Instance()) return existing;
    Engine::InputSystem::EnsureAttached();
    Engine::GameObject* root = Engine::GameObject::Create("Top");
    // Stays inactive until the fields below are filled. AwakeInstance reads them: run too early,
    // it would find no input reader and `_runStartUp` still false, and would skip both the pause
    // toggle and the start-up.
    root->SetActive(false);
    auto* playerInput = root->AddComponent<Engine::PlayerInput>();
    std::string error;
    auto actions = Engine::InputActionAsset::FromJson(Controls::DefinitionJson, &error);
    // A definition that cannot be read is logged, and the root is still built, with the empty
    // result handed to the player input.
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
    // The HUD and the other parts already exist here, because the constructor makes them; they do
    // not wait for AwakeInstance.
    top->_hud->SetFader(overlays.fader);
    if (overlays.coins) top->SetCoinsDisplay(overlays.coins->GetGameObject());
    if (overlays.pearls) top->SetPearlsDisplay(overlays.pearls->GetGameObject());
    top->SetPhoneButton(overlays.phoneButton);
    top->_inputManager = manager;
    top->_inputReader = reader;
    top->_vocalTools = vocalTools;
    top->_tutorials->SetVocalTools(vocalTools);
    top->_onlineManager = OnlineServiceFactory::Create();
    // The save keeper gets a plain pointer; the root keeps ownership of the service.
    top->_saves->SetOnlineManager(top->_onlineManager.get());
    top->_runStartUp = runStartUp;
    // Without start-up the root has neither a pause menu nor a data systems manager, so code that
    // reaches them through the root has to allow for null.
    if (runStartUp) top->SetPauseMenu(PauseMenuBuilder::Build(*root));
    if (runStartUp) {
        // Its own object, so that a duplicate manager destroying itself leaves the root alone.
        Engine::GameObject* data = Engine::GameObject::Create("OrvaDataSystemsManager", &root->GetTransform());
        top->_dataSystemsManager = data->AddComponent<OrvaDataSystemsManager>();
    }
    // Marked before activation, since activation can run the start-up, which leads on to scene
    // changes that the root has to outlast.
    Engine::SceneManager::MarkPersistent(root);
    root->SetActive(true);
    return top;
}

// The parts only keep what they are given; the input they read through the root is asked for at
// each call, since the root's input classes are set after it is made.
Top::Top()
    : _hud(std::make_unique<ShellHud>(*this)), _tutorials(std::make_unique<TutorialRunner>(*this)),
      _saves(std::make_unique<SaveKeeper>()),
      _scenes(std::make_unique<SceneChanger>(*this, *this, *_hud, OnNewSceneBegin)) {}

// Defined here because the header only forward-declares several of the parts, and unique_ptr needs
// the complete types to delete them. Members go in reverse order of declaration: the start-up
// first, then the scene changer and the save keeper, and the online service after them.
Top::~Top() = default;

// Expects Create to have filled the fields. The input root is set first and the start-up runs
// last, so that it finds the hooks and widget templates in place.
void Top::AwakeInstance() {
    SetCurrent(this);
    // The root lives for the whole run, so the pause toggle stays connected.
    if (_inputReader) _inputReader->OnPause.Subscribe([this] { TogglePauseMenu(); }).Detach();
    // The hostess's messages stop her voice-over when they are dismissed.
    UIRootHooks::SetBelvyVoiceOverStopper([this] {
        // The voices are looked up when the hook is called, not when it is set, so a root without
        // them just does nothing.
        if (_vocalTools) _vocalTools->StopBelvyVO();
    });
    // Tutorials shown through this hook have no finish callback, so whoever asks for one is not
    // told when it ends.
    UIRootHooks::SetTutorialShower([this](const std::string& key) { ShowTutorial(key); });
    UIWidgetTemplates::Register();
    if (_runStartUp) {
        _startUp = std::make_unique<RootStartUp>(RootStartUp::Parts{*this, *_hud, *_saves, *_scenes,
                                                                    _onlineManager.get(), _dataSystemsManager});
        _startUp->Run();
    }
}

// Both hooks hold `this`, so they are emptied before the root goes. The input root is cleared only
// while it is still this one, which leaves a successor's registration alone.
void Top::DestroyInstance() {
    UIRootHooks::SetBelvyVoiceOverStopper({});
    UIRootHooks::SetTutorialShower({});
    if (InputRoot::Current() == this) SetCurrent(nullptr);
}

bool Top::IsPauseMenuOpen() const { return _hud->IsPauseMenuOpen(); }
void Top::SetPauseMenu(PauseMenuControl* pauseMenu) { _hud->SetPauseMenu(pauseMenu); }
// The main scene root is asked for at each call and not stored, so after a scene change the HUD
// decides by the new root.
void Top::TogglePauseMenu() { _hud->TogglePauseMenu(GetSceneRoot()); }
void Top::OpenPauseMenu() { _hud->OpenPauseMenu(GetSceneRoot()); }

void Top::SetupCommandLineSettings() { RootStartUp::ApplyCommandLineSettings(); }
bool Top::HasScreenCommandLineSwitches() { return StartScreenMode::HasCommandLineSwitches(); }
// With a stored 1280x720 window and only "-screen-width 1920" given, the result is 1920x720, still
// windowed. A value such as "abc" is logged and leaves the stored width.
std::optional<Top::ScreenMode> Top::CommandLineScreenMode(const Model::GameSettings& settings) {
    return StartScreenMode::FromCommandLine(settings);
}
// The display comes by value because its callbacks are wrapped on the way: the switches' size
// takes the place of the stored one, and a frame rate of 0 or less is not passed on.
void Top::ApplyStartScreenMode(Model::GameSettings& settings, Model::GameDisplay display) {
    StartScreenMode::Apply(settings, std::move(display));
}

void Top::SetLoadingScreen(LoadingScreenControl* loadingScreen) { _scenes->SetLoadingScreen(loadingScreen); }
LoadingScreenControl* Top::LoadingScreen() const { return _scenes->LoadingScreen(); }
void Top::SetPhoneButton(Engine::GameObject* phoneButton) { _hud->SetPhoneButton(phoneButton); }
void Top::SetCoinsDisplay(Engine::GameObject* coinsDisplay) { _hud->SetCoinsDisplay(coinsDisplay); }
void Top::SetPearlsDisplay(Engine::GameObject* pearlsDisplay) { _hud->SetPearlsDisplay(pearlsDisplay); }
Engine::GameObject* Top::CoinsDisplay() const { return _hud->CoinsDisplay(); }
Engine::GameObject* Top::PhoneButton() const { return _hud->PhoneButton(); }
UIFader* Top::Fader() const { return _hud->Fader(); }
Engine::GameObject* Top::PearlsDisplay() const { return _hud->PearlsDisplay(); }
void Top::ShowPhoneAndCoins() { _hud->ShowPhoneAndCoins(); }
void Top::HidePhoneAndCoins() { _hud->HidePhoneAndCoins(); }

void Top::SetAchievementDisplay(AchievementDisplay* display) { _saves->SetAchievementDisplay(display); }
AchievementDisplay* Top::GetAchievementDisplay() const { return _saves->GetAchievementDisplay(); }
AchievementManager* Top::GetAchievementManager() const { return _saves->GetAchievementManager(); }
DailyChallengesManager* Top::GetDailyChallengesManager() const { return _saves->GetDailyChallengesManager(); }
OnlineLettersManager* Top::GetOnlineLettersManager() const { return _saves->GetOnlineLettersManager(); }
void Top::LoadSaveData(const Model::SaveData* saveData, const std::string& filename) {
    _saves->LoadSaveData(saveData, filename);
}
const std::string& Top::LoadedFilename() const { return _saves->LoadedFilename(); }
bool Top::SaveGame(const std::string& filename, bool updateLastSaveFile) {
    return _saves->SaveGame(filename, updateLastSaveFile);
}
bool Top::SaveGame() { return _saves->SaveGame(); }

void Top::SetTutorialDisplay(TutorialMessageDisplay* display) { _tutorials->SetDisplay(display); }
TutorialMessageDisplay* Top::GetTutorialDisplay() const { return _tutorials->Display(); }
void Top::ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished) {
    _tutorials->ShowTutorial(tutorialKey, std::move(onTutorialFinished));
}
void Top::SetupPlayerGameTextSymbolProcessors() { RootStartUp::SetupPlayerGameTextSymbolProcessors(); }

SceneLoader* Top::GetSceneLoader() const { return _scenes->Loader(); }
SceneRoot* Top::GetSceneRoot() const { return _scenes->MainRoot(); }
std::vector<SubSceneRoot*> Top::SubSceneRoots() const { return _scenes->SubRoots(); }
bool Top::IsChangingScene() const { return _scenes->IsChangingScene(); }
void Top::ChangeScene(const std::shared_ptr<const PlayableSceneData>& sceneData) { _scenes->ChangeScene(sceneData); }

} // namespace QOVA
