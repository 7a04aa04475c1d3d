#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "platform/EnumInfo.h"

namespace QOVA {

class CrossTheTilesMiniGame;

// One tile of the floor: closed, locked once safely stood on, or open to show a bad tile.
class CrossTheTilesTile : public Engine::Component, public Engine::UI::IDeselectHandler {
public:
    QOVA_NESTED_ENUM(TileType, Regular = 0, Start = 1, End = 2, Antechamber = 3)
    QOVA_NESTED_ENUM(TileState, Closed = 0, Locked = 1, Open = 2)

    Engine::ObjectRef<Engine::UI::Image> image;
    Engine::ObjectRef<Engine::UI::Image> overlay;
    Engine::ObjectRef<Engine::UI::Button> button;
    Engine::ObjectRef<Engine::GameObject> closedTile, lockedTile, openTile;

    void Setup(CrossTheTilesMiniGame* game, TileType type, TileState state);
    TileType Type() const { return _type; }
    TileState State() const { return _state; }
    void SetState(TileState state);
    bool IsCorrect() const { return _isCorrect; }
    void SetIsCorrect(bool correct);
    bool Visited() const { return _visited; }
    void SetVisited(bool visited) { _visited = visited; }
    bool IsBlinking() const { return _blinking; }
    void StartBlinking();
    void StopBlinking();
    bool IsInteractable() const { return button && button->Interactable(); }
    void SetInteractable(bool interactable);
    // While an antechamber tile fades away it is left alone.
    bool FadingOut() const { return _fadingOut; }
    void SetFadingOut(bool fading) { _fadingOut = fading; }
    void OnClicked();
    // The tile the piece stands on takes the focus only to hand it on; once it has moved away it is shut.
    void OnDeselect() override;

protected:
    void Update() override;

private:
    void RefreshSprites();
    void OnDebugModeChanged(bool on);
    Engine::Routine ShutWhenNoLongerSelected();

    Engine::ObjectRef<CrossTheTilesMiniGame> _game;
    Engine::Subscription _debugSubscription;
    TileType _type = TileType::Regular;
    TileState _state = TileState::Closed;
    bool _isCorrect = true;
    bool _visited = false;
    bool _blinking = false;
    bool _fadingOut = false;
};

} // namespace QOVA
