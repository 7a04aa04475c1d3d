/*
 * Declares the chocolate box game, its tuning values and the counts it shows around a place. The
 * owner calls SetParts and SetTuning first, then Setup for each play, then Show; from there the
 * chocolates drive the game by calling OnChocolateBoxClicked. The result leaves through
 * OnComplete, and the accessors let other code read the drawn flavours and the counters.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/prizes/ChocolateBoxChocolate.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class SpreadsheetTable;
class UISpeechBubble;

// The designer's values of the chocolate box, read from "ChocolateBoxMiniGame" in the tuning folder.
struct ChocolateBoxTuning {
    std::int32_t easyWrongChocolateCount = 2, mediumWrongChocolateCount = 3, hardWrongChocolateCount = 4; // 2..6
    std::int32_t chocolateCountToEndGame = 3;                                                             // 1..6
    // When false, a pick fills in only its own wrap, and the places opened earlier keep the
    // numbers they had.
    bool updateWrapsOnChocolateSelect = true;
    // When true, a place emptied by the hint also shows its counts; when false, its paper stays
    // blank until a later pick refreshes all wraps.
    bool updateWrapsOnCheat = true;
    // When true, neighbours already gone are left out, so the numbers shrink as the box empties.
    // When false, the counts depend only on how the box was dealt, and a refresh repeats the same
    // numbers.
    bool ignoreSelectedChocolates = false;
    std::int32_t extraCoinsPerFavouriteSelected = 10; // 1..20
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    static ChocolateBoxTuning Load(const std::string& address = "tuning/ChocolateBoxMiniGame.json");
};

// Right, wrong and favourite chocolates around a place.
struct ChocolatesAround {
    // Includes the favourite. Eight neighbours with two wrong and the favourite among them give
    // right 6, wrong 2, favourite 1.
    int right = 0;
    int wrong = 0;
    int favourite = 0;
    bool operator==(const ChocolatesAround&) const = default;
};

// A box of twelve wrapped chocolates: the player picks some for the candidate, who likes most
// flavours, loves one and dislikes one; an eaten place tells what lies around it.
class ChocolateBoxMiniGame : public MiniGameObject<SceneCharacterMiniGameParams> {
public:
    static constexpr int RowCount = 3;
    static constexpr int ColumnCount = 4;
    // How far above their resting places the box and the lid start when Show animates.
    static constexpr float SlideDistance = 1050;
    static constexpr const char* TutorialKey = "#tutorial60";
    static constexpr const char* BannerKey = "#belvychocgame01";
    static constexpr const char* SuccessKey = "#chocolate";
    static constexpr const char* CommentsTable = "chocolate_box_game";
    static constexpr const char* NamesTable = "chocolate_names";
    // Splits the comments table: liked chocolates draw from rows starting at 1, the favourite
    // reads this row, and the nth wrong pick reads this row plus n.
    static constexpr int FavouriteCommentRow = 10;

    // Called once by EndGame with the number of right picks, the favourite included. It may be
    // left empty.
    std::function<void(int)> OnComplete;

    // Plain pointers to objects the game doesn't own, so they have to live as long as it uses
    // them. A part may be null: the step that needs it is then skipped or falls back.
    struct Parts {
        Engine::UI::RectTransform* chocolateBox = nullptr;
        Engine::UI::RectTransform* chocolateLid = nullptr;
        Engine::UI::CanvasGroup* chocolateBoxCanvasGroup = nullptr;
        Engine::UI::RectTransform* finalChocolatePosition = nullptr;
        Engine::GameObject* canvas = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        UISpeechBubble* speechBubble = nullptr;
        // Row-major, twelve each.
        std::vector<ChocolateBoxChocolate*> chocolates;
        std::vector<ChocolateBoxChocolateWrap*> wraps;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const ChocolateBoxTuning& tuning);
    const ChocolateBoxTuning& Tuning() const { return _tuning; }

    bool CanCheat() const override;
    void Setup(const SceneCharacterMiniGameParams& params) override;
    void Show(bool animate) override;

    // Gives the name as text for the player, while Favorite() gives the flavour itself. It is
    // empty until Setup has loaded the names table.
    std::string FavoriteChocolateFlavour() const { return GetChocolateName(_favoriteChocolateFlavour); }
    std::string WrongChocolateFlavour() const { return GetChocolateName(_wrongChocolateFlavour); }
    bool FavoriteChocolateSelected() const { return _favoriteChocolateSelected; }
    ChocolateFlavour Favorite() const { return _favoriteChocolateFlavour; }
    ChocolateFlavour Disliked() const { return _wrongChocolateFlavour; }
    const std::vector<ChocolateFlavour>& CorrectFlavours() const { return _correctChocolateFlavours; }
    Engine::UI::RectTransform* FinalChocolatePosition() const { return _parts.finalChocolatePosition; }
    Engine::GameObject* Canvas() const { return _parts.canvas; }
    int RemainingWrongChocolates() const { return _remainingWrongChocolates; }
    void SetRemainingWrongChocolates(int remaining);
    int CorrectChocolatesSelected() const { return _correctChocolatesSelected; }
    int WrongChocolatesSelected() const { return _wrongChocolatesSelected; }
    // Row and column are not checked, so they must lie within 0..2 and 0..3. The result is null
    // before Setup and for a place that got no chocolate.
    ChocolateBoxChocolate* At(int row, int column) const { return _chocolates[row][column]; }
    // The comment key the last pick read (before the voice letter), for the screen's tests.
    const std::string& LastCommentKey() const { return _lastCommentKey; }

    std::string GetChocolateName(ChocolateFlavour flavour) const;
    int GetWrongChocolateCount(Model::Difficulty difficulty) const;
    void OnChocolateBoxClicked(ChocolateBoxChocolate* chocolate);
    void PlayDialogue(ChocolateBoxChocolate* chocolate);
    void FinishedChocolateSequence(ChocolateBoxChocolate* chocolate);
    ChocolatesAround GetRightAndWrongChocolatesAround(const ChocolateBoxChocolate* chocolate,
                                                      bool ignoreUnavailable) const;
    void UpdateAllWraps();
    void PlayExtraCoinAnimation(ChocolateBoxChocolate* chocolate);
    void EndGame();

protected:
    void OnCheatApplied() override;

private:
    void SetBoxClickable(bool clickable);
    void ShowBanner();
    void BeginPicking();
    void UpdateWrap(ChocolateBoxChocolate* chocolate);
    void CheckAssignSelectableCandidate(ChocolateBoxChocolate* chocolate);
    std::string CommentKeyAt(int row) const;

    ChocolateBoxTuning _tuning;
    Parts _parts;
    Engine::ObjectRef<SceneCharacter> _sceneCharacter;
    std::shared_ptr<SpreadsheetTable> _table, _chocolateNamesTable;
    // Filled by Setup from the row-major list in _parts; the counting of neighbours relies on
    // these positions.
    std::array<std::array<ChocolateBoxChocolate*, ColumnCount>, RowCount> _chocolates{};
    std::vector<ChocolateFlavour> _correctChocolateFlavours;
    ChocolateFlavour _favoriteChocolateFlavour = ChocolateFlavour::BiscuitRapture;
    ChocolateFlavour _wrongChocolateFlavour = ChocolateFlavour::ChocolateSupreme;
    int _correctChocolatesSelected = 0;
    int _wrongChocolatesSelected = 0;
    bool _favoriteChocolateSelected = false;
    // Wrong chocolates neither picked nor taken by the hint. Change it through
    // SetRemainingWrongChocolates, so the hint button is refreshed too.
    int _remainingWrongChocolates = 0;
    std::string _lastCommentKey;
    // Read once in SetParts and used as the end points of the slide, since the live positions
    // change while it runs.
    Platform::Vector2 _boxRest, _lidRest;
};

} // namespace QOVA
