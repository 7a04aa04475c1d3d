/*
 * Implements one floor tile: which face it shows, its debug tint, its blinking and its clicks.
 * Setup ties it to the game, after which clicks go to the game's MoveToTile and debug changes come
 * back through a subscription. The tile decides no moves itself.
 */
#include "minigames/memory/CrossTheTilesTile.h"

#include "engine/Wait.h"
#include "engine/ui/EventSystem.h"
#include "minigames/memory/CrossTheTilesMiniGame.h"

namespace QOVA {

void CrossTheTilesTile::Setup(CrossTheTilesMiniGame* game, TileType type, TileState state) {
    _game = game;
    // The callbacks capture a reference that they test before use, not a bare this, so one that
    // fires after the tile is gone does nothing.
    Engine::ObjectRef<CrossTheTilesTile> self(this);
    _debugSubscription = game ? game->OnDebugModeChanged.Subscribe([self](bool on) {
        if (self) self->OnDebugModeChanged(on);
    })
                              : Engine::Subscription{};
    // Every tile starts out correct, which also clears a red tint left from an earlier round. Bad
    // tiles have to be marked after Setup.
    SetIsCorrect(true);
    _type = type;
    _visited = false;
    _fadingOut = false;
    SetState(state);
    if (button) {
        Engine::ObjectRef<CrossTheTilesTile> ref(this);
        button->onClick.SetListener([ref] {
            if (ref) ref->OnClicked();
        });
    }
}

void CrossTheTilesTile::SetState(TileState state) {
    _state = state;
    RefreshSprites();
}

void CrossTheTilesTile::RefreshSprites() {
    if (!closedTile || !lockedTile || !openTile) return;
    // The closed face stays on under the locked one, so a locked tile has both active. Only Open
    // hides it.
    closedTile->SetActive(_state != TileState::Open);
    lockedTile->SetActive(_state == TileState::Locked);
    openTile->SetActive(_state == TileState::Open);
}

void CrossTheTilesTile::SetIsCorrect(bool correct) {
    _isCorrect = correct;
    // In debug mode the tint follows a change of correctness at once, without waiting for the next
    // event.
    if (CrossTheTilesMiniGame* game = _game.Get(); game && game->IsDebugMode())
        OnDebugModeChanged(true);
    else if (image)
        image->SetColor(Platform::Color::White());
}

void CrossTheTilesTile::OnDebugModeChanged(bool on) {
    if (image) image->SetColor(on && !_isCorrect ? Platform::Color{1, 0, 0, 1} : Platform::Color::White());
}

void CrossTheTilesTile::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void CrossTheTilesTile::StartBlinking() {
    if (overlay) overlay->GetGameObject()->SetActive(true);
    _blinking = true;
}

void CrossTheTilesTile::StopBlinking() {
    if (overlay) overlay->GetGameObject()->SetActive(false);
    _blinking = false;
}

void CrossTheTilesTile::OnClicked() {
    if (CrossTheTilesMiniGame* game = _game.Get()) game->MoveToTile(this);
}

void CrossTheTilesTile::OnDeselect() {
    CrossTheTilesMiniGame* game = _game.Get();
    if (game && game->CurrentTile() == this && GetGameObject()->ActiveInHierarchy())
        StartRoutine(ShutWhenNoLongerSelected());
}

// Checks once a frame until the selection has moved to something else, then makes the tile
// unclickable. Without an event system it shuts straight away.
Engine::Routine CrossTheTilesTile::ShutWhenNoLongerSelected() {
    Engine::GameObject* self = GetGameObject();
    while (auto* events = Engine::UI::EventSystem::Current()) {
        if (events->CurrentSelectedGameObject() != self) break;
        co_await Engine::Wait::NextFrame();
    }
    SetInteractable(false);
}

void CrossTheTilesTile::Update() {
    if (!_blinking) return;
    CrossTheTilesMiniGame* game = _game.Get();
    if (!game) return;
    const float scale = game->GlobalScale();
    GetTransform().SetLocalScale({scale, scale, 1});
    // Antechamber tiles pulse in size only and leave their overlay's colour alone.
    if (_type != TileType::Antechamber && overlay) overlay->SetColor({1, 1, 1, game->GlobalBlinkAlpha()});
}

} // namespace QOVA
