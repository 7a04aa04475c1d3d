#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/story/StoryContext.h"
#include "date/dilemmas/DatingDilemmaStoryHandler.h"
#include "engine/GameObject.h"
#include "minigames/frame/DilemmaMiniGameHost.h"
#include "platform/Log.h"

namespace QOVA {

// The host of one mini-game type inside a dilemma: it takes the game from the loaded template
// (anywhere below its root), places it beside the restaurant, and shows it when the story asks.
template <class TGame>
class DatingDilemmaMiniGameStoryHandler : public DatingDilemmaStoryHandler {
public:
    using Params = typename TGame::Params;

    TGame* MiniGame() const { return _host.MiniGame(); }
    Engine::GameObject* LoadedObject() const { return _loadedObject.Get(); }
    // True from the moment the game is shown with a completion waiting until it completes.
    bool AwaitingMiniGame() const override { return _awaiting; }

    void SetupLoadedAsset(Engine::GameObject* loadedObject) override {
        _host.SetupLoadedGameObjectAsset(loadedObject);
        if (!_loadedObject) _loadedObject = loadedObject;
    }
    void Cleanup() override {
        DatingDilemmaStoryHandler::Cleanup();
        _host.Cleanup();
        _awaiting = false;
    }

protected:
    // The game; when it never loaded, logs and follows "Fail" so the date goes on.
    TGame* GameOrFail(OrvaData::StoryContext& context) {
        TGame* game = MiniGame();
        if (!game) {
            Platform::Log::Error("Dilemma " + StoryName() + " has no mini-game to play; following Fail.");
            context.GoToNamedOutput("Fail");
        }
        return game;
    }
    // The loaded template and the game's own object are switched on.
    void ActivateMiniGame() {
        if (auto* loaded = _loadedObject.Get()) loaded->SetActive(true);
        if (TGame* game = MiniGame()) game->GetGameObject()->SetActive(true);
    }
    void DeactivateMiniGame() {
        if (auto* loaded = _loadedObject.Get()) loaded->SetActive(false);
    }
    Params VenueParams() const {
        Params params;
        params.Difficulty = CurrentVenueDifficulty();
        return params;
    }
    void ShowMiniGame() {
        ActivateMiniGame();
        if (TGame* game = MiniGame()) game->Show(true);
    }
    void SetAwaiting(bool awaiting) { _awaiting = awaiting; }
    // A follower that also marks the game as no longer awaited.
    OutputFollower AwaitResult(OrvaData::StoryContext& context, bool sameNodeOnly = true) {
        _awaiting = true;
        OutputFollower follow = FollowerFor(context, sameNodeOnly);
        Engine::ObjectRef<DatingDilemmaStoryHandler> self(this);
        return [self, follow](const std::string& output) {
            if (auto* handler = self.Get()) static_cast<DatingDilemmaMiniGameStoryHandler*>(handler)->_awaiting = false;
            follow(output);
        };
    }
    // The game's completion: the output `outputFor` names is followed; none leaves the story at
    // its node (`outputFor` logs why when it should).
    template <class OutputFor>
    auto Completion(OrvaData::StoryContext& context, OutputFor outputFor, bool sameNodeOnly = true) {
        OutputFollower follow = AwaitResult(context, sameNodeOnly);
        return [follow, outputFor](auto... args) {
            if (std::optional<std::string> output = outputFor(args...)) follow(*output);
        };
    }
    // A result outside the game's enumeration: logged on the story, which stays where it is.
    static void UnexpectedResult(OrvaData::StoryContext* context, const std::string& story, int value) {
        const std::string text = "Unexpected minigame result in " + story + ": " + std::to_string(value);
        if (context)
            context->LogError(text, false);
        else
            Platform::Log::Error(text);
    }

private:
    // The game sits on its template's root or, for a game built under its own canvas, below it.
    class Host : public DilemmaMiniGameHost {
    public:
        TGame* MiniGame() const { return _game.Get(); }

    protected:
        void RememberMiniGame(Engine::GameObject* loadedRoot) override {
            if (_game) return;
            _game = loadedRoot->template GetComponent<TGame>();
            if (!_game) _game = loadedRoot->template GetComponentInChildren<TGame>(true);
        }

    private:
        Engine::ObjectRef<TGame> _game;
    };
    Host _host;
    Engine::ObjectRef<Engine::GameObject> _loadedObject;
    bool _awaiting = false;
};

} // namespace QOVA
