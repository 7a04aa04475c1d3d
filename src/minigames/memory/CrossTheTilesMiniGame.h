/*
 * Declares the component that runs the tile-crossing game, with its launch parameters, its tuning
 * values and the bundle of scene objects it works on. The scene builder fills a Parts, hands it
 * over with SetParts and then passes the tuning. A launch calls OnSceneLoaded, Setup and Show in
 * that order. Tiles keep a reference back to the game: a click on one arrives at MoveToTile, and a
 * blinking one reads the shared scale and alpha here every frame.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "minigames/frame/IMiniGameParams.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/memory/CrossTheTilesPlayerPiece.h"
#include "minigames/memory/CrossTheTilesTile.h"
#include "model/characters/Character.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class SceneCharacter;
class SpreadsheetTable;
class UIResultLabel;
class UISpeechBubble;
class UIStrikesDisplay;

QOVA_ENUM(CrossTheTilesResult, Success = 0, Fail = 1)

struct CrossTheTilesMiniGameParams : IMiniGameParams {
    // The member has the same name as its type, which is why the type is written with its
    // namespace. It may be null, since the sub-scene passes on whatever its own reference holds.
    QOVA::SceneCharacter* SceneCharacter = nullptr;
    Engine::Camera* Camera = nullptr;
    bool CameraPanned = false;
};

// The designer's values of the tile floor, read from "CrossTheTilesMiniGame" in the tuning folder.
struct CrossTheTilesTuning {
    int maxLives = 3;      // 1..5
    int jackpotCoins = 15; // 1..30
    int startRow = 1;      // 0..3
    // The layout is fixed in size, so larger floors run out of room. Six rows end at y -384,
    // inside the backdrop's lower edge at -410, while a seventh would be centred at -455. A
    // seventh column would end at x 514, just short of the hedge at 515.
    int rows = 6, columns = 6;
    // The piece's arrows and warning sign are built with this offset subtracted, so they stay
    // centred on the tile while the piece itself stands off centre.
    Platform::Vector2 tileOffset{0, 8};
    int timesCanCheat = 2;
    int cheatCost = 20;

    static CrossTheTilesTuning Load(const std::string& address = "tuning/CrossTheTilesMiniGame.json");
};

// The client's piece crosses a floor of hidden bad tiles to the hedge on the far side; every
// misstep costs a life, a clean crossing pays a jackpot.
class CrossTheTilesMiniGame : public MiniGameObject<CrossTheTilesMiniGameParams> {
public:
    using Tile = CrossTheTilesTile;
    struct Position {
        // The defaults cannot be indices into the map, so a default Position never equals that of
        // a real cell.
        int row = -1, column = -1;
        bool operator==(const Position&) const = default;
    };

    static constexpr const char* TableName = "expartner_game";
    static constexpr const char* TutorialKey = "#tutorial106";
    static constexpr const char* BannerKey = "#belvycrosstiles01";
    static constexpr const char* JackpotKey = "#minigameJackpot";
    static constexpr const char* JackpotAchievement = "#achievement18";
    static constexpr const char* SuccessKey = "#ex";
    static constexpr float MoveSeconds = 0.2f;
    static constexpr float BackgroundWidthWithoutAntechamber = 1144;

    // Holds a single callback, so assigning a second one replaces the first. OnDebugModeChanged
    // takes a subscription from every tile instead.
    std::function<void(CrossTheTilesResult)> OnComplete;
    Engine::Event<bool> OnDebugModeChanged;

    // These are plain pointers into the scene and own nothing. Each is null until the builder sets
    // it.
    struct Parts {
        Engine::GameObject* board = nullptr;
        Engine::UI::RectTransform* background = nullptr;
        Engine::UI::CanvasGroup* boardCanvasGroup = nullptr;
        Engine::UI::CanvasGroup* gameCanvasGroup = nullptr;
        CrossTheTilesPlayerPiece* playerPiece = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        // Filled row by row, so a tile's index is row * columns + column. With 6 columns, row 2,
        // column 3 is at index 15.
        std::vector<Tile*> tiles;
        // At most four, standing one step left of the floor and level with rows 1 to 4.
        std::vector<Tile*> antechamberTiles;
        // One bare rectangle per row at the hedge, with no tile component, so these take no
        // clicks.
        std::vector<Engine::UI::RectTransform*> endTiles;
        UIResultLabel* resultLabel = nullptr;
        UISpeechBubble* uiSpeechBubble = nullptr;
        Engine::UI::RectTransform* imp = nullptr;
        QOVA::SceneCharacter* sceneCharacterForUI = nullptr;
        UIStrikesDisplay* strikesDisplay = nullptr;
    };
    // The builder passes a local that dies when it returns, so the game must keep its own copy and
    // not the reference.
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const CrossTheTilesTuning& tuning);
    const CrossTheTilesTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CrossTheTilesMiniGameParams& params) override;
    void Show(bool animate) override;
    bool CanCheat() const override;

    void SetupExPartner(std::shared_ptr<Model::Character> exPartner) { _exPartnerCharacter = std::move(exPartner); }
    bool IsDebugMode() const { return _debugMode; }
    // Sets the flag without raising OnDebugModeChanged. A tile also reads the flag itself whenever
    // its correctness is set.
    void SetDebugMode(bool on) { _debugMode = on; }
    // A tile that loses the focus compares itself with this to decide whether it should shut.
    Tile* CurrentTile() const { return _currentTile; }
    int Lives() const { return _lives; }
    void SetLives(int lives);
    // Shared by all blinking tiles, so that they pulse in step rather than each from its own
    // clock.
    float GlobalBlinkAlpha() const { return _globalBlinkAlpha; }
    float GlobalScale() const { return _globalScale; }
    CrossTheTilesResult Result() const { return _result; }
    bool SteppedOnBadTile() const { return _steppedOnBadTile; }
    int NotVisitedBadTilesAround() const { return _notVisitedBadTilesAround; }
    bool IsMoving() const { return _moving; }

    Position GetTilePosition(const Tile* tile) const;
    bool IsWithinBounds(int row, int column) const;
    Tile* TileAt(int row, int column) const;
    bool IsNarrowAspectRatio() const;
    bool IsValidMove(const Tile* tile) const;

    // The board's rules, public for the designer's checks.
    bool TryInitializeTilesMap();
    void PopulateBoard(Model::Difficulty difficulty);
    void ClearFailTiles();
    void PlaceInitialFailTiles();
    void AddExtraFailsInSparseColumns(int count, int startColumn);
    void AddExtraFailsInSparseRows(int count);
    int CountFailsInRow(int row) const;
    int CountFailsInColumn(int column) const;
    void HighlightValidMoves();
    void MoveToTile(Tile* tile);

protected:
    void OnCheatApplied() override;
    void Update() override;

private:
    void DisableAllTiles();
    void ProcessAdjacentTiles(Position position);
    void HideAntechamber();
    void LandOnTile(Tile* tile);
    void AfterMoveToTileFinished();
    Engine::Routine PlayWrongLineAndWait(Tile* badTile, std::function<void()> then);
    void PlayWrongLine();
    void PlayFinalEnd(Tile* badTile);
    void ShowImp(Tile* tile);
    void MoveToEndZone();
    void ShowResultLabelAndEndGame();
    void EndGame();
    void PlacePieceOn(Tile* tile);
    Platform::Vector2 AnchoredPositionOf(Tile* tile) const;
    void RefillLines();

    CrossTheTilesTuning _tuning;
    Parts _parts;
    bool _debugMode = false;
    bool _previousDebugMode = false;
    Model::Difficulty _difficulty = Model::Difficulty::Unknown;
    std::vector<std::vector<Tile*>> _tilesMap;
    int _lives = 0;
    Tile* _previousTile = nullptr;
    Tile* _currentTile = nullptr;
    std::vector<Tile*> _neighbours;
    float _globalBlinkAlpha = 1;
    float _globalScale = 1;
    Engine::ObjectRef<SceneCharacter> _clientCharacter;
    std::shared_ptr<Model::Character> _exPartnerCharacter;
    std::shared_ptr<SpreadsheetTable> _linesTable;
    std::vector<int> _linesOrder;
    CrossTheTilesResult _result = CrossTheTilesResult::Success;
    Engine::ObjectRef<Engine::Camera> _camera;
    int _notVisitedBadTilesAround = 0;
    bool _steppedOnBadTile = false;
    bool _moving = false;
    bool _ended = false;
    bool _antechamberHidden = false;
    float _backgroundWidth = 0;
};

} // namespace QOVA
