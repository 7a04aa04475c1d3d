/*
 * Runs a crossing of a tile grid in which some tiles are secretly wrong, from an antechamber
 * beside the first column to the last column. Parts and tuning come first, then Setup lays out the
 * round and Show reveals it. A step goes through MoveToTile and LandOnTile; a correct tile leads
 * to AfterMoveToTileFinished, which offers the next moves or starts the ending, while a wrong one
 * costs a life and sends the piece back. Win and loss both finish through
 * ShowResultLabelAndEndGame and EndGame. Tweens and delayed calls hold ObjectRefs and test them
 * before use.
 */
#include "minigames/memory/CrossTheTilesMiniGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/progression/Player.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIResultLabel.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIStrikesDisplay.h"

namespace QOVA {

namespace {
constexpr const char* CrossTheTilesPrefix = "[CrossTheTiles] ";
using TileType = CrossTheTilesTile::TileType;
using TileState = CrossTheTilesTile::TileState;

using MiniGameHelpers::RectOf;
} // namespace

// The rows and columns read here must multiply to the number of board tiles in Parts, or
// TryInitializeTilesMap refuses the board: 4 rows of 8 columns need exactly 32 tiles.
CrossTheTilesTuning CrossTheTilesTuning::Load(const std::string& address) {
    CrossTheTilesTuning tuning;
    MiniGameTuningReader read(CrossTheTilesPrefix, address);
    using T = CrossTheTilesTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"maxLives", &T::maxLives, 1, 5},
        {"jackpotCoins", &T::jackpotCoins, 1, 30},
        {"startRow", &T::startRow, 0, 3},
        {"rows", &T::rows, 2, 12},
        {"columns", &T::columns, 3, 12},
        {"tileOffset", &T::tileOffset},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(read, tuning, fields);
    return tuning;
}

// Remembers the background's full width now, because HideAntechamber later shrinks it and Setup
// needs the first width to restore it for a replay.
void CrossTheTilesMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    if (auto* background = parts.background) _backgroundWidth = background->SizeDelta().x;
}

// The cheat limits go to the frame at once, while the grid size, lives and start row are read by
// Setup. Call this before Setup for a round to use the new values.
void CrossTheTilesMiniGame::SetTuning(const CrossTheTilesTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// The board stays hidden until Show turns it on.
void CrossTheTilesMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (auto* board = _parts.board) board->SetActive(false);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
}

// A cheat needs something to reveal, so at least one unvisited wrong tile must touch the player's
// tile, on top of the frame's own conditions. The count is renewed whenever the neighbours are
// worked out and after a cheat.
bool CrossTheTilesMiniGame::CanCheat() const { return _notVisitedBadTilesAround > 0 && MiniGameFrame::CanCheat(); }

// Keeps the result and the strikes in step with the lives. With 3 lives at the start, dropping to
// 2 shows 1 strike and leaves the result at Success; reaching 0 shows 3 strikes and turns it to
// Fail.
void CrossTheTilesMiniGame::SetLives(int lives) {
    _lives = lives;
    _result = lives <= 0 ? CrossTheTilesResult::Fail : CrossTheTilesResult::Success;
    if (auto* strikes = _parts.strikesDisplay) strikes->SetStrikes(_tuning.maxLives - _lives);
}

bool CrossTheTilesMiniGame::IsNarrowAspectRatio() const {
    Engine::Camera* camera = _camera.Get();
    // Without a camera or with a zero pixel height there is no ratio to compute, so the screen
    // counts as wide. Otherwise 1024x768 (1.33) is narrow and 1920x1080 (1.78) is not.
    if (!camera || camera->PixelHeight() <= 0) return false;
    return static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight()) < 1.6f;
}

// Searches the whole map and returns map coordinates, where column 0 is the antechamber and board
// columns start at 1. A null tile or one that is not in the map gives a default-built Position.
CrossTheTilesMiniGame::Position CrossTheTilesMiniGame::GetTilePosition(const Tile* tile) const {
    if (!tile) return {};
    for (std::size_t r = 0; r < _tilesMap.size(); ++r)
        for (std::size_t c = 0; c < _tilesMap[r].size(); ++c)
            if (_tilesMap[r][c] == tile) return {static_cast<int>(r), static_cast<int>(c)};
    return {};
}

// Columns run up to and including the tuning's count, since the map has one extra column for the
// antechamber. An empty slot, such as row 0 of column 0, also counts as out of bounds, so TileAt
// returns null for it and callers need a single check.
bool CrossTheTilesMiniGame::IsWithinBounds(int row, int column) const {
    return row >= 0 && row < _tuning.rows && column >= 0 && column <= _tuning.columns &&
           row < static_cast<int>(_tilesMap.size()) &&
           column < static_cast<int>(_tilesMap[static_cast<std::size_t>(row)].size()) &&
           _tilesMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != nullptr;
}

CrossTheTilesTile* CrossTheTilesMiniGame::TileAt(int row, int column) const {
    return IsWithinBounds(row, column) ? _tilesMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                                       : nullptr;
}

bool CrossTheTilesMiniGame::TryInitializeTilesMap() {
    const int rows = _tuning.rows, columns = _tuning.columns;
    // Cleared before the size check, so a mismatch leaves an empty map. TileAt then finds nothing
    // and PopulateBoard returns early.
    _tilesMap.clear();
    if (static_cast<int>(_parts.tiles.size()) != rows * columns) {
        Platform::Log::Error(fmt::format("Tiles count ({0}) does not match grid dimensions ({1}x{2}).",
                                         _parts.tiles.size(), rows, columns));
        return false;
    }
    // The slots start as null, and each row is one wider than the board. With 8 columns the map
    // has indices 0 to 8: 0 for the antechamber, 1 for the Start tiles and 8 for the End tiles.
    _tilesMap.assign(static_cast<std::size_t>(rows), std::vector<Tile*>(static_cast<std::size_t>(columns + 1)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The tile list is read row by row. With 8 columns, row 2 and column 3 is entry 2 * 8
            // + 3 = 19, and it goes into map column 4.
            Tile* tile = _parts.tiles[static_cast<std::size_t>(r * columns + c)];
            if (!tile) continue;
            const TileType type = c == 0 ? TileType::Start : c == columns - 1 ? TileType::End : TileType::Regular;
            tile->Setup(this, type, TileState::Closed);
            tile->GetGameObject()->SetActive(true);
            _tilesMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c + 1)] = tile;
        }
    for (std::size_t i = 0; i < _parts.antechamberTiles.size(); ++i) {
        Tile* tile = _parts.antechamberTiles[i];
        if (!tile) continue;
        tile->Setup(this, TileType::Antechamber, TileState::Closed);
        tile->GetGameObject()->SetActive(true);
        if (auto* group = tile->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 1;
        // The antechamber sits beside rows 1 and below; a longer list than the board has rows stays out.
        if (static_cast<int>(i) + 1 < rows) _tilesMap[i + 1][0] = tile;
    }
    return true;
}

// Counts the wrong tiles in a map row; missing tiles are passed over. The fail placement uses this
// and its column twin to spread the wrong tiles out.
int CrossTheTilesMiniGame::CountFailsInRow(int row) const {
    int count = 0;
    for (int c = 0; c <= _tuning.columns; ++c)
        if (Tile* tile = TileAt(row, c); tile && !tile->IsCorrect()) ++count;
    return count;
}

int CrossTheTilesMiniGame::CountFailsInColumn(int column) const {
    int count = 0;
    for (int r = 0; r < _tuning.rows; ++r)
        if (Tile* tile = TileAt(r, column); tile && !tile->IsCorrect()) ++count;
    return count;
}

// Wrong marks live on the tiles themselves, so they are wiped before a new layout is drawn.
// Leftovers would add to the row and column counts that steer the extra fails.
void CrossTheTilesMiniGame::ClearFailTiles() {
    for (Tile* tile : _parts.tiles)
        if (tile) tile->SetIsCorrect(true);
}

// Gives each row one wrong tile, in a different column for as long as unused columns remain. Map
// column 1, the Start column, is left out, so the first step onto the board is correct, while the
// End column can hold wrong tiles.
void CrossTheTilesMiniGame::PlaceInitialFailTiles() {
    std::vector<int> rows, columns;
    for (int r = 0; r < _tuning.rows; ++r) rows.push_back(r);
    for (int c = 2; c <= _tuning.columns; ++c) columns.push_back(c);
    while (!rows.empty()) {
        // The last argument takes the drawn row out of the list, which is what ends the loop.
        const int row = VXToolbox::ArrayToolbox::GetRandom(rows, true, true);
        // Once every column has been used, the rest are drawn freely and may repeat. With 6 rows
        // and 5 columns, map columns 2 to 5 serve four rows and the last two rows reuse some.
        const int column = !columns.empty() ? VXToolbox::ArrayToolbox::GetRandom(columns, true, true)
                                            : VXToolbox::RandomToolbox::Range(2, _tuning.columns, true);
        if (Tile* tile = TileAt(row, column)) tile->SetIsCorrect(false);
    }
}

// Adds a second wrong tile to columns that hold at most one, choosing only rows with exactly one.
// A row that gets an extra then has two, so this pass does not pick it again. The count is an
// upper limit: each try uses up a column even when no row fits, and the pass stops when the
// columns run out.
void CrossTheTilesMiniGame::AddExtraFailsInSparseColumns(int count, int startColumn) {
    std::vector<int> candidates;
    for (int c = startColumn; c <= _tuning.columns; ++c)
        if (CountFailsInColumn(c) <= 1) candidates.push_back(c);
    for (int attempt = 0; attempt < count && !candidates.empty(); ++attempt) {
        const int column = VXToolbox::ArrayToolbox::GetRandom(candidates, true, true);
        std::vector<int> rows;
        for (int r = 0; r < _tuning.rows; ++r)
            if (Tile* tile = TileAt(r, column); tile && tile->IsCorrect() && CountFailsInRow(r) == 1) rows.push_back(r);
        if (rows.empty()) continue;
        const int row = VXToolbox::ArrayToolbox::GetRandom(rows, true, false);
        TileAt(row, column)->SetIsCorrect(false);
    }
}

// The counterpart for rows that still have at most one wrong tile. Columns with up to two are
// accepted, so a column this pass adds to ends with three at most. Here too a try may place
// nothing, and the Start column is left out.
void CrossTheTilesMiniGame::AddExtraFailsInSparseRows(int count) {
    std::vector<int> candidates;
    for (int r = 0; r < _tuning.rows; ++r)
        if (CountFailsInRow(r) <= 1) candidates.push_back(r);
    for (int attempt = 0; attempt < count && !candidates.empty(); ++attempt) {
        const int row = VXToolbox::ArrayToolbox::GetRandom(candidates, true, true);
        std::vector<int> columns;
        for (int c = 2; c <= _tuning.columns; ++c)
            if (Tile* tile = TileAt(row, c); tile && tile->IsCorrect() && CountFailsInColumn(c) <= 2)
                columns.push_back(c);
        if (columns.empty()) continue;
        const int column = VXToolbox::ArrayToolbox::GetRandom(columns, true, false);
        TileAt(row, column)->SetIsCorrect(false);
    }
}

// The order matters, because each pass counts what the earlier ones placed. On a full 8-row board
// Easy gets 8 wrong tiles plus up to 1, other difficulties up to 3 more, and Hard up to another 2,
// so 13 at most.
void CrossTheTilesMiniGame::PopulateBoard(Model::Difficulty difficulty) {
    if (_tilesMap.empty()) return;
    ClearFailTiles();
    PlaceInitialFailTiles();
    AddExtraFailsInSparseColumns(difficulty == Model::Difficulty::Easy ? 1 : 3, 2);
    if (difficulty == Model::Difficulty::Hard) AddExtraFailsInSparseRows(2);
}

Platform::Vector2 CrossTheTilesMiniGame::AnchoredPositionOf(Tile* tile) const {
    auto* rect = RectOf(tile);
    return rect ? rect->AnchoredPosition() : Platform::Vector2{};
}

// Copies the tile's anchored position and adds the tuning's offset, so the piece and the tiles
// must share the same anchoring. The jumps in MoveToTile and LandOnTile compute their targets the
// same way.
void CrossTheTilesMiniGame::PlacePieceOn(Tile* tile) {
    auto* piece = RectOf(_parts.playerPiece);
    if (!piece || !tile) return;
    const Platform::Vector2 at = AnchoredPositionOf(tile);
    piece->SetAnchoredPosition({at.x + _tuning.tileOffset.x, at.y + _tuning.tileOffset.y});
}

// Collects the row numbers that PlayWrongLine may draw. Row 0 is left out, so a table of length 5
// gives 1 to 4; a missing table gives an empty list.
void CrossTheTilesMiniGame::RefillLines() {
    _linesOrder.clear();
    for (int row = 1; _linesTable && row < _linesTable->Length(); ++row) _linesOrder.push_back(row);
}

// Starts a fresh round and also serves replays, so it resets state and visuals left by the last
// one. SetTuning and SetParts must have run, because the lives, the map and the start tile come
// from them.
void CrossTheTilesMiniGame::Setup(const CrossTheTilesMiniGameParams& params) {
    MiniGameObject::Setup(params);
    StopAllRoutines();
    SceneCharacter* forUI = _parts.sceneCharacterForUI;
    if (forUI && params.SceneCharacter && params.SceneCharacter->Character()) {
        auto client = params.SceneCharacter->Character();
        forUI->Setup(client, &client->Appearance);
    }
    _linesTable = SpreadsheetDatabase::Instance().GetTable(TableName);
    RefillLines();
    _clientCharacter = params.SceneCharacter;
    _camera = params.Camera;
    _previousDebugMode = _debugMode;
    _ended = false;
    _moving = false;
    // Besides filling the lives, this sets the result back to Success and clears the strikes.
    SetLives(_tuning.maxLives);
    _previousTile = nullptr;
    _currentTile = nullptr;
    if (auto* piece = _parts.playerPiece) {
        piece->Setup(forUI);
        piece->StopJumpAnimation();
    }
    _steppedOnBadTile = false;
    _difficulty = params.Difficulty;

    // A replay brings back what the last crossing hid or moved.
    _antechamberHidden = false;
    // A shrinking tween from HideAntechamber could still be running, so it is stopped before the
    // full width is put back.
    if (auto* background = _parts.background; background && _backgroundWidth > 0) {
        Engine::Tweens::Kill(background->GetGameObject());
        background->SetSizeDelta({_backgroundWidth, background->SizeDelta().y});
    }
    // EndGame scales this group down to nothing, and a wrong line on a narrow screen fades it out.
    // Both are undone here, after stopping any tween that would carry on changing them.
    if (auto* group = _parts.gameCanvasGroup) {
        Engine::Tweens::Kill(group->GetGameObject());
        group->GetTransform().SetLocalScale({1, 1, 1});
        group->alpha = 1;
    }
    if (auto* imp = _parts.imp) imp->GetGameObject()->SetActive(false);
    if (auto* bubble = _parts.uiSpeechBubble) bubble->Hide();

    if (TryInitializeTilesMap()) PopulateBoard(_difficulty);
    // Antechamber tiles sit one row lower in the map than in their own list, so a start row of 0
    // means the first antechamber tile, at map row 1, column 0.
    _currentTile = TileAt(_tuning.startRow + 1, 0);
    PlacePieceOn(_currentTile);
    SetCanCheatInner(true);
    HighlightValidMoves();
    if (auto* piece = _parts.playerPiece) piece->ShowWarning(false);
    if (auto* strikes = _parts.strikesDisplay) strikes->SetStrikes(0);

    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    // The two loops below never end by themselves, so those of an earlier round are stopped first
    // or they would pile up. The stop must come before both, as they run on the same object.
    Engine::Tweens::Kill(GetGameObject());
    _globalBlinkAlpha = 1;
    Engine::ObjectTweens::Value(GetGameObject(), 0.0f, 0.2f, 0.5f, [self](float v) {
        if (self) self->_globalBlinkAlpha = v;
    })->SetLoops(-1, Engine::LoopType::Yoyo);
    _globalScale = 1;
    Engine::ObjectTweens::Value(GetGameObject(), 1.0f, 1.1f, 0.5f, [self](float v) {
        if (self) self->_globalScale = v;
    })->SetLoops(-1, Engine::LoopType::Yoyo);

    if (params.CameraPanned)
        if (auto* bubble = RectOf(_parts.uiSpeechBubble))
            bubble->SetAnchoredPosition({-440, bubble->AnchoredPosition().y});
}

// Turns the board on and, when animated, grows it from zero size. The banner waits until the
// tutorial step is over.
void CrossTheTilesMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (auto* board = _parts.board) board->SetActive(true);
    Engine::UI::CanvasGroup* group = _parts.gameCanvasGroup;
    if (animate && group) {
        OneShotAudio::Event("CrossTheTilesGameAppearSFX")();
        // Clicks are held off while the board grows and come back when the scaling completes.
        group->interactable = false;
        Engine::GameObject* object = group->GetGameObject();
        object->GetTransform().SetLocalScale({0, 0, 1});
        Engine::ObjectRef<Engine::UI::CanvasGroup> ref(group);
        Engine::ObjectTweens::Scale(object, {1, 1, 1}, 0.5f)->SetEase(Engine::Ease::OutBack).OnComplete([ref] {
            if (ref) ref->interactable = true;
        });
    }
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
        if (!self) return;
        if (auto* banner = self->_parts.belvyMessage) banner->Show(Model::GameText::GetString(BannerKey));
    });
}

// Withdraws all the offered moves at once, on a joined copy of both tile lists, so that
// ProcessAdjacentTiles can start from a blank board.
void CrossTheTilesMiniGame::DisableAllTiles() {
    std::vector<Tile*> all = _parts.tiles;
    all.insert(all.end(), _parts.antechamberTiles.begin(), _parts.antechamberTiles.end());
    for (Tile* tile : all) {
        // A fading antechamber tile is left alone until HideAntechamber's tween has finished with
        // it.
        if (!tile || (tile->Type() == TileType::Antechamber && tile->FadingOut())) continue;
        // The marker is destroyed immediately because ProcessAdjacentTiles may put a new one on
        // the same tile in the same call.
        if (auto* marker = tile->GetGameObject()->GetComponent<UISelectableCandidate>())
            Engine::DestroyImmediate(marker);
        tile->SetInteractable(false);
        tile->StopBlinking();
    }
}

// Looks at the eight tiles around a position, diagonals included, and rebuilds the list of allowed
// moves. From the same scan come the piece's arrows, its count of wrong tiles nearby and the count
// the cheat button depends on. DisableAllTiles has to run first, since this only switches tiles
// on.
void CrossTheTilesMiniGame::ProcessAdjacentTiles(Position position) {
    _neighbours.clear();
    std::vector<CrossTheTilesDirection> visitable, good;
    int bad = 0, unrevealed = 0;
    for (int r = position.row - 1; r <= position.row + 1; ++r)
        for (int c = position.column - 1; c <= position.column + 1; ++c) {
            Tile* tile = TileAt(r, c);
            if (!tile || tile == _currentTile) continue;
            // Once on the board the player cannot step back into the antechamber, but moving up
            // and down inside it is allowed.
            if (c == 0 && position.column != 0) continue;
            // Rows grow downwards while directions point up, so the row difference is reversed.
            // From row 2, column 3, the tile at row 1, column 4 gives {1, 1}.
            const CrossTheTilesDirection direction{c - position.column, position.row - r};
            // Unvisited wrong tiles are offered just like correct ones, so the offer does not give
            // them away. A wrong tile that has been visited is no longer a move.
            if (tile->IsCorrect() || !tile->Visited()) {
                _neighbours.push_back(tile);
                tile->SetInteractable(true);
                visitable.push_back(direction);
                // Only board tiles already walked on are reported as good, which reveals nothing
                // new.
                if (tile->IsCorrect() && tile->Visited() && tile->Type() != TileType::Antechamber)
                    good.push_back(direction);
            }
            if (!tile->IsCorrect()) {
                // Revealed wrong tiles still count for the number on the piece, but not for the
                // cheat. With three wrong neighbours, one of them open, the piece gets 3 and the
                // cheat has 2 left to reveal.
                ++bad;
                if (!tile->Visited()) ++unrevealed;
            }
        }
    // The selection returns to the player's own tile; choosing that tile does nothing, because
    // MoveToTile rejects it.
    if (_currentTile) {
        _currentTile->SetInteractable(true);
        if (auto* events = Engine::UI::EventSystem::Current())
            events->SetSelectedGameObject(_currentTile->GetGameObject());
    }
    for (Tile* tile : _neighbours)
        if (tile->Type() != TileType::Antechamber) tile->StartBlinking();
    // Just one neighbour carries the marker: the first in scan order, so the topmost row wins and
    // then the lowest column.
    if (!_neighbours.empty()) _neighbours.front()->GetGameObject()->AddComponent<UISelectableCandidate>();
    for (Tile* tile : _parts.tiles)
        if (tile && std::find(_neighbours.begin(), _neighbours.end(), tile) == _neighbours.end()) tile->StopBlinking();
    if (auto* piece = _parts.playerPiece) {
        piece->UpdateArrowVisuals(visitable, good);
        piece->SetIncorrectTilesNearby(bad);
    }
    _notVisitedBadTilesAround = unrevealed;
    RefreshCheatButton();
}

void CrossTheTilesMiniGame::HighlightValidMoves() {
    DisableAllTiles();
    if (!_currentTile) return;
    ProcessAdjacentTiles(GetTilePosition(_currentTile));
    if (auto* piece = _parts.playerPiece) piece->ShowWarning(_currentTile->Type() != TileType::Antechamber);
}

// Checks against the list from the last scan, so it holds only for the tile the player stood on
// then.
bool CrossTheTilesMiniGame::IsValidMove(const Tile* tile) const {
    return std::find(_neighbours.begin(), _neighbours.end(), tile) != _neighbours.end();
}

// Commits the step before the piece moves: the old tile is kept for a possible return, and the
// target is marked visited and becomes current. LandOnTile judges it when the jump ends.
void CrossTheTilesMiniGame::MoveToTile(Tile* tile) {
    // Only the offered moves count, and one at a time.
    if (!tile || tile == _currentTile || _moving || _ended || !IsValidMove(tile)) return;
    // This lock holds through the jump and any penalty. AfterMoveToTileFinished releases it when
    // play goes on; after a win or the last lost life it stays until the next Setup.
    _moving = true;
    if (auto* banner = _parts.belvyMessage) banner->Hide(false);
    if (auto* group = _parts.boardCanvasGroup) group->interactable = false;
    CrossTheTilesPlayerPiece* piece = _parts.playerPiece;
    if (piece) piece->ShowWarning(false);
    SetCanCheatInner(false);
    _previousTile = _currentTile;
    _currentTile = tile;
    tile->SetVisited(true);
    // With no piece to animate, the landing follows at once.
    if (!piece) {
        LandOnTile(tile);
        return;
    }
    piece->TurnOffAllArrows();
    piece->PlayJumpAnimation(MoveSeconds, false);
    const Platform::Vector2 at = AnchoredPositionOf(tile);
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    Engine::ObjectRef<Tile> target(tile);
    Engine::ObjectTweens::AnchoredPosition(piece->GetGameObject(),
                                           {at.x + _tuning.tileOffset.x, at.y + _tuning.tileOffset.y}, MoveSeconds)
        ->OnComplete([self, target] {
            if (self && target) self->LandOnTile(target.Get());
        });
}

// Fades the antechamber tiles out and then narrows the background. The flag lets LandOnTile start
// this once per round, and Setup clears it for a replay.
void CrossTheTilesMiniGame::HideAntechamber() {
    _antechamberHidden = true;
    for (Tile* tile : _parts.antechamberTiles) {
        if (!tile) continue;
        // Set before the next moves are worked out, so that DisableAllTiles already skips these
        // tiles.
        tile->SetFadingOut(true);
        Engine::ObjectRef<Engine::UI::CanvasGroup> group(MemoryGameKit::Group(tile->GetGameObject()));
        Engine::ObjectRef<Tile> ref(tile);
        Engine::ObjectTweens::Value(tile->GetGameObject(), 1.0f, 0.0f, 0.2f, [group](float alpha) {
            if (group) group->alpha = alpha;
        })->OnComplete([ref] {
            if (!ref) return;
            ref->SetFadingOut(false);
            ref->GetGameObject()->SetActive(false);
        });
    }
    if (auto* background = _parts.background) {
        Engine::ObjectRef<Engine::UI::RectTransform> ref(background);
        // The delay matches the 0.2 second fade, so the background starts to shrink when the tiles
        // are gone.
        DelayedCall::AfterSeconds(0.2f, [ref] {
            if (!ref) return;
            Engine::ObjectTweens::Size(ref->GetGameObject(), {BackgroundWidthWithoutAntechamber, ref->SizeDelta().y},
                                       0.5f)
                ->SetEase(Engine::Ease::InOutSine);
        });
    }
}

// Settles a step. Correctness is tested before the tile's type, so a wrong End tile costs a life
// like any other and does not finish the crossing.
void CrossTheTilesMiniGame::LandOnTile(Tile* tile) {
    if (tile->IsCorrect()) {
        if (tile->Type() != TileType::Antechamber) OneShotAudio::Event("CrossTheTilesLandOnCorrectTileSFX")();
        tile->SetState(TileState::Locked);
        // The antechamber goes away after the first correct step onto the board. A wrong step
        // leaves it in place, because the piece has to return to it.
        if (_previousTile && _previousTile->Type() == TileType::Antechamber && tile->Type() != TileType::Antechamber &&
            !_antechamberHidden)
            HideAntechamber();
        AfterMoveToTileFinished();
        return;
    }
    OneShotAudio::Event("CrossTheTilesLandOnWrongTileSFX")();
    // The alarm is picked by the lives before this loss. Starting with 3, the misses play alarms
    // 1, 2 and 3; starting with 5, the first three all play alarm 1.
    if (_lives == 1)
        OneShotAudio::Event("CrossTheTilesAlarm3SFX")();
    else if (_lives == 2)
        OneShotAudio::Event("CrossTheTilesAlarm2SFX")();
    else
        OneShotAudio::Event("CrossTheTilesAlarm1SFX")();
    tile->SetState(TileState::Open);
    SetLives(_lives - 1);
    _steppedOnBadTile = true;
    // The player's place goes back at once, while the piece itself returns only after the
    // half-second pause. DisableAllTiles withdraws the moves for that time.
    _currentTile = _previousTile;
    _previousTile = nullptr;
    DisableAllTiles();
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    Engine::ObjectRef<Tile> bad(tile);
    DelayedCall::AfterSeconds(0.5f, [self, bad] {
        if (!self || !bad) return;
        CrossTheTilesMiniGame& game = *self.Get();
        // Shared by the path with a return jump and the one without. It ends the game when no
        // lives are left; otherwise play resumes once the client's line is over.
        auto then = [self, bad] {
            if (!self || !bad) return;
            if (self->_lives <= 0)
                self->PlayFinalEnd(bad.Get());
            else
                self->StartRoutine(self->PlayWrongLineAndWait(bad.Get(), [self] {
                    if (self) self->AfterMoveToTileFinished();
                }));
        };
        CrossTheTilesPlayerPiece* piece = game._parts.playerPiece;
        if (!piece || !game._currentTile) {
            then();
            return;
        }
        const Platform::Vector2 at = game.AnchoredPositionOf(game._currentTile);
        Engine::ObjectTweens::AnchoredPosition(
            piece->GetGameObject(), {at.x + game._tuning.tileOffset.x, at.y + game._tuning.tileOffset.y}, 0.15f)
            ->OnComplete(then);
    });
}

// An End tile leaves early, so the move lock and the board's disabled input stay on during the
// ending. On other tiles both are released before the next moves are offered.
void CrossTheTilesMiniGame::AfterMoveToTileFinished() {
    if (_currentTile && _currentTile->Type() == TileType::End) {
        SetCanCheatInner(false);
        MoveToEndZone();
        for (Tile* tile : _parts.tiles)
            if (tile) tile->StopBlinking();
        return;
    }
    _moving = false;
    SetCanCheatInner(true);
    if (auto* group = _parts.boardCanvasGroup) group->interactable = true;
    HighlightValidMoves();
}

void CrossTheTilesMiniGame::ShowImp(Tile* tile) {
    if (auto* imp = _parts.imp) {
        imp->SetAnchoredPosition(AnchoredPositionOf(tile));
        imp->GetGameObject()->SetActive(true);
    }
    OneShotAudio::Event("CrossTheTilesDevilAppearSFX")();
}

// Shows the imp, lets the client comment, then tidies up and calls the continuation that reopens
// the board. It takes four seconds on either screen shape: 1.5 before the line and 2.5 for it.
Engine::Routine CrossTheTilesMiniGame::PlayWrongLineAndWait(Tile* badTile, std::function<void()> then) {
    ShowImp(badTile);
    const bool narrow = IsNarrowAspectRatio();
    Engine::UI::CanvasGroup* group = _parts.gameCanvasGroup;
    // On a narrow screen the board fades out before the line is played. The 1.0 and 0.5 second
    // waits add up to the 1.5 of the other branch.
    if (narrow) {
        co_await Engine::Wait::Seconds(1.0);
        if (group) Engine::ObjectTweens::Alpha(group->GetGameObject(), 0, 0.5f);
        co_await Engine::Wait::Seconds(0.5);
    } else {
        co_await Engine::Wait::Seconds(1.5);
    }
    PlayWrongLine();
    co_await Engine::Wait::Seconds(2.5);
    if (narrow && group) Engine::ObjectTweens::Alpha(group->GetGameObject(), 1, 0.5f);
    if (auto* imp = _parts.imp) imp->GetGameObject()->SetActive(false);
    OneShotAudio::Event("CrossTheTilesDevilDisappearSFX")();
    if (auto* bubble = _parts.uiSpeechBubble) bubble->Hide();
    if (then) then();
}

// Draws a line at random without repeats until all have been used, then refills the list. The
// second cell names the animation and the third the bubble's text, so a row needs at least three
// cells; a shorter one is logged and skipped.
void CrossTheTilesMiniGame::PlayWrongLine() {
    if (_linesOrder.empty()) RefillLines();
    if (_linesOrder.empty()) {
        Platform::Log::Warning(std::string(CrossTheTilesPrefix) + "\"" + TableName + "\" has no lines.");
        return;
    }
    const int row = VXToolbox::ArrayToolbox::GetRandom(_linesOrder, false, true);
    if (_linesOrder.empty()) RefillLines();
    const auto& cells = _linesTable->Item(row);
    if (cells.size() < 3) {
        Platform::Log::Warning(std::string(CrossTheTilesPrefix) + "\"" + TableName + "\" row " + std::to_string(row) +
                               " has fewer than three cells.");
        return;
    }
    if (auto* bubble = _parts.uiSpeechBubble)
        bubble->Thought(Model::GameText::GetStringAndReplaceSymbols(cells[2]), true, false);
    if (SceneCharacter* client = _clientCharacter.Get()) client->PlayAnimation("characterAnim_" + cells[1], true, 1);
    // Here the life is already gone, unlike in the choice of alarm. Starting with 3, the first
    // miss leaves 2 and shows sad, the second leaves 1 and shows scared; the third goes to
    // PlayFinalEnd and has no line.
    if (SceneCharacter* forUI = _parts.sceneCharacterForUI)
        if (CharacterEmote* emote = forUI->Emote())
            emote->ChangeExpression(_lives == 1 ? "scared" : _lives == 2 ? "sad" : "");
}

void CrossTheTilesMiniGame::PlayFinalEnd(Tile* badTile) {
    ShowImp(badTile);
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    DelayedCall::AfterSeconds(1.5f, [self] {
        if (self) self->ShowResultLabelAndEndGame();
    });
}

// Moves the piece from the last tile to the end spot of the same row, then pays out and ends the
// game. End spots are indexed by map row, which equals the board row since only columns are
// shifted.
void CrossTheTilesMiniGame::MoveToEndZone() {
    _result = CrossTheTilesResult::Success;
    CrossTheTilesPlayerPiece* piece = _parts.playerPiece;
    if (piece) {
        piece->ShowWarning(false);
        piece->TurnOffAllArrows();
    }
    SetCanCheatInner(false);
    const Position at = GetTilePosition(_currentTile);
    Engine::UI::RectTransform* spot = at.row >= 0 && at.row < static_cast<int>(_parts.endTiles.size())
                                          ? _parts.endTiles[static_cast<std::size_t>(at.row)]
                                          : nullptr;
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    auto arrived = [self] {
        if (!self) return;
        OneShotAudio::Event("CrossTheTilesReachEndzoneSFX")();
        DelayedCall::AfterSeconds(0.25f, [self] {
            if (!self) return;
            CrossTheTilesMiniGame& game = *self.Get();
            // The jackpot requires a crossing without a wrong step. Using the cheat does not
            // forfeit it, because a revealed tile was not stepped on. The achievement also needs
            // Hard.
            if (!game._steppedOnBadTile) {
                if (auto* banner = game._parts.belvyMessage) {
                    std::string text = Model::GameText::GetString(JackpotKey);
                    const std::string symbol = "@Coins";
                    // Only the first occurrence of the symbol is replaced; a text without it is
                    // shown unchanged.
                    if (auto p = text.find(symbol); p != std::string::npos)
                        text.replace(p, symbol.size(), std::to_string(game._tuning.jackpotCoins));
                    banner->Show(text);
                }
                if (game._player) {
                    game._player->AddCoins(game._tuning.jackpotCoins);
                    if (game._difficulty == Model::Difficulty::Hard)
                        game._player->Achievements.UnlockAchievement(JackpotAchievement);
                }
            }
            game.ShowResultLabelAndEndGame();
        });
    };
    // Without a piece or a spot for this row there is nothing to animate, so the payout and ending
    // run directly.
    if (!piece || !spot) {
        arrived();
        return;
    }
    Engine::ObjectRef<Engine::UI::RectTransform> spotRef(spot);
    DelayedCall::AfterSeconds(0.3f, [self, spotRef, arrived] {
        if (!self || !spotRef) return;
        CrossTheTilesMiniGame& game = *self.Get();
        CrossTheTilesPlayerPiece* p = game._parts.playerPiece;
        p->PlayJumpAnimation(MoveSeconds, false);
        const Platform::Vector2 to = spotRef->AnchoredPosition();
        Engine::ObjectTweens::AnchoredPosition(
            p->GetGameObject(), {to.x + game._tuning.tileOffset.x, to.y + game._tuning.tileOffset.y}, MoveSeconds)
            ->OnComplete(arrived);
    });
}

// The common last stage of win and loss. The label calls EndGame when it is done, and without a
// label EndGame runs straight away.
void CrossTheTilesMiniGame::ShowResultLabelAndEndGame() {
    for (Tile* tile : _parts.tiles)
        if (tile) {
            tile->StopBlinking();
            tile->SetInteractable(false);
        }
    if (_result == CrossTheTilesResult::Success)
        if (auto* piece = _parts.playerPiece) piece->PlayJumpAnimation(0.3f, true);
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    auto end = [self] {
        if (self) self->EndGame();
    };
    if (UIResultLabel* label = _parts.resultLabel)
        label->ShowResultMoveToPositionFadeOut(_result == CrossTheTilesResult::Fail ? ResultLabelType::Wrong
                                                                                    : ResultLabelType::Correct,
                                               {0, 100}, false, end);
    else
        end();
}

void CrossTheTilesMiniGame::EndGame() {
    // Makes a second call harmless, so success is reported and OnComplete is called once per
    // round. MoveToTile reads the same flag to refuse steps.
    if (_ended) return;
    _ended = true;
    if (_result == CrossTheTilesResult::Success) {
        MemoryGameKit::ReportSuccess(SuccessKey, _player);
        if (auto* piece = _parts.playerPiece) piece->StopJumpAnimation();
    }
    OneShotAudio::Event("CrossTheTilesGameDisappearSFX")();
    Engine::ObjectRef<CrossTheTilesMiniGame> self(this);
    // The object is switched off before OnComplete runs, so the listener receives the result with
    // the game already hidden.
    auto done = [self] {
        if (!self) return;
        self->GetGameObject()->SetActive(false);
        if (self->OnComplete) self->OnComplete(self->_result);
    };
    if (auto* group = _parts.gameCanvasGroup)
        Engine::ObjectTweens::Scale(group->GetGameObject(), {0, 0, 1}, 0.5f)
            ->SetEase(Engine::Ease::InOutSine)
            .OnComplete(done);
    else
        done();
}

// Opens one random hidden wrong tile among the player's neighbours, without costing a life.
void CrossTheTilesMiniGame::OnCheatApplied() {
    const Position at = GetTilePosition(_currentTile);
    std::vector<Tile*> candidates;
    for (int r = at.row - 1; r <= at.row + 1; ++r)
        for (int c = at.column - 1; c <= at.column + 1; ++c)
            if (Tile* tile = TileAt(r, c);
                tile && tile->Type() != TileType::Antechamber && !tile->IsCorrect() && !tile->Visited())
                candidates.push_back(tile);
    _notVisitedBadTilesAround = static_cast<int>(candidates.size());
    if (!candidates.empty()) {
        Tile* revealed = VXToolbox::ArrayToolbox::GetRandom(candidates, true, false);
        revealed->SetState(TileState::Open);
        // Marking it visited takes it out of the offered moves at the next scan. It stays wrong,
        // so the piece's count of wrong tiles nearby does not change.
        revealed->SetVisited(true);
        --_notVisitedBadTilesAround;
    }
    RefreshCheatButton();
    HighlightValidMoves();
}

// Announces the debug mode only when it changes. Setup copies the current value, so starting a
// round does not trigger the event.
void CrossTheTilesMiniGame::Update() {
    if (_debugMode != _previousDebugMode) {
        _previousDebugMode = _debugMode;
        OnDebugModeChanged.Invoke(_debugMode);
    }
}

} // namespace QOVA
