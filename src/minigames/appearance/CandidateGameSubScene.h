#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "minigames/appearance/AppearanceGameSubScene.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/kit/AppearanceGameKit.h"

namespace QOVA {

// The stand-alone scene of a look game played on the candidate alone: the candidate on screen until a
// tap, then the game at the easy level. `TScene` names the scene and lays its game out.
template <class TScene, class TGame>
class CandidateGameSubScene : public AppearanceGameSubScene {
public:
    TGame* Game() const { return _game.Get(); }
    // The candidate shown before the game and the tap that starts it.
    void SetOnScreenCandidate(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        SetIntro(rig, mirror, button);
    }

    // The candidate on screen first, the game over it, and the tap to start on top of both.
    static void BuildSceneOf(Engine::Scene& scene, Platform::Color backing, const std::string& caption) {
        const AppearanceGameKit::SceneCanvas made = AppearanceGameKit::MakeSceneCanvas(scene, TScene::SceneName,
                                                                                       backing);
        AppearanceGameKit::Figure onScreen = AppearanceGameKit::MakeFigure(made.canvas, "OnScreenCandidate", {0, 0},
                                                                           {700, 900}, 2);
        TScene::BuildGame(made.canvas);
        UIFullscreenButton* button = AppearanceGameKit::TapToStart(made.canvas, caption);
        made.root->AddComponent<TScene>()->SetOnScreenCandidate(onScreen.rig, onScreen.mirror, button);
        made.root->SetActive(true);
    }

protected:
    void Awake() override { _game = GetComponentInChildren<TGame>(true); }

    // Sets the game up with the candidate, then shows it at once, or on the tap when the candidate is
    // shown first; `onTap` runs on the tap (the scene still there) before the candidate is hidden.
    void PlayWithCandidate(std::function<void(TGame&)> onTap = {}) {
        TGame* game = _game.Get();
        if (!game) return;
        TakeStateCandidate();
        CharacterMiniGameParams params;
        params.Difficulty = Model::Difficulty::Easy;
        params.Character = _candidate;
        game->Setup(params);
        if (!ShowCandidateFirst()) {
            HideIntro(1);
            game->Show(false);
            return;
        }
        Engine::ObjectRef<CandidateGameSubScene> self(this);
        _fullscreenButton->AssignOnClick([self, onTap] {
            TGame* g = self ? self->_game.Get() : nullptr;
            if (!g) return;
            if (onTap) onTap(*g);
            self->HideIntro(1);
            g->Show(true);
        });
    }

    Engine::ObjectRef<TGame> _game;
};

} // namespace QOVA
