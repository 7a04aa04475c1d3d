#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "input/InputRoot.h"
#include "model/dates/DateVenue.h"
#include "model/state/GameSettings.h"
#include "online/OnlineManager.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneLoader.h"
#include "shell/SceneRoot.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class PlayerInput;
} // namespace Engine

namespace QOVA::Model {
class GameState;
class SaveData;
} // namespace QOVA::Model

namespace QOVA {

class AchievementDisplay;
class AchievementManager;
class BootSceneRoot;
class DailyChallengesManager;
class InputManager;
class OnlineLettersManager;
class TutorialMessageDisplay;
class UIFader;
class InputReader;
class LoadingScreenControl;
class OrvaDataSystemsManager;
class VocalTools;

// What the root needs of the pause menu; the pause menu registers itself with the root.
class PauseMenuControl {
public:
    virtual ~PauseMenuControl() = default;
    virtual bool IsPauseMenuActiveAndEnabled() const = 0;
    virtual void OpenPauseMenu() = 0;
    virtual void ResumeGame() = 0;
};

// The game's one persistent root object: it owns the input reader and manager, the scene loader
// and the scene state, starts the data systems and changes scene sets; every screen reaches it
// through Instance().
class Top : public Engine::SingleInstance<Top>, public InputRoot {
public:
    // Builds the persistent root with its player input, input manager, input reader and scene
    // loader. With `runStartUp` it also brings the data up and, once they are ready, makes a new
    // game and changes to the boot scene's first scene set.
    static Top* Create(bool runStartUp = false);
    Top();
    ~Top() override;

    InputManager* GetInputManager() const override { return _inputManager; }
    InputReader* GetInputReader() const override { return _inputReader; }
    bool IsPauseMenuOpen() const override;

    void SetPauseMenu(PauseMenuControl* pauseMenu) { _pauseMenu = pauseMenu; }
    // Resumes when the pause menu is open; otherwise opens it unless click-through input is suppressed.
    void TogglePauseMenu();
    // Opens the pause menu unless click-through input is suppressed; on the title only once its
    // animation is done, elsewhere only while the phone button shows.
    void OpenPauseMenu();
    // "-simulate-touch-only" on the command line switches touch-only simulation on.
    void SetupCommandLineSettings();

    // The screen switches replace the stored window mode for one run; each takes a value.
    static constexpr const char* ScreenFullScreenSwitch = "-screen-fullscreen";
    static constexpr const char* ScreenWidthSwitch = "-screen-width";
    static constexpr const char* ScreenHeightSwitch = "-screen-height";
    static constexpr int MaxScreenSide = 16384;
    struct ScreenMode {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
    };
    static bool HasScreenCommandLineSwitches();
    // With any screen switch: the stored mode with the switches' values over it; nothing without one.
    static std::optional<ScreenMode> CommandLineScreenMode(const Model::GameSettings& settings);
    // At start: the stored resolution and full-screen choice (kept in the allowed ratios), or this
    // run's switches in their place.
    static void ApplyStartScreenMode(Model::GameSettings& settings, Model::GameDisplay display);

    // Shared overlays register themselves here; each may be missing.
    void SetLoadingScreen(LoadingScreenControl* loadingScreen) { _loadingScreen = loadingScreen; }
    LoadingScreenControl* LoadingScreen() const { return _loadingScreen; }
    void SetPhoneButton(Engine::GameObject* phoneButton);
    void SetCoinsDisplay(Engine::GameObject* coinsDisplay);
    void SetPearlsDisplay(Engine::GameObject* pearlsDisplay);
    Engine::GameObject* CoinsDisplay() const { return _coinsDisplay.Get(); }
    Engine::GameObject* PhoneButton() const { return _phoneButton.Get(); }
    // The full-screen fade screens share; none when the root was made without its overlays.
    UIFader* Fader() const { return _fader.Get(); }
    Engine::GameObject* PearlsDisplay() const { return _pearlsDisplay.Get(); }
    OrvaDataSystemsManager* DataSystemsManager() const { return _dataSystemsManager; }
    // Character voices and the hostess's voice-over.
    VocalTools* GetVocalTools() const { return _vocalTools; }
    // The online service, made with the root for the whole run; start-up calls its Init.
    OnlineManager* GetOnlineManager() const { return _onlineManager.get(); }

    // The achievement and challenge pop-up; the managers made for each game state announce through it.
    void SetAchievementDisplay(AchievementDisplay* display);
    AchievementDisplay* GetAchievementDisplay() const { return _achievementDisplay; }
    // The hostess's top message, which shows the tutorials.
    void SetTutorialDisplay(TutorialMessageDisplay* display) { _tutorialDisplay = display; }
    TutorialMessageDisplay* GetTutorialDisplay() const { return _tutorialDisplay; }

    // The managers of the current game state, made anew whenever a game state becomes current.
    AchievementManager* GetAchievementManager() const { return _achievementManager.get(); }
    DailyChallengesManager* GetDailyChallengesManager() const { return _dailyChallengesManager.get(); }
    OnlineLettersManager* GetOnlineLettersManager() const { return _onlineLettersManager.get(); }

    // Makes the save's game current, or starts a new game without one; the slot becomes `filename`.
    void LoadSaveData(const Model::SaveData* saveData, const std::string& filename);

    // Shows the tutorial key, then key+"a", key+"b", ... up to the first letter without a text,
    // once per save; `onTutorialFinished` runs after the last line (at once when already seen).
    void ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished = {});
    // "@PlayerFirstName" and "@playerfirstname": the current player's first name.
    static void SetupPlayerGameTextSymbolProcessors();
    static constexpr const char* UnnamedPlayer = "UnnamedPlayer";
    static constexpr const char* TutorialTable = "belvy_tutorials";

    // Show or hide the phone button and the coin counter; the pearl counter is left alone.
    void ShowPhoneAndCoins();
    void HidePhoneAndCoins();

    // The slot of the current game; empty until a game is loaded or saved.
    const std::string& LoadedFilename() const { return _loadedFilename; }
    // Writes the current game to the slot; false (logged) when it could not.
    bool SaveGame(const std::string& filename, bool updateLastSaveFile);
    // To the loaded slot, or "Temp" before any, always moving the last-save pointer.
    bool SaveGame();

    bool StartedFromTitleScene() const { return true; }
    bool StartedFromRootScene() const { return true; }

    // Scene state.
    SceneLoader* GetSceneLoader() const { return _sceneLoader.get(); }
    SceneRoot* GetSceneRoot() const { return _sceneRoot.Get(); }
    std::vector<SubSceneRoot*> SubSceneRoots() const;
    bool IsChangingScene() const { return _isChangingScene; }
    // Raised with the new main root at the end of every change that found one.
    Engine::Event<SceneRoot*> OnNewSceneBegin;

    // Replaces the main scene by the set behind the loading screen; input stays frozen until
    // the new main root has begun. Refused (logged) while another change runs.
    void ChangeScene(const std::shared_ptr<const PlayableSceneData>& sceneData);

    // The current main root when its type is exactly T (a derived type does not match).
    template <class T>
    bool TryGetSceneRoot(T*& root, bool errorOnFail = true) const {
        root = nullptr;
        SceneRoot* current = _sceneRoot.Get();
        if (current && typeid(*current) == typeid(T))
            root = static_cast<T*>(current);
        else if (errorOnFail)
            Platform::Log::Error("Failed to cast current Scene Root to type " + FullName<T>());
        return root != nullptr;
    }
    // The first sub-root, in list order, whose type is exactly T.
    template <class T>
    bool TryGetSubSceneRoot(T*& subRoot, bool errorOnFail = true) const {
        subRoot = nullptr;
        for (SubSceneRoot* candidate : SubSceneRoots())
            if (typeid(*candidate) == typeid(T)) {
                subRoot = static_cast<T*>(candidate);
                return true;
            }
        if (errorOnFail) Platform::Log::Error("Failed to find loaded SubSceneRoot of type " + FullName<T>());
        return false;
    }

    // Developer-menu calls of other screens; there is no developer menu, so they do nothing.
    void TogglePerformanceMenu() {}
    void AddDebugMenuItem(const std::string&, const std::string&, std::function<void()>) {}
    void AddModalItem(const std::string&, std::function<void()>) {}
    void RemoveDebugMenuCategory(const std::string&) {}
    void ToggleDebugMenuVisibility() {}
    void HideDebugModal() {}
    void ClearDebugModal() {}
    void ShowDebugModal(const std::string&) {}
    void ShowModal(const std::string&, const std::vector<std::pair<std::string, std::function<void()>>>&) {}
    void ShowRestaurantPicker(std::function<void(Model::DateVenue)>) {}

protected:
    void AwakeInstance() override;
    void DestroyInstance() override;

private:
    template <class T>
    static std::string FullName() {
        return Platform::DottedTypeName(Platform::EnumDetail::RawTypeName<T>());
    }
    void StartUp();
    void SetupSettingsAndSound();
    void OnOrvaDataInitialised();
    void SetInitialGameState();
    void MakeGameStateCurrent(std::shared_ptr<Model::GameState> state);
    void CreateManagerSet();
    void CallSceneLoadedCallbacks();
    void ShowTutorialLine(const std::string& finalKey, const std::string& text, std::function<void()> onFinished,
                          bool anotherLineFollows);
    void CheckNextTutorialMessageOrFinish(std::string tutorialKey, char letter,
                                          std::function<void()> onTutorialFinished);
    void LoadFromBootScene();
    Engine::Routine ChangeSceneRoutine(std::vector<std::string> sceneNames);
    Engine::Routine UnloadRootScene(Engine::ObjectRef<SceneRoot> root);
    void FindSceneRoots();
    void MakeMainRoot(SceneRoot* root);
    static void SetObjectActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active);

    InputManager* _inputManager = nullptr;
    InputReader* _inputReader = nullptr;
    PauseMenuControl* _pauseMenu = nullptr;
    LoadingScreenControl* _loadingScreen = nullptr;
    OrvaDataSystemsManager* _dataSystemsManager = nullptr;
    VocalTools* _vocalTools = nullptr;
    std::unique_ptr<OnlineManager> _onlineManager;
    AchievementDisplay* _achievementDisplay = nullptr;
    TutorialMessageDisplay* _tutorialDisplay = nullptr;
    std::unique_ptr<AchievementManager> _achievementManager;
    std::unique_ptr<DailyChallengesManager> _dailyChallengesManager;
    std::unique_ptr<OnlineLettersManager> _onlineLettersManager;
    std::vector<Platform::Subscription> _settingsSubscriptions;
    Engine::ObjectRef<Engine::GameObject> _phoneButton;
    Engine::ObjectRef<Engine::GameObject> _coinsDisplay;
    Engine::ObjectRef<Engine::GameObject> _pearlsDisplay;
    Engine::ObjectRef<UIFader> _fader;
    bool _runStartUp = false;

    std::string _loadedFilename;
    std::unique_ptr<SceneLoader> _sceneLoader;
    Engine::ObjectRef<SceneRoot> _sceneRoot;
    std::vector<Engine::ObjectRef<SubSceneRoot>> _subSceneRoots;
    Engine::ObjectRef<BootSceneRoot> _bootRoot;
    bool _isChangingScene = false;
};

} // namespace QOVA
