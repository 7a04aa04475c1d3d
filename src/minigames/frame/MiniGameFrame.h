#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "input/InputType.h"
#include "shell/ISceneLoadedCallback.h"
#include "ui/UICheatButton.h"

namespace QOVA::Model {
class Player;
}

namespace Engine::UI {
class RectTransform;
}

namespace QOVA {

// Small null-safe helpers several games share.
namespace MiniGameHelpers {
void SetActive(Engine::GameObject* object, bool active);
void SetActive(Engine::Component* component, bool active);
Engine::GameObject* ObjectOf(Engine::Component* component);
Engine::UI::RectTransform* RectOf(Engine::Component* component);
// The input in use; mouse and keyboard before the input manager is up.
InputType CurrentInputType();
bool IsGamepad();
} // namespace MiniGameHelpers

// What every mini-game shares whatever its parameter record: the paid hint, input for the hint
// action, show and hide, and dimming the restaurant behind it. `MiniGameObject<T>` adds the record.
class MiniGameFrame : public Engine::Component, public ISceneLoadedCallback {
public:
    // The action that buys the hint, as its prompt is written in a text.
    static constexpr const char* CheatPrompt = "@Gameplay/Cheat";

    static constexpr float DarkenAlpha = 0.6f;
    static constexpr float DarkenSeconds = 0.25f;

    // The button also shows the hint's key or pad button, which buys the same hint from anywhere in the game.
    void SetCheatButton(UICheatButton* button);
    UICheatButton* CheatButton() const { return _cheatButton.Get(); }
    void SetCheatCost(std::int32_t cost) { _cheatCost = cost; }
    std::int32_t CheatCost() const { return _cheatCost; }
    // -1 means unlimited.
    void SetTimesCanCheat(std::int32_t times) { _timesCanCheat = times; }
    std::int32_t TimesCanCheat() const { return _timesCanCheat; }
    std::int32_t CheatCount() const { return _cheatCount; }

    virtual bool CanCheat() const;
    virtual bool CanCheatInner() const { return _canCheatInner; }
    virtual void SetCanCheatInner(bool value);

    void OnSceneLoaded() override {}
    virtual void Show(bool animate);
    virtual void Hide();
    virtual void OnCheat();

    bool OnCheatAttempt();
    void FadeInDarkenBackground();
    void FadeOutDarkenBackground();

protected:
    // Resets the hint count, takes the current player and arms the hint button.
    void FrameSetup();
    virtual void SubscribeInput();
    virtual void UnsubscribeInput();
    virtual void OnCheatApplied() = 0;
    void OnDisable() override { UnsubscribeInput(); }
    void ApplyCheat();
    void RefreshCheatButton();

    Model::Player* _player = nullptr;
    std::int32_t _cheatCount = 0;
    std::int32_t _timesCanCheat = 0;

private:
    Engine::ObjectRef<UICheatButton> _cheatButton;
    std::int32_t _cheatCost = 20;
    bool _canCheatInner = true;
    Engine::Subscription _cheatInput;
};

} // namespace QOVA
