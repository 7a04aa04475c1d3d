#pragma once
#include <memory>
#include <string>

#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "platform/Event.h"
#include "shell/SceneRoot.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class LocationsSubSceneRoot;
class PlayableSceneData;
class UIButton;

// After the hostess's own match: the town scrolls past with the credits and the name of the next
// town; a click then starts the new game in that town, a level higher in prestige, back at the menu.
class CreditsSceneRoot : public SceneRoot {
public:
    static constexpr const char* SceneName = "Credits";
    static constexpr const char* Music = "music_custom_main_theme";

    std::shared_ptr<const PlayableSceneData> _mainMenuSceneData;
    Engine::ObjectRef<Engine::GameObject> _credits;
    Engine::ObjectRef<UIButton> _fullscreenButton;
    Engine::ObjectRef<Engine::GameObject> _thanksForPlayingText;
    float _thanksForPlayingTweenDuration = 0.5f;
    // Average speed of the town's front layer, which carries the credits, in world units a second.
    float _creditsScrollSpeed = 2;
    // Right edge of the credits' last column, on the front layer.
    float _creditsEnd = 0;
    static constexpr float CreditsStartX = 3.2f;
    static constexpr float CreditsEndMargin = 0.8f;

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneActivatedBeforeBegin() override;
    void SceneBegin() override;
    void SceneEnd() override;

    void OnCreditsFinished();
    // The click: the prestige, a save and the menu; taken once.
    void StartNewGame();
    const std::string& NewTownName() const { return _newTownName; }
    bool HasStartedNewGame() const { return _startedNewGame; }

    static void Register();

private:
    Engine::ObjectRef<LocationsSubSceneRoot> _locationsSubSceneRoot;
    Platform::Subscription _creditsFinished;
    std::string _newTownName;
    Engine::SoundHandle _music;
    bool _startedNewGame = false;
};

} // namespace QOVA
