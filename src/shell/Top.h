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
#include "shell/PauseMenuControl.h"
#include "shell/PlayableSceneData.h"
#include "shell/RootStartUp.h"
#include "shell/SceneLoader.h"
#include "shell/SceneRoot.h"
#include "shell/StartScreenMode.h"
#include "shell/SubSceneRoot.h"
#include "shell/TutorialRunner.h"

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
class SaveKeeper;
class SceneChanger;
class ShellHud;
class VocalTools;

// The game's one persistent root object; every screen reaches it through Instance(). It owns the
// input reader and manager, the voices and the online service, and the parts that each do one job:
// start-up, the HUD with the pause menu, the tutorials, the current game and its save, and the
// scene change. It forwards to them.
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

    void SetPauseMenu(PauseMenuControl* pauseMenu);
    // Resumes when the pause menu is open; otherwise opens it unless click-through input is suppressed.
    void TogglePauseMenu();
    // Opens the pause menu unless click-through input is suppressed; on the title only once its
    // animation is done, elsewhere only while the phone button shows.
    void OpenPauseMenu();
    // "-simulate-touch-only" on the command line switches touch-only simulation on.
    void SetupCommandLineSettings();

    // The screen switches replace the stored window mode for one run; each takes a value.
    static constexpr const char* ScreenFullScreenSwitch = StartScreenMode::FullScreenSwitch;
    static constexpr const char* ScreenWidthSwitch = StartScreenMode::WidthSwitch;
    static constexpr const char* ScreenHeightSwitch = StartScreenMode::HeightSwitch;
    static constexpr int MaxScreenSide = StartScreenMode::MaxScreenSide;
    using ScreenMode = StartScreenMode::Mode;
    static bool HasScreenCommandLineSwitches();
    // With any screen switch: the stored mode with the switches' values over it; nothing without one.
    static std::optional<ScreenMode> CommandLineScreenMode(const Model::GameSettings& settings);
    // At start: the stored resolution and full-screen choice (kept in the allowed ratios), or this
    // run's switches in their place.
    static void ApplyStartScreenMode(Model::GameSettings& settings, Model::GameDisplay display);

    // Shared overlays register themselves here; each may be missing.
    void SetLoadingScreen(LoadingScreenControl* loadingScreen);
    LoadingScreenControl* LoadingScreen() const;
    void SetPhoneButton(Engine::GameObject* phoneButton);
    void SetCoinsDisplay(Engine::GameObject* coinsDisplay);
    void SetPearlsDisplay(Engine::GameObject* pearlsDisplay);
    Engine::GameObject* CoinsDisplay() const;
    Engine::GameObject* PhoneButton() const;
    // The full-screen fade screens share; none when the root was made without its overlays.
    UIFader* Fader() const;
    Engine::GameObject* PearlsDisplay() const;
    OrvaDataSystemsManager* DataSystemsManager() const { return _dataSystemsManager; }
    // Character voices and the hostess's voice-over.
    VocalTools* GetVocalTools() const { return _vocalTools; }
    // The online service, made with the root for the whole run; start-up calls its Init.
    OnlineManager* GetOnlineManager() const { return _onlineManager.get(); }

    // The achievement and challenge pop-up; the managers made for each game state announce through it.
    void SetAchievementDisplay(AchievementDisplay* display);
    AchievementDisplay* GetAchievementDisplay() const;
    // The hostess's top message, which shows the tutorials.
    void SetTutorialDisplay(TutorialMessageDisplay* display);
    TutorialMessageDisplay* GetTutorialDisplay() const;

    // The managers of the current game state, made anew whenever a game state becomes current.
    AchievementManager* GetAchievementManager() const;
    DailyChallengesManager* GetDailyChallengesManager() const;
    OnlineLettersManager* GetOnlineLettersManager() const;

    // Makes the save's game current, or starts a new game without one; the slot becomes `filename`.
    void LoadSaveData(const Model::SaveData* saveData, const std::string& filename);

    // Shows the tutorial key, then key+"a", key+"b", ... up to the first letter without a text,
    // once per save; `onTutorialFinished` runs after the last line (at once when already seen).
    void ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished = {});
    // "@PlayerFirstName" and "@playerfirstname": the current player's first name.
    static void SetupPlayerGameTextSymbolProcessors();
    static constexpr const char* UnnamedPlayer = RootStartUp::UnnamedPlayer;
    static constexpr const char* TutorialTable = TutorialRunner::TutorialTable;

    // Show or hide the phone button and the coin counter; the pearl counter is left alone.
    void ShowPhoneAndCoins();
    void HidePhoneAndCoins();

    // The slot of the current game; empty until a game is loaded or saved.
    const std::string& LoadedFilename() const;
    // Writes the current game to the slot; false (logged) when it could not.
    bool SaveGame(const std::string& filename, bool updateLastSaveFile);
    // To the loaded slot, or "Temp" before any, always moving the last-save pointer.
    bool SaveGame();

    bool StartedFromTitleScene() const { return true; }
    bool StartedFromRootScene() const { return true; }

    // Scene state.
    SceneLoader* GetSceneLoader() const;
    SceneRoot* GetSceneRoot() const;
    std::vector<SubSceneRoot*> SubSceneRoots() const;
    bool IsChangingScene() const;
    // Raised with the new main root at the end of every change that found one.
    Engine::Event<SceneRoot*> OnNewSceneBegin;

    // Replaces the main scene by the set behind the loading screen; input stays frozen until
    // the new main root has begun. Refused (logged) while another change runs.
    void ChangeScene(const std::shared_ptr<const PlayableSceneData>& sceneData);

    // The current main root when its type is exactly T (a derived type does not match).
    template <class T>
    bool TryGetSceneRoot(T*& root, bool errorOnFail = true) const {
        root = nullptr;
        SceneRoot* current = GetSceneRoot();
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

    InputManager* _inputManager = nullptr;
    InputReader* _inputReader = nullptr;
    OrvaDataSystemsManager* _dataSystemsManager = nullptr;
    VocalTools* _vocalTools = nullptr;
    // Before the current game's managers, which hold on to it.
    std::unique_ptr<OnlineManager> _onlineManager;
    bool _runStartUp = false;

    std::unique_ptr<ShellHud> _hud;
    std::unique_ptr<TutorialRunner> _tutorials;
    std::unique_ptr<SaveKeeper> _saves;
    std::unique_ptr<SceneChanger> _scenes;
    std::unique_ptr<RootStartUp> _startUp;
};

} // namespace QOVA
