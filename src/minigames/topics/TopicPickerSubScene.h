#pragma once
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

// The stand-alone scene of a topic picker: the picker on the restaurant canvas, set up at the easy
// level and started at once. `TScene` names the scene and lays its picker out.
template <class TScene, class TGame>
class TopicPickerSubScene : public SubSceneRoot {
public:
    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override {
        SubSceneRoot::SceneLoaded(flow);
        MiniGameStandAlone::SetUpEasy(_miniGame.Get(), false);
    }
    TGame* Game() const { return _miniGame.Get(); }

    static void BuildScene(Engine::Scene& scene) { MiniGameStandAlone::BuildOnRestaurantCanvas<TScene>(scene); }

protected:
    void Awake() override { _miniGame = GetComponentInChildren<TGame>(true); }

private:
    Engine::ObjectRef<TGame> _miniGame;
};

} // namespace QOVA
